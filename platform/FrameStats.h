#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// CPU time per frame, for the run report and the debug overlay. The count, total and maximum
// cover every frame; the median covers the last kWindow frames, so a long game keeps a fixed
// amount of memory instead of one entry per frame.
class FrameStats {
public:
    static constexpr size_t kWindow = 8192;

    void Add(double ms);
    size_t count() const { return count_; }
    // Samples held in memory; never more than kWindow.
    size_t retained() const { return window_.size(); }
    double Median() const;
    double Max() const { return max_; }
    double Total() const { return total_; }
    // CPU time the calling thread has used so far, in milliseconds.
    static double ThreadCpuMs();
    // Peak resident memory of the process in MiB.
    static double PeakRssMb();

private:
    std::vector<double> window_;
    size_t next_ = 0;  // where the next sample goes once the window is full
    size_t count_ = 0;
    double total_ = 0;
    double max_ = 0;
};

}  // namespace engine

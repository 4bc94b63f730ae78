#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// CPU time per frame, for the run report and the debug overlay.
class FrameStats {
public:
    void Add(double ms) { samples_.push_back(ms); }
    size_t count() const { return samples_.size(); }
    double Median() const;
    double Max() const;
    double Total() const;
    // CPU time the calling thread has used so far, in milliseconds.
    static double ThreadCpuMs();
    // Peak resident memory of the process in MiB.
    static double PeakRssMb();

private:
    std::vector<double> samples_;
};

}  // namespace engine

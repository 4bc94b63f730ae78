#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// CPU time per frame, for the run report and the debug overlay; frames measured between
// BeginFrame and EndFrame also keep their wall-clock start and end.
class FrameStats {
public:
    void Add(double ms) { samples_.push_back(ms); }
    void BeginFrame();
    void EndFrame();
    // Wall-clock (WallMs) start and end of each frame measured with BeginFrame / EndFrame.
    const std::vector<double>& frameStartsMs() const { return starts_; }
    const std::vector<double>& frameEndsMs() const { return ends_; }
    size_t count() const { return samples_.size(); }
    double Median() const;
    double Max() const;
    double Total() const;
    // CPU time the calling thread has used so far, in milliseconds.
    static double ThreadCpuMs();
    // A monotonic wall clock in milliseconds.
    static double WallMs();
    // Peak resident memory of the process in MiB.
    static double PeakRssMb();

private:
    std::vector<double> samples_;
    std::vector<double> starts_;
    std::vector<double> ends_;
    double cpuAtBegin_ = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// CPU time per frame, for the run report and the debug overlay. The count, total and maximum
// cover every frame; the median covers the last kWindow frames, so a long game keeps a fixed
// amount of memory instead of one entry per frame. Frames measured between BeginFrame and
// EndFrame also keep wall-clock times: the first start, the last end, and the end of each of the
// first kEarlyFrames frames (loading ends among them), again in fixed memory.
class FrameStats {
  public:
    static constexpr size_t kWindow = 8192;
    // Loading ends within the first thousand frames; four and a half game minutes of frame ends
    // (128 KB) leave room for a slow one without holding half a megabyte for every run.
    static constexpr size_t kEarlyFrames = 16384;

    void Add(double ms);
    // A frame beginning and ending now (WallMs), or at the given wall-clock times.
    void BeginFrame() { BeginFrame(WallMs()); }
    void EndFrame() { EndFrame(WallMs()); }
    void BeginFrame(double wallMs);
    void EndFrame(double wallMs);
    // Frames measured with BeginFrame / EndFrame, and their wall-clock (WallMs) times.
    size_t wallFrames() const { return wallFrames_; }
    double firstStartMs() const { return firstStartMs_; }
    double lastEndMs() const { return lastEndMs_; }
    // The end of measured frame `i` (from 0), or a negative value past kEarlyFrames.
    double EndMsOf(size_t i) const { return i < earlyEnds_.size() ? earlyEnds_[i] : -1.0; }
    size_t count() const { return count_; }
    // Samples held in memory; never more than kWindow.
    size_t retained() const { return window_.size(); }
    double Median() const;
    double Max() const { return max_; }
    double Total() const { return total_; }
    // CPU time the calling thread has used so far, in milliseconds.
    static double ThreadCpuMs();
    // A monotonic wall clock in milliseconds.
    static double WallMs();
    // Peak resident memory of the process in MiB.
    static double PeakRssMb();

  private:
    std::vector<double> window_;
    size_t next_ = 0;  // where the next sample goes once the window is full
    size_t count_ = 0;
    double total_ = 0;
    double max_ = 0;
    std::vector<double> earlyEnds_;
    size_t wallFrames_ = 0;
    double firstStartMs_ = 0;
    double lastEndMs_ = 0;
    double cpuAtBegin_ = 0;
};

}  // namespace engine

#include "platform/core/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <sys/resource.h>

namespace engine {

void FrameStats::Add(double ms) {
    max_ = count_ == 0 ? ms : std::max(max_, ms);
    total_ += ms;
    ++count_;
    if (window_.size() < kWindow) {
        window_.push_back(ms);
    } else {
        window_[next_] = ms;
        next_ = (next_ + 1) % kWindow;
    }
}

double FrameStats::Median() const {
    if (window_.empty()) return 0;
    std::vector<double> s = window_;
    const size_t mid = s.size() / 2;
    std::nth_element(s.begin(), s.begin() + mid, s.end());
    if (s.size() % 2 == 1) return s[mid];
    const double upper = s[mid];
    const double lower = *std::max_element(s.begin(), s.begin() + mid);
    return (lower + upper) / 2;
}

void FrameStats::BeginFrame(double wallMs) {
    if (wallFrames_ == 0) firstStartMs_ = wallMs;
    cpuAtBegin_ = ThreadCpuMs();
}

void FrameStats::EndFrame(double wallMs) {
    Add(ThreadCpuMs() - cpuAtBegin_);
    lastEndMs_ = wallMs;
    if (earlyEnds_.size() < kEarlyFrames) earlyEnds_.push_back(lastEndMs_);
    ++wallFrames_;
}

double FrameStats::WallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double FrameStats::ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double FrameStats::PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace engine

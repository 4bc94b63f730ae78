#include "platform/core/FrameStats.h"

#include <algorithm>
#include <ctime>

#include <sys/resource.h>

namespace engine {

double FrameStats::Median() const {
    if (samples_.empty()) return 0;
    std::vector<double> s = samples_;
    const size_t mid = s.size() / 2;
    std::nth_element(s.begin(), s.begin() + mid, s.end());
    if (s.size() % 2 == 1) return s[mid];
    const double upper = s[mid];
    const double lower = *std::max_element(s.begin(), s.begin() + mid);
    return (lower + upper) / 2;
}

double FrameStats::Max() const { return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end()); }

double FrameStats::Total() const {
    double t = 0;
    for (double v : samples_) t += v;
    return t;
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

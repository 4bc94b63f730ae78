#include "app/RunTiming.h"

void RunTiming::AddTo(nlohmann::json& report, double programStartMs,
                      const engine::FrameStats& stats, bool stillLoading) {
    report["loading_ms"] = nullptr;
    report["fps"] = nullptr;
    const auto& starts = stats.frameStartsMs();
    const auto& ends = stats.frameEndsMs();
    if (starts.empty() || ends.size() != starts.size()) return;

    // Index of the last loading frame; -1 when loading was over before the first frame.
    long lastLoading = -1;
    if (const auto f = report.find("loading_end_frame");
        f != report.end() && f->is_number_integer()) {
        lastLoading = f->get<long>();
        if (lastLoading < 0 || lastLoading >= static_cast<long>(ends.size())) return;
    } else if (stillLoading) {
        return;
    }
    const double loadedAt = lastLoading < 0 ? starts.front() : ends[size_t(lastLoading)];
    report["loading_ms"] = loadedAt - programStartMs;

    const long after = static_cast<long>(ends.size()) - 1 - lastLoading;
    const double seconds = (ends.back() - loadedAt) / 1000.0;
    if (after > 0 && seconds > 0) report["fps"] = double(after) / seconds;
}

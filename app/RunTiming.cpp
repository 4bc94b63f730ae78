#include "app/RunTiming.h"

void RunTiming::AddTo(nlohmann::json& report, double programStartMs,
                      const engine::FrameStats& stats, bool stillLoading) {
    report["loading_ms"] = nullptr;
    report["fps"] = nullptr;
    const size_t frames = stats.wallFrames();
    if (frames == 0) return;

    // Index of the last loading frame; -1 when loading was over before the first frame.
    long lastLoading = -1;
    if (const auto f = report.find("loading_end_frame");
        f != report.end() && f->is_number_integer()) {
        lastLoading = f->get<long>();
        if (lastLoading < 0 || lastLoading >= static_cast<long>(frames)) return;
        if (stats.EndMsOf(size_t(lastLoading)) < 0) return;
    } else if (stillLoading) {
        return;
    }
    const double loadedAt =
        lastLoading < 0 ? stats.firstStartMs() : stats.EndMsOf(size_t(lastLoading));
    report["loading_ms"] = loadedAt - programStartMs;

    const long after = static_cast<long>(frames) - 1 - lastLoading;
    const double seconds = (stats.lastEndMs() - loadedAt) / 1000.0;
    if (after > 0 && seconds > 0) report["fps"] = double(after) / seconds;
}

#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/FrameStats.h"

// The wall-time figures of the run report. Loading lasts from the program's start to the end of
// the frame the loaded scene reports in "loading_end_frame"; a scene that reports none and shows
// no loading screen has loaded when its first frame begins. Frames after it give the frame rate.
class RunTiming {
  public:
    // Adds "loading_ms" and "fps" to `report`; each is null when the run never got that far
    // (no frame ran, `stillLoading` at the end, or no frame ran after loading).
    static void AddTo(nlohmann::json& report, double programStartMs,
                      const engine::FrameStats& stats, bool stillLoading);
};

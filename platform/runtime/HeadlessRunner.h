#pragma once

#include <functional>

#include "platform/core/FrameStats.h"
#include "platform/runtime/Engine.h"

namespace engine {

// Steps an engine with no window at a fixed frame time, measuring the CPU time of each frame.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(Engine& engine, float frameTime = 1.0f / 60.0f)
        : engine_(engine), frameTime_(frameTime) {}

    // Runs `frames` frames (or until the engine asks to quit, or `stop` returns true); returns the
    // count run.
    long Run(long frames, const std::function<bool()>& stop = nullptr);
    const FrameStats& stats() const { return stats_; }

  private:
    Engine& engine_;
    float frameTime_;
    FrameStats stats_;
};

}  // namespace engine

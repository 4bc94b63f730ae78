#include "platform/runtime/FramePacer.h"

namespace engine {

FramePacer::Frame FramePacer::Next(double nowSeconds, bool worldHidden) {
    Frame f;
    // The first frame has no previous one to measure from.
    const double since = started_ ? nowSeconds - lastBegin_ : kHiddenFrameTime;
    if (worldHidden) {
        f.draw = !started_ || nowSeconds - lastShown_ >= kHiddenShowInterval;
    } else {
        f.deltaTime = float(since > 0 ? since : 0);
    }
    if (f.draw) lastShown_ = nowSeconds;
    started_ = true;
    lastBegin_ = nowSeconds;
    return f;
}

}  // namespace engine

#include "platform/runtime/HeadlessRunner.h"

namespace engine {

long HeadlessRunner::Run(long frames, const std::function<bool()>& stop) {
    long ran = 0;
    while ((frames < 0 || ran < frames) && !engine_.quitRequested && !(stop && stop())) {
        stats_.BeginFrame();
        engine_.Step(frameTime_);
        stats_.EndFrame();
        ++ran;
    }
    return ran;
}

}  // namespace engine

#include "platform/render/WorldResolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldResolution::Size WorldResolution::For(Size screen, float s, long cap) {
    if (screen.width <= 0 || screen.height <= 0) return {0, 0};
    // A scale out of range (or not a number) is read as the nearest one that makes sense.
    double k = std::isfinite(s) ? std::clamp(double(s), double(kMinScale), 1.0) : 1.0;
    const double pixels = double(screen.width) * double(screen.height);
    if (cap > 0 && pixels > double(cap)) k *= std::sqrt(double(cap) / pixels);
    auto side = [k](int full) {
        return std::clamp(static_cast<int>(std::lround(double(full) * k)), 1, full);
    };
    return {side(screen.width), side(screen.height)};
}

void WorldResolution::Reset() {
    scale = 1.0f;
    pixelCap = 0;
    lastWorld = {0, 0};
    lastScreen = {0, 0};
}

}  // namespace engine

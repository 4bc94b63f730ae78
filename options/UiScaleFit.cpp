#include "options/UiScaleFit.h"

#include <algorithm>

#include "options/Options.h"

float UiScaleFit::Of(float wanted, const std::function<bool(float)>& fits) {
    if (wanted <= 1.0f || fits(wanted)) return wanted;
    // Layouts grow with the scale, so the largest fitting one is found by halving the interval.
    float lo = 1.0f, hi = wanted;
    for (int i = 0; i < 16; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

float UiScaleFit::For(const std::function<bool(float)>& fits) {
    return Of(Options::UiScale(), fits);
}

float UiScaleFit::Font(float designed, float scale) {
    return std::max(std::min(designed, kLeastFont), designed * scale);
}

#pragma once

// The small pieces every noise of the engine is made of. Inline: they sit in the innermost loops
// of terrain generation, and each noise must keep giving exactly the values it always gave, so
// the formulas here are not to be rearranged.
namespace engine::noise {

// Without SSE4.1 in the baseline instruction set, std::floor is a library call; this is not.
inline int FloorToInt(float v) {
    const int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

// The cubic fade t * t * (3 - 2t): flat at both lattice points.
inline float SmoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// The quintic fade 6t^5 - 15t^4 + 10t^3: flat and without a bend at both lattice points, so no
// crease shows where lattice cells meet.
inline float QuinticFade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Unclamped linear blend.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine::noise

#include "platform/core/PerlinNoise.h"

#include <array>
#include <cstdint>

#include "platform/core/NoiseMath.h"

namespace engine {
namespace {

// A fixed shuffle of 0..255, doubled so corner lookups need no wrap. Built at compile time
// from a small linear congruential generator, so every build and platform gives the same field.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t t = base[i];
        base[i] = base[j];
        base[j] = t;
    }
    std::array<uint8_t, 512> out{};
    for (int i = 0; i < 512; ++i) out[i] = base[i & 255];
    return out;
}
constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

// One of eight gradients, the four diagonals and the four axes, picked by table rather than by
// branch: the hash is random, so a switch would mispredict on most corners.
constexpr float kGradX[8] = {1, -1, 1, -1, 1, -1, 0, 0};
constexpr float kGradY[8] = {1, 1, -1, -1, 0, 0, 1, -1};
inline float Gradient(int hash, float x, float y) {
    return kGradX[hash & 7] * x + kGradY[hash & 7] * y;
}

}  // namespace

float PerlinNoise(float x, float y) {
    // A true 2D gradient noise: four corners instead of the eight a 3D noise on a plane costs,
    // which matters because terrain calls this five times per height sample.
    const int cx = noise::FloorToInt(x), cy = noise::FloorToInt(y);
    const int ix = cx & 255, iy = cy & 255;
    const float dx = x - static_cast<float>(cx), dy = y - static_cast<float>(cy);
    const float u = noise::QuinticFade(dx), v = noise::QuinticFade(dy);
    const int a = kPerm[ix] + iy, b = kPerm[ix + 1] + iy;
    const float n00 = Gradient(kPerm[a], dx, dy);
    const float n10 = Gradient(kPerm[b], dx - 1.0f, dy);
    const float n01 = Gradient(kPerm[a + 1], dx, dy - 1.0f);
    const float n11 = Gradient(kPerm[b + 1], dx - 1.0f, dy - 1.0f);
    const float bottom = noise::Lerp(n00, n10, u);
    const float top = noise::Lerp(n01, n11, u);
    // The sum lies in -1..1; halve and shift it into 0..1.
    return 0.5f + 0.5f * noise::Lerp(bottom, top, v);
}

}  // namespace engine

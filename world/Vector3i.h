#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

// An integer cell, chunk or column coordinate; y is the vertical axis of the world.
// Sums and differences wrap around on 32 bits.
struct Vector3i {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3i() = default;
    constexpr Vector3i(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3i(int32_t x_, int32_t y_) : x(x_), y(y_), z(0) {}

    static const Vector3i zero;
    static const Vector3i one;
    static const Vector3i forward;
    static const Vector3i back;
    static const Vector3i up;
    static const Vector3i down;
    static const Vector3i left;
    static const Vector3i right;
    // The six face directions, in the order every flood fill visits neighbours:
    // left, right, back, forward, down, up.
    static const std::array<Vector3i, 6> directions;

    static constexpr int32_t Wrap(int64_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }

    friend constexpr Vector3i operator+(const Vector3i& a, const Vector3i& b) {
        return {Wrap(int64_t{a.x} + b.x), Wrap(int64_t{a.y} + b.y), Wrap(int64_t{a.z} + b.z)};
    }
    friend constexpr Vector3i operator-(const Vector3i& a, const Vector3i& b) {
        return {Wrap(int64_t{a.x} - b.x), Wrap(int64_t{a.y} - b.y), Wrap(int64_t{a.z} - b.z)};
    }
    friend constexpr bool operator==(const Vector3i& a, const Vector3i& b) = default;

    static constexpr Vector3i Min(const Vector3i& a, const Vector3i& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3i Max(const Vector3i& a, const Vector3i& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // Squared length of a - b on 32 bits (wrapping like the sums).
    static constexpr int32_t DistanceSquared(const Vector3i& a, const Vector3i& b) {
        const uint32_t dx = static_cast<uint32_t>(a.x) - static_cast<uint32_t>(b.x);
        const uint32_t dy = static_cast<uint32_t>(a.y) - static_cast<uint32_t>(b.y);
        const uint32_t dz = static_cast<uint32_t>(a.z) - static_cast<uint32_t>(b.z);
        return static_cast<int32_t>(dx * dx + dy * dy + dz * dz);
    }
    constexpr int32_t DistanceSquared(const Vector3i& w) const { return DistanceSquared(*this, w); }

    constexpr bool Equals(const Vector3i& other) const { return *this == other; }
    constexpr int32_t GetHashCode() const { return x ^ (y << 2) ^ (z >> 2); }
    // "Vector3i(1 -2 3)"
    std::string ToString() const;

    explicit operator glm::vec3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::one{1, 1, 1};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};
inline constexpr Vector3i Vector3i::back{0, 0, -1};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::down{0, -1, 0};
inline constexpr Vector3i Vector3i::left{-1, 0, 0};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
inline constexpr std::array<Vector3i, 6> Vector3i::directions{Vector3i::left, Vector3i::right,
                                                              Vector3i::back, Vector3i::forward,
                                                              Vector3i::down, Vector3i::up};

template <>
struct std::hash<Vector3i> {
    size_t operator()(const Vector3i& v) const noexcept {
        return static_cast<size_t>(v.GetHashCode());
    }
};

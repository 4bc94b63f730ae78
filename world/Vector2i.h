#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// An integer column position (x, z); the second component is called y even where it carries a world
// z.
struct Vector2i {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const Vector2i zero;
    static const Vector2i one;
    static const Vector2i up;
    static const Vector2i down;
    static const Vector2i left;
    static const Vector2i right;

    static constexpr int32_t Wrap(int64_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }

    friend constexpr Vector2i operator+(const Vector2i& a, const Vector2i& b) {
        return {Wrap(int64_t{a.x} + b.x), Wrap(int64_t{a.y} + b.y)};
    }
    friend constexpr Vector2i operator-(const Vector2i& a, const Vector2i& b) {
        return {Wrap(int64_t{a.x} - b.x), Wrap(int64_t{a.y} - b.y)};
    }
    friend constexpr bool operator==(const Vector2i& a, const Vector2i& b) = default;

    static constexpr Vector2i Min(const Vector2i& a, const Vector2i& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2i Max(const Vector2i& a, const Vector2i& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }

    constexpr bool Equals(const Vector2i& other) const { return *this == other; }
    constexpr int32_t GetHashCode() const { return x ^ (y << 2); }
    // "Vector2i(1 -2)"
    std::string ToString() const;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};

template <>
struct std::hash<Vector2i> {
    size_t operator()(const Vector2i& v) const noexcept {
        return static_cast<size_t>(v.GetHashCode());
    }
};

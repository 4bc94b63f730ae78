#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "world/Check.h"
#include "world/Vector2i.h"

// The two-axis form of List3D: owned objects over the box [min, max) of Vector2i positions, x
// fastest in memory, growing exactly to each position added; unset slots read as none.
template <class T>
class List2D {
  public:
    List2D() = default;
    List2D(const Vector2i& min, const Vector2i& max) : min_(min), max_(max), size_(max - min) {
        list_.resize(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y));
    }
    List2D(List2D&&) noexcept = default;
    List2D& operator=(List2D&&) noexcept = default;

    bool IsCorrectIndex(const Vector2i& pos) const { return IsCorrectIndex(pos.x, pos.y); }
    bool IsCorrectIndex(int x, int y) const {
        return (static_cast<uint32_t>(x) - static_cast<uint32_t>(min_.x) <
                static_cast<uint32_t>(size_.x)) &
               (static_cast<uint32_t>(y) - static_cast<uint32_t>(min_.y) <
                static_cast<uint32_t>(size_.y));
    }

    T* Get(const Vector2i& pos) const { return Get(pos.x, pos.y); }
    T* Get(int x, int y) const {
        if (!IsCorrectIndex(x, y)) Fail("Get", {x, y});
        return list_[Index(x, y)].get();
    }
    T* SafeGet(const Vector2i& pos) const { return SafeGet(pos.x, pos.y); }
    T* SafeGet(int x, int y) const {
        return IsCorrectIndex(x, y) ? list_[Index(x, y)].get() : nullptr;
    }

    void Set(std::unique_ptr<T> obj, const Vector2i& pos) { Set(std::move(obj), pos.x, pos.y); }
    void Set(std::unique_ptr<T> obj, int x, int y) {
        if (!IsCorrectIndex(x, y)) Fail("Set", {x, y});
        list_[Index(x, y)] = std::move(obj);
    }

    void AddOrReplace(std::unique_ptr<T> obj, const Vector2i& pos) {
        const Vector2i newMin = Vector2i::Min(min_, pos);
        const Vector2i newMax = Vector2i::Max(max_, pos + Vector2i::one);
        if (newMin != min_ || newMax != max_) Resize(newMin, newMax);
        Set(std::move(obj), pos);
    }
    void AddOrReplace(std::unique_ptr<T> obj, int x, int y) {
        AddOrReplace(std::move(obj), {x, y});
    }

    void Resize(const Vector2i& newMin, const Vector2i& newMax) {
        if (!(newMin.x <= min_.x && newMin.y <= min_.y && max_.x <= newMax.x && max_.y <= newMax.y))
            WorldIndexFailure("List2D.Resize: new box " + newMin.ToString() + " .. " +
                              newMax.ToString() + " does not contain the old box " +
                              min_.ToString() + " .. " + max_.ToString());
        List2D grown(newMin, newMax);
        for (int x = min_.x; x < max_.x; ++x)
            for (int y = min_.y; y < max_.y; ++y) grown.Set(std::move(list_[Index(x, y)]), x, y);
        *this = std::move(grown);
    }

    T* GetInstance(const Vector2i& pos) {
        if (T* obj = SafeGet(pos)) return obj;
        return Create(pos);
    }
    T* GetInstance(int x, int y) { return GetInstance({x, y}); }

  private:
    // The rare path of GetInstance, kept out of line so that the common one inlines.
    [[gnu::noinline]] T* Create(const Vector2i& pos) {
        auto created = std::make_unique<T>();
        T* raw = created.get();
        AddOrReplace(std::move(created), pos);
        return raw;
    }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x - min_.x) +
               static_cast<size_t>(size_.x) * static_cast<size_t>(y - min_.y);
    }
    [[noreturn]] void Fail(const char* what, const Vector2i& pos) const {
        WorldIndexFailure(std::string("List2D.") + what + ": position " + pos.ToString() +
                          " outside the box " + min_.ToString() + " .. " + max_.ToString());
    }

    std::vector<std::unique_ptr<T>> list_;
    Vector2i min_;
    Vector2i max_;
    Vector2i size_;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "world/Check.h"
#include "world/Vector3i.h"

// One dense array of owned objects covering the box [min, max) of signed positions; the box grows
// to take in any position that is added, exactly to that position. Element order in memory: x
// fastest, then y, then z. A slot that was never set holds no object, and every read of it gives
// nullptr ("none").
template <class T>
class List3D {
  public:
    List3D() = default;
    List3D(const Vector3i& min, const Vector3i& max)
        : min_(min),
          max_(max),
          size_(max - min),
          strideY_(static_cast<size_t>(size_.x)),
          strideZ_(static_cast<size_t>(size_.x) * static_cast<size_t>(size_.y)) {
        list_.resize(Count(size_));
    }
    List3D(List3D&&) noexcept = default;
    List3D& operator=(List3D&&) noexcept = default;

    bool IsCorrectIndex(const Vector3i& pos) const { return IsCorrectIndex(pos.x, pos.y, pos.z); }
    bool IsCorrectIndex(int x, int y, int z) const {
        // One unsigned comparison per axis covers both ends of the range; combined without
        // short-circuit, so the test is a single branch.
        return (static_cast<uint32_t>(x) - static_cast<uint32_t>(min_.x) <
                static_cast<uint32_t>(size_.x)) &
               (static_cast<uint32_t>(y) - static_cast<uint32_t>(min_.y) <
                static_cast<uint32_t>(size_.y)) &
               (static_cast<uint32_t>(z) - static_cast<uint32_t>(min_.z) <
                static_cast<uint32_t>(size_.z));
    }

    // The object at pos; pos must lie inside the box.
    T* Get(const Vector3i& pos) const { return Get(pos.x, pos.y, pos.z); }
    T* Get(int x, int y, int z) const {
        if (!IsCorrectIndex(x, y, z)) Fail("Get", {x, y, z});
        return list_[Index(x, y, z)].get();
    }
    // The object at pos, or none outside the box.
    T* SafeGet(const Vector3i& pos) const { return SafeGet(pos.x, pos.y, pos.z); }
    T* SafeGet(int x, int y, int z) const {
        return IsCorrectIndex(x, y, z) ? list_[Index(x, y, z)].get() : nullptr;
    }

    // Stores obj at pos, which must lie inside the box; the list owns it from now on.
    void Set(std::unique_ptr<T> obj, const Vector3i& pos) {
        Set(std::move(obj), pos.x, pos.y, pos.z);
    }
    void Set(std::unique_ptr<T> obj, int x, int y, int z) {
        if (!IsCorrectIndex(x, y, z)) Fail("Set", {x, y, z});
        list_[Index(x, y, z)] = std::move(obj);
    }

    // Grows the box to take in pos when needed, then stores obj there.
    void AddOrReplace(std::unique_ptr<T> obj, const Vector3i& pos) {
        const Vector3i newMin = Vector3i::Min(min_, pos);
        const Vector3i newMax = Vector3i::Max(max_, pos + Vector3i::one);
        if (newMin != min_ || newMax != max_) Resize(newMin, newMax);
        Set(std::move(obj), pos);
    }
    void AddOrReplace(std::unique_ptr<T> obj, int x, int y, int z) {
        AddOrReplace(std::move(obj), {x, y, z});
    }

    // Replaces the array by one covering [newMin, newMax), which must contain the old box, and
    // moves the old contents over.
    void Resize(const Vector3i& newMin, const Vector3i& newMax) {
        if (!Contains(newMin, newMax, min_, max_))
            WorldIndexFailure("List3D.Resize: new box " + newMin.ToString() + " .. " +
                              newMax.ToString() + " does not contain the old box " +
                              min_.ToString() + " .. " + max_.ToString());
        List3D grown(newMin, newMax);
        for (int x = min_.x; x < max_.x; ++x)
            for (int y = min_.y; y < max_.y; ++y)
                for (int z = min_.z; z < max_.z; ++z)
                    grown.Set(std::move(list_[Index(x, y, z)]), x, y, z);
        *this = std::move(grown);
    }

    // The object at pos; when there is none, a new default-constructed one is stored there first.
    T* GetInstance(const Vector3i& pos) {
        if (T* obj = SafeGet(pos)) return obj;
        return Create(pos);
    }
    T* GetInstance(int x, int y, int z) { return GetInstance({x, y, z}); }

    const Vector3i& GetMin() const { return min_; }
    const Vector3i& GetMax() const { return max_; }
    Vector3i GetSize() const { return size_; }
    int GetMinX() const { return min_.x; }
    int GetMinY() const { return min_.y; }
    int GetMinZ() const { return min_.z; }
    int GetMaxX() const { return max_.x; }
    int GetMaxY() const { return max_.y; }
    int GetMaxZ() const { return max_.z; }

  private:
    // The rare path of GetInstance, kept out of line so that the common one inlines.
    [[gnu::noinline]] T* Create(const Vector3i& pos) {
        auto created = std::make_unique<T>();
        T* raw = created.get();
        AddOrReplace(std::move(created), pos);
        return raw;
    }
    static size_t Count(const Vector3i& s) {
        return static_cast<size_t>(s.x) * static_cast<size_t>(s.y) * static_cast<size_t>(s.z);
    }
    static bool Contains(const Vector3i& outerMin, const Vector3i& outerMax,
                         const Vector3i& innerMin, const Vector3i& innerMax) {
        return outerMin.x <= innerMin.x && outerMin.y <= innerMin.y && outerMin.z <= innerMin.z &&
               innerMax.x <= outerMax.x && innerMax.y <= outerMax.y && innerMax.z <= outerMax.z &&
               outerMin.x <= outerMax.x && outerMin.y <= outerMax.y && outerMin.z <= outerMax.z;
    }
    size_t Index(int x, int y, int z) const {
        return static_cast<size_t>(x - min_.x) + strideY_ * static_cast<size_t>(y - min_.y) +
               strideZ_ * static_cast<size_t>(z - min_.z);
    }
    [[noreturn]] void Fail(const char* what, const Vector3i& pos) const {
        WorldIndexFailure(std::string("List3D.") + what + ": position " + pos.ToString() +
                          " outside the box " + min_.ToString() + " .. " + max_.ToString());
    }

    std::vector<std::unique_ptr<T>> list_;
    Vector3i min_;
    Vector3i max_;
    Vector3i size_;       // max - min, kept for the box test
    size_t strideY_ = 0;  // elements per step in y and in z
    size_t strideZ_ = 0;
};

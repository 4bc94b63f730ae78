#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/Map.h"
#include "world/Vector3i.h"

// The settled light of a box of cells, computed independently of the light computers: every cell
// starts at its seed level (at least 1); light leaving a cell loses 1 when the cell is empty and 2
// when it holds a block, enters only empty or see-through cells, is never passed on from cells
// below y = 0 and stops below 2. Processed brightest first, so each cell ends at its best level.
class LightReference {
  public:
    LightReference(const Map& map, const Vector3i& lo, const Vector3i& hi,
                   const std::function<int(const Vector3i&)>& seed)
        : lo_(lo),
          hi_(hi),
          size_(hi - lo),
          level_(static_cast<size_t>(size_.x) * size_.y * size_.z, 1) {
        std::vector<std::vector<Vector3i>> buckets(16);
        ForEach([&](const Vector3i& p) {
            const int s = seed(p);
            if (s > 1) {
                level_[Index(p)] = s;
                buckets[static_cast<size_t>(s)].push_back(p);
            }
        });
        for (int v = 15; v >= 2; --v)
            for (size_t i = 0; i < buckets[static_cast<size_t>(v)].size(); ++i) {
                const Vector3i p = buckets[static_cast<size_t>(v)][i];
                if (level_[Index(p)] != v || p.y < 0) continue;
                const int out = v - (map.GetBlock(p).IsEmpty() ? 1 : 2);
                if (out < 2) continue;
                for (const Vector3i& d : Vector3i::directions) {
                    const Vector3i n = p + d;
                    if (!Inside(n) || !map.GetBlock(n).IsAlpha() || level_[Index(n)] >= out)
                        continue;
                    level_[Index(n)] = out;
                    buckets[static_cast<size_t>(out)].push_back(n);
                }
            }
    }

    int At(const Vector3i& p) const { return level_[Index(p)]; }

    // Compares every cell of the box with `read`; reports the first few differences.
    ::testing::AssertionResult Matches(const std::function<int(const Vector3i&)>& read) const {
        int differences = 0;
        std::string report;
        ForEach([&](const Vector3i& p) {
            const int got = read(p);
            if (got == At(p)) return;
            if (++differences <= 5)
                report += " " + p.ToString() + ": " + std::to_string(got) + " instead of " +
                          std::to_string(At(p));
        });
        if (differences == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differences << " cells differ:" << report;
    }

  private:
    template <class F>
    void ForEach(F&& f) const {
        for (int z = lo_.z; z < hi_.z; ++z)
            for (int y = lo_.y; y < hi_.y; ++y)
                for (int x = lo_.x; x < hi_.x; ++x) f(Vector3i(x, y, z));
    }
    bool Inside(const Vector3i& p) const {
        return p.x >= lo_.x && p.y >= lo_.y && p.z >= lo_.z && p.x < hi_.x && p.y < hi_.y &&
               p.z < hi_.z;
    }
    size_t Index(const Vector3i& p) const {
        const Vector3i d = p - lo_;
        return static_cast<size_t>(d.x + size_.x * (d.y + size_.y * d.z));
    }

    Vector3i lo_, hi_, size_;
    std::vector<int> level_;
};

// Block light as the emitting blocks of the map settle it.
inline LightReference BlockLightReference(const Map& map, const Vector3i& lo, const Vector3i& hi) {
    return LightReference(map, lo, hi, [&](const Vector3i& p) {
        return static_cast<int>(map.GetBlock(p).GetLight());
    });
}

// Sunlight as the map's sun rays settle it.
inline LightReference SunLightReference(const Map& map, const Vector3i& lo, const Vector3i& hi) {
    const SunLightMap& sun = map.GetSunLightmap();
    return LightReference(map, lo, hi, [&](const Vector3i& p) {
        return sun.IsSunLight(Vector3i(p.x >> 4, p.y >> 4, p.z >> 4),
                              Vector3i(p.x & 15, p.y & 15, p.z & 15), p.y)
                   ? 15
                   : 0;
    });
}

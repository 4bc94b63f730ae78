#include "content/TilePainter.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "platform/core/TileNoise.h"

namespace {

using engine::HashNoise;
using glm::vec3;
using glm::vec4;
constexpr int N = TileCanvas::SIZE;

// Smooth noise in about -1..1 with `period` lattice cells across the tile, wrapping at the tile's
// edges so neighbouring blocks join without a seam.
float Smooth(float x, float y, int period, float seed) {
    const float f = static_cast<float>(period) / N;
    return engine::TileablePerlinNoise(x * f, y * f, seed, period);
}

vec3 Shade(const vec3& c, float f) {
    return c * f;
}

// Distance to the nearest and second-nearest of a jittered grid of points (cells per side),
// measured around the tile's wrap; also the nearest point's id.
struct Cells {
    float d1, d2;
    int id;
};
Cells Voronoi(int x, int y, int cells, uint32_t seed) {
    const float size = static_cast<float>(N) / cells;
    Cells r{1e9f, 1e9f, 0};
    for (int cy = 0; cy < cells; ++cy)
        for (int cx = 0; cx < cells; ++cx) {
            const float px = (cx + 0.2f + 0.6f * HashNoise(cx, cy, seed)) * size;
            const float py = (cy + 0.2f + 0.6f * HashNoise(cx, cy, seed + 1)) * size;
            float dx = std::fabs(x + 0.5f - px), dy = std::fabs(y + 0.5f - py);
            dx = std::fmin(dx, N - dx);
            dy = std::fmin(dy, N - dy);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < r.d1) {
                r.d2 = r.d1;
                r.d1 = d;
                r.id = cx + cy * cells;
            } else if (d < r.d2) {
                r.d2 = d;
            }
        }
    return r;
}

template <class F>
void Each(F&& f) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) f(x, y);
}

void Soil(TileCanvas& c, const vec3& base, uint32_t seed, float grain) {
    Each([&](int x, int y) {
        float v =
            0.88f + 0.12f * Smooth(x, y, 4, seed * 0.37f) + grain * (HashNoise(x, y, seed) - 0.5f);
        c.Set(x, y, Shade(base, v));
    });
}

void Dirt(TileCanvas& c) {
    Soil(c, vec3(0.53f, 0.38f, 0.26f), 11, 0.2f);
    Each([&](int x, int y) {
        const float h = HashNoise(x, y, 12);
        if (h > 0.93f) c.Set(x, y, vec3(0.36f, 0.25f, 0.17f));
        if (h < 0.04f) c.Set(x, y, vec3(0.64f, 0.52f, 0.40f));
    });
}

void GrassTop(TileCanvas& c) {
    Each([&](int x, int y) {
        const float v =
            0.86f + 0.12f * Smooth(x, y, 4, 2.1f) + 0.22f * (HashNoise(x, y, 21) - 0.5f);
        c.Set(x, y, Shade(vec3(0.36f, 0.62f, 0.24f), v));
    });
}

void GrassSide(TileCanvas& c) {
    Dirt(c);
    for (int x = 0; x < N; ++x) {
        // A deep, ragged fringe: the side of a one-block step on a slope shows only its upper
        // part behind the next step, and that part should read as grass, not bare soil.
        const int depth =
            5 + static_cast<int>(HashNoise(x, 0, 31) * 3.0f) + (HashNoise(x, 1, 31) > 0.8f ? 2 : 0);
        for (int y = N - depth; y < N; ++y) {
            const float v = 0.86f + 0.22f * (HashNoise(x, y, 32) - 0.5f);
            c.Set(x, y, Shade(vec3(0.36f, 0.62f, 0.24f), v));
        }
    }
}

void Sand(TileCanvas& c) {
    Soil(c, vec3(0.86f, 0.80f, 0.56f), 41, 0.12f);
}

void Stone(TileCanvas& c) {
    Each([&](int x, int y) {
        float v = 0.84f + 0.14f * Smooth(x, y, 4, 5.3f) + 0.08f * (HashNoise(x, y, 51) - 0.5f);
        if (std::fabs(Smooth(x, y, 2, 9.1f)) < 0.035f) v *= 0.78f;  // thin cracks
        c.Set(x, y, Shade(vec3(0.52f, 0.52f, 0.53f), v));
    });
}

void Cobblestone(TileCanvas& c) {
    Each([&](int x, int y) {
        const Cells cell = Voronoi(x, y, 3, 61);
        const float tone = 0.75f + 0.3f * HashNoise(cell.id, 0, 62);
        float v = tone + 0.08f * (HashNoise(x, y, 63) - 0.5f);
        if (cell.d2 - cell.d1 < 1.0f) v = 0.45f;  // mortar between stones
        c.Set(x, y, Shade(vec3(0.55f, 0.55f, 0.55f), v));
    });
}

void Gravel(TileCanvas& c) {
    Each([&](int x, int y) {
        const Cells cell = Voronoi(x, y, 5, 71);
        const float h = HashNoise(cell.id, 1, 72);
        vec3 base = h < 0.3f ? vec3(0.45f, 0.43f, 0.42f)
                             : (h < 0.7f ? vec3(0.58f, 0.56f, 0.54f) : vec3(0.50f, 0.46f, 0.43f));
        float v = 1.0f - 0.03f * cell.d1 + 0.06f * (HashNoise(x, y, 73) - 0.5f);
        if (cell.d2 - cell.d1 < 0.6f) v *= 0.7f;
        c.Set(x, y, Shade(base, v));
    });
}

void WoodSide(TileCanvas& c) {
    Each([&](int x, int y) {
        float v = 0.82f + 0.16f * Smooth(x * 4.0f, y * 0.25f, 4, 8.2f) +
                  0.08f * (HashNoise(x, y, 81) - 0.5f);
        if (HashNoise(x, 0, 82) > 0.75f) v *= 0.85f;  // bark furrows run the trunk's length
        c.Set(x, y, Shade(vec3(0.40f, 0.29f, 0.17f), v));
    });
}

void WoodTop(TileCanvas& c) {
    Each([&](int x, int y) {
        const float dx = x - 7.5f, dy = y - 7.5f;
        const float r = std::sqrt(dx * dx + dy * dy) + 0.6f * Smooth(x, y, 4, 3.3f);
        if (std::fmax(std::fabs(dx), std::fabs(dy)) > 6.6f) {
            c.Set(x, y, Shade(vec3(0.40f, 0.29f, 0.17f), 0.85f + 0.15f * HashNoise(x, y, 91)));
            return;
        }
        const float ring = std::fmod(r, 2.5f) < 0.8f ? 0.82f : 1.0f;
        c.Set(x, y, Shade(vec3(0.72f, 0.57f, 0.36f), ring + 0.06f * (HashNoise(x, y, 92) - 0.5f)));
    });
}

void Planks(TileCanvas& c) {
    Each([&](int x, int y) {
        const int board = y / 4;
        const int seamX = static_cast<int>(HashNoise(board, 0, 101) * N);
        float v = 0.85f + 0.15f * HashNoise(board, 1, 102) +
                  0.08f * Smooth(x * 0.25f, y * 4.0f, 4, 1.7f + board);
        if (y % 4 == 0 || x == seamX) v *= 0.7f;
        c.Set(x, y, Shade(vec3(0.72f, 0.56f, 0.34f), v));
    });
}

void Bricks(TileCanvas& c) {
    Each([&](int x, int y) {
        const int row = y / 4;
        const int shifted = (x + (row % 2) * 4) % 8;
        if (y % 4 == 3 || shifted == 7) {
            c.Set(x, y,
                  Shade(vec3(0.76f, 0.73f, 0.68f), 0.95f + 0.1f * (HashNoise(x, y, 111) - 0.5f)));
            return;
        }
        const int brick = (x + (row % 2) * 4) / 8 + row * 3;
        const float v =
            0.85f + 0.2f * HashNoise(brick, row, 112) + 0.1f * (HashNoise(x, y, 113) - 0.5f);
        c.Set(x, y, Shade(vec3(0.62f, 0.27f, 0.20f), v));
    });
}

void Glass(TileCanvas& c) {
    Each([&](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == N - 1 || y == N - 1;
        const bool streak = (x + y == 18 || x + y == 19) && x >= 8 && x <= 12;
        if (frame)
            c.Set(x, y, vec4(0.82f, 0.90f, 0.94f, 1.0f));
        else if (streak)
            c.Set(x, y, vec4(0.95f, 0.98f, 1.0f, 1.0f));
        else
            c.Set(x, y, vec4(0.0f));
    });
}

void Lamp(TileCanvas& c) {
    Each([&](int x, int y) {
        const bool frame = x == 0 || y == 0 || x == N - 1 || y == N - 1;
        const bool bar = x == 7 || x == 8 || y == 7 || y == 8;
        if (frame) {
            c.Set(x, y, vec3(0.36f, 0.28f, 0.20f));
            return;
        }
        const float dx = x - 7.5f, dy = y - 7.5f;
        const float glow = 1.0f - std::sqrt(dx * dx + dy * dy) / 14.0f;
        vec3 col = vec3(1.0f, 0.86f, 0.48f) * (0.8f + 0.25f * glow);
        if (bar) col = vec3(0.62f, 0.48f, 0.30f);
        c.Set(x, y, col + vec3(0.05f * (HashNoise(x, y, 121) - 0.5f)));
    });
}

void Leaves(TileCanvas& c) {
    Each([&](int x, int y) {
        if (HashNoise(x, y, 131) < 0.18f) {
            c.Set(x, y, vec4(0.0f));
            return;
        }
        const float v = 0.8f + 0.2f * Smooth(x, y, 4, 4.4f) + 0.3f * (HashNoise(x, y, 132) - 0.5f);
        c.Set(x, y, Shade(vec3(0.24f, 0.50f, 0.18f), v));
    });
}

void Stem(TileCanvas& c, int top) {
    const vec3 green(0.25f, 0.52f, 0.18f);
    for (int y = 0; y <= top; ++y) c.Set(7 + (y > top / 2 ? 1 : 0), y, green);
    c.Set(5, 3, green);
    c.Set(6, 4, green);
    c.Set(10, 5, green);
    c.Set(9, 6, green);
}

void Blossom(TileCanvas& c, const vec3& petal, const vec3& centre) {
    c.Clear();
    Stem(c, 9);
    Each([&](int x, int y) {
        const float dx = x - 7.5f, dy = y - 11.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < 1.2f)
            c.Set(x, y, centre);
        else if (d < 3.2f)
            c.Set(x, y, Shade(petal, 0.85f + 0.3f * (HashNoise(x, y, 141) - 0.5f)));
    });
}

void RedFlower(TileCanvas& c) {
    Blossom(c, vec3(0.85f, 0.14f, 0.12f), vec3(0.98f, 0.85f, 0.25f));
}
void YellowFlower(TileCanvas& c) {
    Blossom(c, vec3(0.98f, 0.86f, 0.20f), vec3(0.85f, 0.45f, 0.10f));
}

void TallGrass(TileCanvas& c) {
    c.Clear();
    for (int blade = 0; blade < 7; ++blade) {
        const float base = 1.5f + blade * 2.1f + HashNoise(blade, 0, 151);
        const int height = 7 + static_cast<int>(HashNoise(blade, 1, 151) * 8);
        const float lean = (HashNoise(blade, 2, 151) - 0.5f) * 0.5f;
        for (int y = 0; y < height; ++y) {
            const int x = static_cast<int>(base + lean * y);
            if (x < 0 || x >= N) continue;
            const float v = 0.7f + 0.4f * y / height;
            c.Set(x, y, Shade(vec3(0.32f, 0.58f, 0.22f), v));
        }
    }
}

void Glowshroom(TileCanvas& c) {
    c.Clear();
    for (int y = 0; y < 7; ++y)
        for (int x = 7; x <= 8; ++x) c.Set(x, y, vec3(0.80f, 0.86f, 0.80f));
    Each([&](int x, int y) {
        const float dx = (x - 7.5f) / 6.5f, dy = (y - 7.0f) / 4.5f;
        if (y < 7 || dx * dx + dy * dy > 1.0f) return;
        const bool spot = HashNoise(x, y, 161) > 0.82f;
        c.Set(x, y,
              spot ? vec3(0.85f, 1.0f, 0.95f) : vec3(0.25f, 0.90f, 0.80f) * (0.85f + 0.15f * dy));
    });
}

void CactusSide(TileCanvas& c) {
    Each([&](int x, int y) {
        float v = 0.9f + 0.1f * (HashNoise(x, y, 171) - 0.5f);
        if (x % 4 == 1) v *= 0.78f;  // ribs
        const bool spine = x % 4 == 3 && (y + x) % 5 == 0;
        c.Set(x, y, spine ? vec3(0.90f, 0.88f, 0.70f) : Shade(vec3(0.33f, 0.55f, 0.20f), v));
    });
}

void CactusTop(TileCanvas& c) {
    Each([&](int x, int y) {
        const float dx = x - 7.5f, dy = y - 7.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float v = (r > 6.0f ? 0.78f : 1.0f) * (0.92f + 0.1f * (HashNoise(x, y, 181) - 0.5f));
        c.Set(x, y, Shade(r < 2.0f ? vec3(0.45f, 0.68f, 0.30f) : vec3(0.36f, 0.58f, 0.22f), v));
    });
}

void Snow(TileCanvas& c) {
    Each([&](int x, int y) {
        const float v =
            0.96f + 0.04f * Smooth(x, y, 4, 6.6f) + 0.04f * (HashNoise(x, y, 191) - 0.5f);
        c.Set(x, y, vec3(0.95f, 0.97f, 1.0f) * v);
    });
}

void Ice(TileCanvas& c) {
    Each([&](int x, int y) {
        vec3 col = vec3(0.62f, 0.78f, 0.95f) * (0.95f + 0.06f * Smooth(x, y, 2, 7.7f));
        if (std::fabs(Smooth(x, y, 2, 2.9f)) < 0.03f) col = vec3(0.88f, 0.94f, 1.0f);
        c.Set(x, y, col);
    });
}

void Wool(TileCanvas& c, const vec3& base, uint32_t seed) {
    Each([&](int x, int y) {
        float v =
            0.9f + 0.08f * Smooth(x, y, 8, seed * 0.1f) + 0.08f * (HashNoise(x, y, seed) - 0.5f);
        if ((x + y) % 4 == 0) v *= 0.94f;  // a faint weave
        c.Set(x, y, Shade(base, v));
    });
}
void RedWool(TileCanvas& c) {
    Wool(c, vec3(0.70f, 0.16f, 0.15f), 201);
}
void BlueWool(TileCanvas& c) {
    Wool(c, vec3(0.20f, 0.28f, 0.66f), 211);
}

void Water(TileCanvas& c) {
    Each([&](int x, int y) {
        const float v = 0.9f + 0.1f * Smooth(x, y, 4, 1.9f) + 0.05f * (HashNoise(x, y, 221) - 0.5f);
        // Blue-green and clear enough for a shallow floor to show through.
        c.Set(x, y, vec4(vec3(0.13f, 0.42f, 0.60f) * v, 0.6f));
    });
}

using Recipe = void (*)(TileCanvas&);
const std::map<std::string, Recipe, std::less<>>& Recipes() {
    static const std::map<std::string, Recipe, std::less<>> recipes = {
        {"dirt", Dirt},
        {"grass_top", GrassTop},
        {"grass_side", GrassSide},
        {"sand", Sand},
        {"stone", Stone},
        {"cobblestone", Cobblestone},
        {"gravel", Gravel},
        {"wood_side", WoodSide},
        {"wood_top", WoodTop},
        {"planks", Planks},
        {"bricks", Bricks},
        {"glass", Glass},
        {"lamp", Lamp},
        {"leaves", Leaves},
        {"flower_red", RedFlower},
        {"flower_yellow", YellowFlower},
        {"tall_grass", TallGrass},
        {"glowshroom", Glowshroom},
        {"cactus_side", CactusSide},
        {"cactus_top", CactusTop},
        {"snow", Snow},
        {"ice", Ice},
        {"wool_red", RedWool},
        {"wool_blue", BlueWool},
        {"water", Water},
    };
    return recipes;
}

}  // namespace

bool TilePainter::Has(std::string_view name) {
    return Recipes().count(name) > 0;
}

bool TilePainter::Paint(std::string_view name, TileCanvas& canvas) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return false;
    it->second(canvas);
    return true;
}

std::vector<std::string> TilePainter::Names() {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Recipes()) out.push_back(name);
    return out;
}

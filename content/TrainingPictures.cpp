#include "content/TrainingPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/SurvivalPictures.h"
#include "platform/render/Texture.h"

namespace {

constexpr int N = TrainingPictures::kSize;
using glm::vec2;
using glm::vec4;

const vec4 kOutline{0.12f, 0.10f, 0.09f, 1.0f};
const vec4 kWhite{0.96f, 0.96f, 0.94f, 1.0f};
const vec4 kGrey{0.62f, 0.64f, 0.68f, 1.0f};
const vec4 kGold{1.00f, 0.85f, 0.25f, 1.0f};
const vec4 kGreen{0.30f, 0.80f, 0.35f, 1.0f};
const vec4 kRed{0.90f, 0.22f, 0.18f, 1.0f};
const vec4 kGrass{0.36f, 0.68f, 0.26f, 1.0f};
const vec4 kDirt{0.55f, 0.38f, 0.22f, 1.0f};
const vec4 kPink{0.95f, 0.66f, 0.70f, 1.0f};
const vec4 kSlot{0.10f, 0.10f, 0.14f, 0.85f};

// A small pixel canvas with y growing downwards, written into a texture whose rows run upwards.
class Painter {
  public:
    void Set(int x, int y, const vec4& c) {
        if (x < 0 || y < 0 || x >= N || y >= N) return;
        px_[size_t(y * N + x)] = c;
    }
    void Rect(int x0, int y0, int x1, int y1, const vec4& c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Set(x, y, c);
    }
    // Every pixel whose centre is inside the shape.
    template <class Inside>
    void Shape(const vec4& c, Inside inside) {
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (inside(vec2(float(x) + 0.5f, float(y) + 0.5f))) Set(x, y, c);
    }
    void Disc(vec2 at, float r, const vec4& c) {
        Shape(c, [&](vec2 p) { return glm::length(p - at) <= r; });
    }
    void Ring(vec2 at, float r, float width, const vec4& c) {
        Shape(c, [&](vec2 p) { return std::abs(glm::length(p - at) - r) <= width * 0.5f; });
    }
    void Line(vec2 a, vec2 b, float width, const vec4& c) {
        Shape(c, [&](vec2 p) {
            const vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            return glm::length(p - (a + ab * t)) <= width * 0.5f;
        });
    }
    // A line with a head at `b`.
    void Arrow(vec2 a, vec2 b, const vec4& c) {
        const vec2 d = glm::normalize(b - a), side(-d.y, d.x);
        Line(a, b, 2.0f, c);
        Line(b, b - d * 5.0f + side * 4.0f, 2.0f, c);
        Line(b, b - d * 5.0f - side * 4.0f, 2.0f, c);
    }
    // A 16 x 16 survival icon at (x, y), each texel `scale` pixels wide.
    void Icon(const std::string& name, int x, int y, int scale) {
        const engine::Texture* t = SurvivalPictures::Icon(name).texture.get();
        if (!t) return;
        const auto& p = t->pixels();
        for (int ty = 0; ty < t->height(); ++ty)
            for (int tx = 0; tx < t->width(); ++tx) {
                const size_t i = size_t(((t->height() - 1 - ty) * t->width() + tx) * 4);
                if (p[i + 3] == 0) continue;
                const vec4 c(p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, 1.0f);
                Rect(x + tx * scale, y + ty * scale, x + tx * scale + scale - 1,
                     y + ty * scale + scale - 1, c);
            }
    }
    // A block seen from the front: grass on top of dirt, outlined.
    void Block(int x0, int y0, int size) {
        Rect(x0, y0, x0 + size - 1, y0 + size - 1, kOutline);
        Rect(x0 + 1, y0 + 1, x0 + size - 2, y0 + size - 2, kDirt);
        Rect(x0 + 1, y0 + 1, x0 + size - 2, y0 + size / 3, kGrass);
    }
    // A slot of the inventory panel.
    void Slot(int x0, int y0, int size, const vec4& border) {
        Rect(x0, y0, x0 + size - 1, y0 + size - 1, border);
        Rect(x0 + 2, y0 + 2, x0 + size - 3, y0 + size - 3, kSlot);
    }
    // A fingertip pressing at `at`, with the ripple of the tap.
    void Tap(vec2 at) {
        Ring(at, 6.0f, 1.5f, kGold);
        Disc(at, 3.5f, kWhite);
        Line(at + vec2(0, 3), at + vec2(0, 12), 6.0f, kWhite);
    }

    std::shared_ptr<engine::Texture> Texture() const {
        auto t = std::make_shared<engine::Texture>(N, N);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const vec4 c = px_[size_t(y * N + x)] * 255.0f;
                t->SetPixel(x, N - 1 - y, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a));
            }
        t->Apply();
        return t;
    }

  private:
    std::array<vec4, size_t(N* N)> px_{};
};

void Paint(int number, Painter& p) {
    const vec2 mid(16.0f, 16.0f);
    switch (number) {
        case 1:  // the move stick, pushed four ways
            p.Ring(mid, 12.0f, 2.0f, kWhite);
            p.Disc(mid, 5.0f, kGrey);
            p.Arrow(mid + vec2(0, -6), mid + vec2(0, -14), kGold);
            p.Arrow(mid + vec2(0, 6), mid + vec2(0, 14), kGold);
            p.Arrow(mid + vec2(-6, 0), mid + vec2(-14, 0), kGold);
            p.Arrow(mid + vec2(6, 0), mid + vec2(14, 0), kGold);
            break;
        case 2:  // an eye that turns left and right
            p.Shape(kWhite, [](vec2 q) {
                const vec2 d = (q - vec2(16, 12)) / vec2(13, 7);
                return glm::dot(d, d) <= 1.0f;
            });
            p.Disc({16, 12}, 5.0f, {0.25f, 0.45f, 0.85f, 1.0f});
            p.Disc({16, 12}, 2.0f, kOutline);
            p.Arrow({12, 26}, {2, 26}, kGold);
            p.Arrow({20, 26}, {30, 26}, kGold);
            break;
        case 3:  // up and over a block
            p.Block(10, 18, 13);
            p.Arrow({16, 15}, {16, 2}, kGold);
            break;
        case 4:  // a tap swings the axe
            p.Icon("Axe", 0, 0, 1);
            p.Line({18, 4}, {26, 12}, 2.0f, kWhite);
            p.Tap({22, 18});
            break;
        case 5: {  // a pig
            p.Rect(4, 12, 22, 24, kOutline);
            p.Rect(5, 13, 21, 23, kPink);
            p.Rect(18, 8, 30, 20, kOutline);
            p.Rect(19, 9, 29, 19, kPink);
            p.Rect(26, 14, 31, 18, kOutline);
            p.Rect(27, 15, 30, 17, {0.85f, 0.48f, 0.55f, 1.0f});
            p.Set(22, 12, kOutline), p.Set(26, 12, kOutline);
            for (int x : {6, 10, 15, 19}) p.Rect(x, 25, x + 2, 29, kOutline);
            break;
        }
        case 6:  // the meat in the panel
            p.Slot(2, 2, 28, kGold);
            p.Icon("Meat", 8, 8, 1);
            break;
        case 7:  // a tap eats it
            p.Icon("Meat", 0, 2, 1);
            p.Tap({22, 18});
            break;
        case 8:  // the bare hand chosen in the panel
            p.Slot(2, 2, 28, kGold);
            p.Icon("hand", 8, 8, 1);
            break;
        case 9:  // a block taken away
            p.Block(3, 9, 18);
            p.Line({8, 14}, {14, 22}, 1.0f, kOutline);
            p.Line({14, 22}, {11, 26}, 1.0f, kOutline);
            p.Rect(19, 3, 30, 7, kRed);
            break;
        case 10:  // a block put down
            p.Block(3, 11, 18);
            p.Rect(19, 5, 30, 8, kGreen);
            p.Rect(23, 1, 26, 12, kGreen);
            break;
        case 11:  // the place button
            p.Disc(mid, 14.0f, kOutline);
            p.Disc(mid, 12.5f, {0.25f, 0.30f, 0.40f, 1.0f});
            p.Block(9, 11, 14);
            p.Tap({23, 19});
            break;
        case 12:  // the bed
            p.Icon("Bed", 0, 0, 2);
            break;
        case 13:  // the bed button, down in the panel
            p.Arrow({16, 1}, {16, 11}, kGold);
            p.Slot(4, 12, 24, kGold);
            p.Icon("Bed", 8, 16, 1);
            break;
        default:
            break;
    }
}

}  // namespace

const engine::Sprite& TrainingPictures::Picture(int number) {
    static const std::array<engine::Sprite, kCount + 1> pictures = [] {
        std::array<engine::Sprite, kCount + 1> made;
        for (int i = 1; i <= kCount; ++i) {
            Painter p;
            Paint(i, p);
            made[size_t(i)] = {"train" + std::to_string(i), p.Texture(), engine::Rect(0, 0, 1, 1)};
        }
        return made;
    }();
    return pictures[number >= 1 && number <= kCount ? size_t(number) : 0];
}

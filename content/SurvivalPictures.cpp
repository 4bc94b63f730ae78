#include "content/SurvivalPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace {

constexpr int kIcon = 16;
using Art = std::array<const char*, kIcon>;

// Palette of the icon art; '.' is transparent.
glm::vec4 Colour(char c) {
    switch (c) {
        case 'd':
            return {0.12f, 0.10f, 0.09f, 1.0f};  // outline
        case 'w':
            return {0.55f, 0.36f, 0.18f, 1.0f};  // wood
        case 'W':
            return {0.40f, 0.25f, 0.12f, 1.0f};  // dark wood
        case 's':
            return {0.78f, 0.80f, 0.84f, 1.0f};  // steel
        case 'S':
            return {0.52f, 0.55f, 0.60f, 1.0f};  // dark steel
        case 'r':
            return {0.72f, 0.16f, 0.14f, 1.0f};  // meat
        case 'R':
            return {0.50f, 0.09f, 0.08f, 1.0f};  // dark meat
        case 'b':
            return {0.95f, 0.92f, 0.84f, 1.0f};  // bone, linen
        case 'k':
            return {0.93f, 0.74f, 0.58f, 1.0f};  // skin
        case 'K':
            return {0.78f, 0.56f, 0.42f, 1.0f};  // skin shade
        case 'c':
            return {0.22f, 0.40f, 0.80f, 1.0f};  // blanket
        case 'y':
            return {1.00f, 0.85f, 0.25f, 1.0f};  // gold, sleep letters
        case 'g':
            return {0.30f, 0.80f, 0.35f, 1.0f};  // green cross
        default:
            return {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

const std::map<std::string, Art>& Arts() {
    static const std::map<std::string, Art> arts = {
        {"hand",
         {"................", "......dd.dd.....", ".....dkkdkkd....", ".....dkkdkkd.dd.",
          ".dd..dkkdkkddkkd", "dkkd.dkkdkkdkkkd", "dkkd.dkkdkkdkkd.", ".dkkddkkkkkkkkd.",
          ".dkkkkkkkkkkkkd.", "..dkkkkkkkkkkKd.", "..dkkkkkkkkkKKd.", "...dkkkkkkkkKd..",
          "...dKkkkkkkKKd..", "....dKKKKKKKd...", ".....dddddddd...", "................"}},
        {"Axe",
         {"................", ".......dddd.....", "......dssssd....", ".....dsssssdd...",
          ".....dssSSdwd...", "......dSSdwwd...", ".......ddwwd....", "........dwwd....",
          ".......dwwd.....", "......dwwd......", ".....dwwd.......", "....dwwd........",
          "...dwWd.........", "..dwWd..........", "..dWd...........", "...d............"}},
        {"Pick",
         {"................", "....ddddddd.....", "...dsssssssdd...", "..dsSSSSSSsssd..",
          ".dsd.ddwwdddSsd.", ".dd...dwwd...dsd", "......dwwd....dd", ".....dwwd.......",
          ".....dwwd.......", "....dwwd........", "....dwwd........", "...dwWd.........",
          "...dwWd.........", "..dWWd..........", "..dWd...........", "...d............"}},
        {"Sword",
         {"............ddd.", "...........dssd.", "..........dssd..", ".........dssd...",
          "........dssd....", ".......dssd.....", "......dssd......", ".....dssd.......",
          "..d.dssd........", "..dydsd.........", "...dyd..........", "..dwdyd.........",
          ".dwd..d.........", "dWd.............", "dd..............", "................"}},
        {"Lopata",
         {"...........ddd..", "..........dSSSd.", ".........dsssSSd", ".........dsssSSd",
          "..........dsssd.", "........dwdddd..", "........dwwd....", ".......dwwd.....",
          "......dwwd......", ".....dwwd.......", "....dwwd........", "...dwWd.........",
          "..dWWd..........", ".dWWWd..........", ".dWWd...........", "..dd............"}},
        {"Meat",
         {"................", "...........dd...", "..........dbbd..", "....ddddddbbbd..",
          "...drrrrrrdbd...", "..drrrrrrrrdd...", ".drrRrrrrrrrd...", ".drrrrrrrRrrd...",
          ".drRrrrrrrrrd...", ".drrrrrRrrrrd...", "..drrrrrrrrd....", "..dbdrrrrrdd....",
          ".dbbbdddddd.....", ".dbbd...........", "..dd............", "................"}},
        {"Bed",
         {"................", "................", "................", "dd..............",
          "dWd.............", "dWd.............", "dWdbbbddddddddd.", "dWdbbbdcccccccd.",
          "dWdbbbdcccccccdd", "dWddddddddddddWd", "dWwwwwwwwwwwwwWd", "dWWWWWWWWWWWWWWd",
          "dWddddddddddddWd", "dWd..........dWd", "ddd..........ddd", "................"}},
        {"Bed_sleep",
         {"..........yyyy..", "............y...", "...........y....", "dd........yyyy..",
          "dWd....yyy......", "dWd.....y.......", "dWdbbbdyyyddddd.", "dWdbbbdcccccccd.",
          "dWdbbbdcccccccdd", "dWddddddddddddWd", "dWwwwwwwwwwwwwWd", "dWWWWWWWWWWWWWWd",
          "dWddddddddddddWd", "dWd..........dWd", "ddd..........ddd", "................"}},
        {"Restore",
         {"................", "................", ".....dddddd.....", ".....dggggd.....",
          ".....dggggd.....", ".....dggggd.....", ".ddddddggggdddd.", ".dggggggggggggd.",
          ".dggggggggggggd.", ".ddddddggggdddd.", ".....dggggd.....", ".....dggggd.....",
          ".....dggggd.....", ".....dddddd.....", "................", "................"}},
    };
    return arts;
}

std::shared_ptr<engine::Texture> Paint(const Art& art) {
    auto t = std::make_shared<engine::Texture>(kIcon, kIcon);
    for (int row = 0; row < kIcon; ++row)
        for (int x = 0; x < kIcon; ++x) {
            const glm::vec4 c = Colour(art[row][x]);
            // Texture rows run upwards; the art is written top row first.
            t->SetPixel(x, kIcon - 1 - row, static_cast<uint8_t>(c.r * 255.0f),
                        static_cast<uint8_t>(c.g * 255.0f), static_cast<uint8_t>(c.b * 255.0f),
                        static_cast<uint8_t>(c.a * 255.0f));
        }
    t->Apply();
    return t;
}

}  // namespace

const engine::Sprite& SurvivalPictures::BloodVignette() {
    static const engine::Sprite sprite = [] {
        constexpr int kSize = 128;
        auto t = std::make_shared<engine::Texture>(kSize, kSize);
        t->pointFilter = false;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(kSize) * 2.0f - 1.0f;
                // Clear inside an ellipse, thickening towards the corners.
                const float d = std::clamp((glm::length(p) - 0.45f) / 0.75f, 0.0f, 1.0f);
                const float a = std::pow(d, 1.3f);
                t->SetPixel(x, y, 200, 10, 12, static_cast<uint8_t>(a * 255.0f));
            }
        t->Apply();
        return engine::Sprite{"blood", t, engine::Rect(0, 0, 1, 1)};
    }();
    return sprite;
}

const engine::Sprite& SurvivalPictures::Icon(const std::string& name) {
    static std::map<std::string, engine::Sprite> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    const auto& arts = Arts();
    auto art = arts.find(name);
    engine::Sprite sprite{name, nullptr, engine::Rect(0, 0, 1, 1)};
    if (art != arts.end()) sprite.texture = Paint(art->second);
    return made.emplace(name, std::move(sprite)).first->second;
}

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/window/WindowedApp.h"
#include "timeofday/ToD_Base.h"

using engine::Engine;

namespace {

constexpr int kWidth = 320, kHeight = 180;
const glm::vec3 kLamp{0, 1, 8};

// Light levels as the block world stores them in vertex colours: block light in r, g, b,
// sunlight in a, each level / 15.
glm::vec4 LightAt(const glm::vec3& cell) {
    const float d =
        std::abs(cell.x - kLamp.x) + std::abs(cell.y - kLamp.y) + std::abs(cell.z - kLamp.z);
    const float block = std::max(1.0f, 15.0f - d) / 15.0f;
    return {block, block, block, 1.0f};
}

struct MeshData {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> c;
    std::vector<int32_t> tris;

    // One face of the cell `cell` towards `normal`, clockwise seen from outside.
    void Face(const glm::vec3& cell, const glm::vec3& normal, const glm::vec4& light) {
        const glm::vec3 up = std::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 right = glm::cross(up, -normal);
        const glm::vec3 centre = cell + normal * 0.5f;
        const int base = int(v.size());
        const glm::vec3 corners[4] = {
            centre - right * 0.5f + up * 0.5f, centre + right * 0.5f + up * 0.5f,
            centre + right * 0.5f - up * 0.5f, centre - right * 0.5f - up * 0.5f};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            v.push_back(corners[i]);
            n.push_back(normal);
            uv.push_back(uvs[i]);
            c.push_back(light);
        }
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + i);
    }
    std::shared_ptr<engine::Mesh> Build() const {
        auto m = std::make_shared<engine::Mesh>();
        m->SetVertices(v);
        m->SetNormals(n);
        m->SetUVs(uv);
        m->SetColors(c);
        m->SetSubMeshCount(1);
        m->SetTriangles(tris, 0);
        return m;
    }
};

std::shared_ptr<engine::Texture> Speckled(uint8_t r, uint8_t g, uint8_t b) {
    auto t = std::make_shared<engine::Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int k = ((x * 7 + y * 13) % 5) * 6;
            t->SetPixel(x, y, uint8_t(std::max(0, r - k)), uint8_t(std::max(0, g - k)),
                        uint8_t(std::max(0, b - k)));
        }
    t->Apply();
    return t;
}

// A patch of grass with a few stone blocks and a glowing lamp block, lit by a sun and a moon
// turned by the game clock, seen from a little above.
struct DayNightScene {
    Engine engine{
        Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-daynight-test.settings"}};
    std::unique_ptr<engine::WindowedApp> app;
    ToD_Base* clock = nullptr;
    engine::Camera* camera = nullptr;
    std::string error;

    explicit DayNightScene(float hour) {
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        o.mute = true;
        app = engine::WindowedApp::Create(engine, o, error);
        if (!app) return;
        engine::RenderSettings::Reset();
        engine::RenderSettings::fogDensity = 0.01f;

        MeshData grass, stone, lamp;
        for (int x = -20; x < 20; ++x)
            for (int z = -6; z < 40; ++z) grass.Face({x, 0, z}, {0, 1, 0}, LightAt({x, 1, z}));
        for (glm::vec3 cell :
             {glm::vec3(-3, 1, 6), glm::vec3(4, 1, 10), glm::vec3(4, 2, 10), glm::vec3(-6, 1, 14)})
            for (glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
                stone.Face(cell, n, LightAt(cell + n));
        for (glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                            glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
            lamp.Face(kLamp, n, glm::vec4(1.0f));
        auto add = [&](const MeshData& d, std::shared_ptr<engine::Texture> tex) {
            auto* o = engine.scene().Create("chunk");
            o->AddComponent<engine::MeshFilter>()->sharedMesh = d.Build();
            auto mat = std::make_shared<engine::Material>("Chunk");
            mat->mainTexture = std::move(tex);
            o->AddComponent<engine::MeshRenderer>()->materials = {mat};
        };
        add(grass, Speckled(90, 170, 60));
        add(stone, Speckled(140, 140, 140));
        add(lamp, Speckled(255, 230, 150));

        auto* sun = engine.scene().Create("Sun")->AddComponent<engine::Light>();
        sun->color = {1.0f, 0.96f, 0.88f, 1.0f};
        sun->skyDiscSize = 3.0f;
        auto* moon = engine.scene().Create("Moon")->AddComponent<engine::Light>();
        moon->color = {0.55f, 0.6f, 0.8f, 1.0f};
        moon->intensity = 0.35f;
        moon->skyDiscSize = 2.0f;
        clock = engine.scene().Create("Time of day")->AddComponent<ToD_Base>();
        clock->lSun = sun->handle<engine::Light>();
        clock->lMoon = moon->handle<engine::Light>();
        clock->_fTimeMultiplier = 0.0f;
        clock->_iStartHour = int(hour);

        camera = engine.scene().Create("camera")->AddComponent<engine::Camera>();
        camera->transform().localPosition = {0, 5, -6};
        camera->transform().localRotation = engine::LookRotation(glm::vec3(0, -2.2f, 14));
        // The clock starts at its whole start hour; set the exact hour after its first frame.
        app->Frame(1 / 60.0f, false);
        clock->_fCurrentTimeOfDay = hour / 24.0f;
    }

    // Draws one frame and returns its pixels (rows from the top), saving them as a PNG.
    std::vector<uint8_t> Shoot(const std::string& name) {
        app->Frame(1 / 60.0f, false);
        app->Frame(1 / 60.0f, false);
        const auto dir = std::filesystem::temp_directory_path() / "blockisle-render";
        std::filesystem::create_directories(dir);
        std::string e;
        app->SaveScreenshot((dir / (name + ".png")).string(), e);
        int w = 0, h = 0;
        return app->ReadPixels(w, h);
    }

    glm::ivec2 PixelOf(const glm::vec3& world) const {
        const glm::vec4 clip = camera->ProjectionMatrix(float(kWidth) / kHeight) *
                               camera->ViewMatrix() * glm::vec4(world, 1);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        return {int((ndc.x * 0.5f + 0.5f) * kWidth), int((0.5f - ndc.y * 0.5f) * kHeight)};
    }
};

glm::vec3 At(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[(size_t(y) * kWidth + size_t(x)) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

float MeanLuma(const std::vector<uint8_t>& px, int y0, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < kWidth; ++x)
            sum += glm::dot(At(px, x, y), glm::vec3(0.299f, 0.587f, 0.114f));
    return float(sum / double((y1 - y0) * kWidth));
}

TEST(DayNightRender, NoonShowsSkyAboveTerrainAndNightDarkensAllButTheLamp) {
    DayNightScene noon(12.0f);
    if (!noon.app) GTEST_SKIP() << "no off-screen OpenGL context: " << noon.error;
    const auto day = noon.Shoot("noon");
    // Top rows: a blue sky. Bottom rows: lit green terrain, not sky.
    for (int x = 0; x < kWidth; x += 40) {
        const glm::vec3 sky = At(day, x, 2);
        EXPECT_GT(sky.b, sky.r + 0.15f) << "sky at column " << x;
        EXPECT_GT(sky.b, 0.6f);
        const glm::vec3 ground = At(day, x, kHeight - 3);
        EXPECT_GT(ground.g, ground.b + 0.1f) << "terrain at column " << x;
        EXPECT_GT(ground.g, 0.35f);
    }

    DayNightScene sunset(17.5f);
    sunset.Shoot("sunset");
    DayNightScene midnight(0.0f);
    const auto night = midnight.Shoot("night");

    // The world is much darker at night, but the lamp's surroundings keep their light.
    EXPECT_LT(MeanLuma(night, kHeight / 2, kHeight), 0.4f * MeanLuma(day, kHeight / 2, kHeight));
    EXPECT_LT(MeanLuma(night, 0, 10), 0.3f * MeanLuma(day, 0, 10));
    // The grass cell in front of the lamp, one level below its light.
    const glm::ivec2 nearLamp = noon.PixelOf(kLamp + glm::vec3(0.0f, -0.5f, -0.8f));
    ASSERT_TRUE(nearLamp.x > 0 && nearLamp.x < kWidth && nearLamp.y > 0 && nearLamp.y < kHeight);
    const float lampDay = glm::dot(At(day, nearLamp.x, nearLamp.y), glm::vec3(1.0f / 3));
    const float lampNight = glm::dot(At(night, nearLamp.x, nearLamp.y), glm::vec3(1.0f / 3));
    // Fog between the camera and the lamp darkens with the night, so the lamp's ground keeps a
    // little less than its own light loss.
    EXPECT_GT(lampNight, 0.55f * lampDay);
    const glm::ivec2 far = noon.PixelOf(glm::vec3(-14, 0.5f, 20));
    const float farNight = glm::dot(At(night, far.x, far.y), glm::vec3(1.0f / 3));
    EXPECT_LT(farNight, 0.3f * glm::dot(At(day, far.x, far.y), glm::vec3(1.0f / 3)));
    EXPECT_GT(lampNight, 2.0f * farNight);
}

}  // namespace

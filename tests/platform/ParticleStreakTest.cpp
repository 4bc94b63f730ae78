#include <gtest/gtest.h>

#include <memory>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/window/WindowedApp.h"

namespace {

// One white particle falling at 10 units a second, 5 units in front of the camera, against the
// night sky; returns how many pixels it lights in the picture's middle column and row.
struct Lit {
    int column = 0, row = 0;
};

std::optional<Lit> DrawFallingParticle(float stretch, std::string& error) {
    engine::Engine engine{
        engine::Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-streak-test.settings"}};
    engine::WindowOptions options;
    options.width = options.height = 64;
    options.offscreen = true;
    options.mute = true;
    auto app = engine::WindowedApp::Create(engine, options, error);
    if (!app) return std::nullopt;
    engine::RenderSettings::Reset();
    engine::RenderSettings::fog = false;
    engine.scene().Create("camera")->AddComponent<engine::Camera>();
    engine::GameObject* o = engine.scene().Create("drop");
    o->transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->SetEmission(false);
    ps->shapeSize = glm::vec3(0.0f);
    ps->spread = 0.0f;
    ps->direction = {0.0f, -1.0f, 0.0f};
    ps->startSpeed = 10.0f;
    ps->startLifetime = 100.0f;
    ps->startColor = glm::vec4(1.0f);
    ps->startSize = 0.5f;  // a point about 5 pixels across
    ps->stretch = stretch;
    ps->Emit(1);
    app->Frame(1 / 60.0f, false);
    int w = 0, h = 0;
    const auto px = app->ReadPixels(w, h);
    auto lit = [&](int x, int y) { return px[(size_t(y) * w + x) * 4 + 1] > 30; };
    Lit out;
    for (int i = 0; i < 64; ++i) {
        out.column += lit(w / 2, i) || lit(w / 2 - 1, i);
        out.row += lit(i, h / 2);
    }
    engine::RenderSettings::Reset();
    return out;
}

TEST(Renderer, StretchedParticlesAreStreaksAlongTheirFall) {
    std::string error;
    const auto streak = DrawFallingParticle(0.1f, error);  // a streak 1 unit long
    if (!streak) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    EXPECT_GE(streak->column, 10);
    EXPECT_LE(streak->row, 2);
    const auto point = DrawFallingParticle(0.0f, error);
    ASSERT_TRUE(point);
    EXPECT_LE(point->column, 7);
    EXPECT_GE(point->column, 3);
}

}  // namespace

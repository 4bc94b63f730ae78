#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <SDL2/SDL_events.h>

#include "options/Options.h"
#include "options/OptionsEffects.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/sdl/AudioDevice.h"
#include "platform/gui/GUI.h"
#include "platform/input/sdl/GameControllerInput.h"
#include "platform/input/sdl/KeyboardMouseInput.h"
#include "platform/input/sdl/TouchControls.h"
#include "platform/render/WorldResolution.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"

namespace {

using engine::AudioDevice;

enum class Source { Mouse, Touch, Controller };

struct EffectsFixture : ::testing::Test {
    void SetUp() override {
        mouse = std::make_shared<engine::KeyboardMouseInput>();
        touch = std::make_shared<engine::TouchControls>(1280.0f, 720.0f);
        pad = std::make_shared<engine::GameControllerInput>();
        pad->clock = [this] { return now; };
        e.input().AddSource(mouse);
        e.input().AddSource(touch);
        e.input().AddSource(pad);
    }
    void TearDown() override { OptionsEffects::Apply(Options(), e); }  // engine statics back

    void PadLook(float x, float y) {
        for (const auto& [axis, value] :
             {std::pair{SDL_CONTROLLER_AXIS_RIGHTX, x}, std::pair{SDL_CONTROLLER_AXIS_RIGHTY, y}}) {
            SDL_Event m{};
            m.type = SDL_CONTROLLERAXISMOTION;
            m.caxis.axis = static_cast<Uint8>(axis);
            m.caxis.value = static_cast<Sint16>(value * 32767);
            pad->HandleEvent(m);
        }
    }

    // The look axes one frame of this input gives with these options.
    glm::vec2 Look(const Options& o, Source from) {
        OptionsEffects::Apply(o, e);
        if (from == Source::Touch) {
            SDL_Event f{};
            f.tfinger.fingerId = 7;
            f.type = SDL_FINGERDOWN;
            f.tfinger.x = 0.8f;
            f.tfinger.y = 0.5f;
            touch->HandleEvent(f);
            f.type = SDL_FINGERMOTION;
            f.tfinger.x = 0.85f;
            f.tfinger.y = 0.45f;
            touch->HandleEvent(f);
            f.type = SDL_FINGERUP;
            touch->HandleEvent(f);
        } else if (from == Source::Mouse) {
            SDL_Event m{};
            m.type = SDL_MOUSEMOTION;
            m.motion.xrel = 40;
            m.motion.yrel = -30;
            mouse->HandleEvent(m);
        } else {
            PadLook(0.8f, -0.6f);  // right and up
        }
        now += 0.05;
        e.input().BeginFrame(frame++);
        PadLook(0, 0);
        return {e.input().GetAxis("Mouse X"), e.input().GetAxis("Mouse Y")};
    }

    engine::Engine e{{.seed = 1, .settingsPath = "/dev/null"}};
    std::shared_ptr<engine::KeyboardMouseInput> mouse;
    std::shared_ptr<engine::TouchControls> touch;
    std::shared_ptr<engine::GameControllerInput> pad;
    double now = 0;
    long frame = 0;
};

TEST_F(EffectsFixture, SensitivityScalesEachSourceApartAndInvertFlipsTheVertical) {
    const Options::Key keys[] = {Options::kSensitivityMouse, Options::kSensitivityTouch,
                                 Options::kSensitivityController};
    for (const Source from : {Source::Mouse, Source::Touch, Source::Controller}) {
        SCOPED_TRACE(static_cast<int>(from));
        const Options::Key own = keys[static_cast<int>(from)];
        Options o;
        const glm::vec2 designed = Look(o, from);
        ASSERT_GT(designed.x, 0.0f);
        ASSERT_GT(designed.y, 0.0f);
        o.Set(own, 4);
        const glm::vec2 four = Look(o, from);
        o.Set(own, 2);
        const glm::vec2 two = Look(o, from);
        EXPECT_FLOAT_EQ(two.x, four.x / 2);
        EXPECT_FLOAT_EQ(two.y, four.y / 2);
        // The default turns exactly as the source does on its own.
        EXPECT_FLOAT_EQ(designed.x, four.x * 5 / 4);
        for (const Options::Key other : keys)  // the other sources' settings leave this one alone
            if (other != own) o.Set(other, 20);
        EXPECT_FLOAT_EQ(Look(o, from).x, two.x);
        o.Set(Options::kInvertLook, 1);
        const glm::vec2 inverted = Look(o, from);
        EXPECT_FLOAT_EQ(inverted.x, two.x);
        EXPECT_FLOAT_EQ(inverted.y, -two.y);
    }
}

TEST_F(EffectsFixture, VolumesScaleTheirGroupsAndZeroMixesSilence) {
    const auto clip = engine::AudioClip::FromSamples("tone", std::vector<float>(4096, 0.5f));
    auto mixPeak = [&](const Options& o, AudioDevice::Group group) {
        OptionsEffects::Apply(o, e);
        auto v = std::make_shared<AudioDevice::Voice>();
        v->clip = clip;
        v->group = group;
        std::vector<std::shared_ptr<AudioDevice::Voice>> voices{v};
        std::vector<float> out(2 * 512, 0.0f);
        AudioDevice::Mix(voices, out.data(), 512, 44100);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::abs(s));
        return peak;
    };
    Options o;
    EXPECT_FLOAT_EQ(mixPeak(o, AudioDevice::kEffects), 0.5f);
    EXPECT_FLOAT_EQ(mixPeak(o, AudioDevice::kAmbient), 0.5f);
    o.Set(Options::kVolumeAmbient, 0);
    EXPECT_EQ(mixPeak(o, AudioDevice::kAmbient), 0.0f);
    EXPECT_FLOAT_EQ(mixPeak(o, AudioDevice::kEffects), 0.5f);
    o.Set(Options::kVolumeEffects, 0.5);
    EXPECT_FLOAT_EQ(mixPeak(o, AudioDevice::kEffects), 0.25f);
    o.ResetToDefaults();
    o.Set(Options::kVolumeMaster, 0);
    EXPECT_EQ(mixPeak(o, AudioDevice::kEffects), 0.0f);
    EXPECT_EQ(mixPeak(o, AudioDevice::kAmbient), 0.0f);
}

TEST_F(EffectsFixture, TouchControlsGrowAndFadeByTheirMultipliers) {
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.x = 0.8f;
    f.tfinger.y = 0.2f;
    touch->HandleEvent(f);  // shows the controls
    const auto before = touch->Widgets();
    const float alpha = touch->alpha();
    Options o;
    o.Set(Options::kTouchSize, 1.3);  // still clear of each other: grown further, they would meet
    o.Set(Options::kTouchOpacity, 0.5);
    OptionsEffects::Apply(o, e);
    const auto after = touch->Widgets();
    ASSERT_EQ(after.size(), before.size());
    // Controls held at the smallest touch target grow less; the move stick, the largest, is
    // above it and grows by the whole multiplier.
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_GT(after[i].radius, before[i].radius);
        EXPECT_LE(after[i].radius, before[i].radius * 1.3f + 1e-3f);
        EXPECT_EQ(after[i].centre, before[i].centre);
    }
    EXPECT_FLOAT_EQ(after[0].radius, before[0].radius * 1.3f);
    EXPECT_FLOAT_EQ(touch->alpha(), alpha * 0.5f);
    o.Set(Options::kTouchOpacity, 2);
    OptionsEffects::Apply(o, e);
    EXPECT_LE(touch->alpha(), 1.0f);
}

TEST_F(EffectsFixture, ViewAndFrameRateReadoutFollowTheOptionsEveryFrame) {
    Options::Current().ResetToDefaults();
    e.scene().Create("Main Camera")->AddComponent<engine::Camera>()->gameObject().tag =
        "MainCamera";
    OptionsEffects::Install(e);
    e.Step(1 / 60.f);
    engine::Camera* camera = engine::Camera::main(e.scene());
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

    Options::Current().Set(Options::kFov, 90);
    Options::Current().Set(Options::kShowFps, 1);
    std::string error;
    ASSERT_TRUE(Options::Current().ApplyOverride("render_scale=0.5", error)) << error;
    auto readout = [] {
        for (const auto& c : engine::GUI::drawList().commands())
            if (c.kind == engine::GUIDrawCommand::Kind::Text &&
                c.text.find("fps") != std::string::npos)
                return c.text;
        return std::string();
    };
    for (int i = 0; i < 40; ++i) e.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(engine::WorldResolution::scale, 0.5f) << "the world drawn at half size";
    EXPECT_EQ(readout(), "60 fps");
    Options::Current().Set(Options::kShowFps, 0);
    e.Step(1 / 60.f);
    EXPECT_EQ(readout(), "");
    Options::Current().ResetToDefaults();
}

}  // namespace

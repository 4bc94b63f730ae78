#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl/AudioClipLoader.h"
#include "platform/audio/sdl/AudioDevice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Engine.h"
#include "tests/support/TestEngine.h"

using engine::Engine;

namespace {

TEST(AudioSource, PlaysThroughToTheEndWithoutADevice) {
    ASSERT_FALSE(engine::AudioDevice::Open(/*mute=*/true));
    Engine engine{TestEngineOptions()};
    auto clip =
        engine::AudioClip::FromSamples("beep", std::vector<float>(22050, 0.25f));  // half a second
    auto* once = engine.scene().Create("once")->AddComponent<engine::AudioSource>();
    once->clip = clip;
    auto* looping = engine.scene().Create("rain")->AddComponent<engine::AudioSource>();
    looping->clip = clip;
    looping->loop = true;
    looping->playOnAwake = true;
    once->Play();
    engine.Run(15);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 0.25f, 0.02f);
    engine.Run(30);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    looping->SetEnabled(false);
    EXPECT_FALSE(looping->isPlaying());
}

// With SDL's dummy driver a device opens and its mixing thread plays voices to their end.
TEST(AudioSource, MixerPlaysVoicesOnTheAudioThread) {
    if (!engine::AudioDevice::Open(/*mute=*/false))
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    Engine engine{TestEngineOptions()};
    auto* source = engine.scene().Create("thunder")->AddComponent<engine::AudioSource>();
    std::vector<float> stereo(2 * 2205);  // a tenth of a second
    for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = (i % 2) ? -0.5f : 0.5f;
    source->clip = engine::AudioClip::FromSamples("thunder", stereo, 2, 22050);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 200 && source->isPlaying(); ++i) {
        engine.Step(1 / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source->isPlaying());
    engine::AudioDevice::Close();
    EXPECT_FALSE(engine::AudioDevice::isOpen());
}

TEST(AudioClip, ReadsWavFilesAndRefusesOthers) {
    // 8 frames of 16-bit stereo at 22050 Hz.
    const auto path = std::filesystem::temp_directory_path() /
                      ("blockisle-test-" + std::to_string(::getpid()) + ".wav");
    {
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + 32);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(22050);
        u32(22050 * 4);
        u16(4);
        u16(16);
        out.write("data", 4);
        u32(32);
        for (int i = 0; i < 8; ++i) {
            u16(uint16_t(16384));
            u16(uint16_t(-16384));
        }
    }
    std::string error;
    auto clip = engine::AudioClipLoader::Load(path.string(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    ASSERT_EQ(clip->frameCount(), 8);
    EXPECT_NEAR(clip->samples[0], 0.5f, 1e-3);
    EXPECT_NEAR(clip->samples[1], -0.5f, 1e-3);
    std::filesystem::remove(path);

    EXPECT_FALSE(engine::AudioClipLoader::Load("/nonexistent/thunder.ogg", error));
    EXPECT_NE(error.find("thunder.ogg"), std::string::npos);
    EXPECT_FALSE(engine::AudioClipLoader::Load("notes.txt", error));
}

TEST(ParticleSystem, EmitsWhileOnAndLetsTheLivingFinishWhenOff) {
    Engine engine{TestEngineOptions()};
    auto* o = engine.scene().Create("rain");
    o->transform().localPosition = {0, 20, 0};
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->rateOverTime = 60;
    ps->startLifetime = 1.0f;
    ps->direction = {0, -1, 0};
    ps->startSpeed = 5;
    ps->shapeSize = {10, 0, 10};
    engine.Run(30);
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    for (const auto& p : ps->particles()) {
        EXPECT_LE(std::abs(p.position.x), 5.5f);
        EXPECT_LT(p.position.y, 20.0f + 1e-3f);
    }
    ps->SetEmission(false);
    engine.Run(45);  // the older half has lived its second
    EXPECT_NEAR(ps->particleCount(), 15, 3);
    engine.Run(20);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace

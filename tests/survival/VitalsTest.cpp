#include <gtest/gtest.h>

#include "options/Options.h"

#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "survival/HPUSTGOLOD.h"

namespace {

using V = HPUSTGOLOD;

struct Vitals {
    float health, fatigue, hunger;
};
void Set(Vitals v) {
    V::HP_PLAYER = v.health;
    V::USTALOST_PLAYER = v.fatigue;
    V::GOLOD_PLAYER = v.hunger;
    V::blood_screen = false;
}

TEST(Vitals, OneTickFollowsHealthThenFatigueThenHunger) {
    struct Case {
        Vitals before, after;
        bool hurt;
    };
    const Case cases[] = {
        {{85, 100, 100}, {95, 96, 98.6f}, false},    // regeneration
        {{95, 100, 100}, {100, 97, 98.7f}, false},   // capped at 100, never 105
        {{90, 100, 100}, {100, 97, 98.7f}, false},   // 90 counts as near full
        {{100, 100, 100}, {100, 97, 98.7f}, false},  // 1 + 0.1 x 3 from full hunger
        {{100, 80, 29.9f}, {90, 75, 26.4f}, true},   // starving hurts, flags the flash
        {{50, 100, 50}, {60, 89, 47.9f}, false},     // fatigue from the new health: 3 + 0.2 x 40
        {{50, 100, 20}, {40, 85, 17.5f}, true},      // and with hunger below 30: 3 + 0.2 x 60
        {{100, 2, 100}, {100, -1, 88.9f}, false},    // fatigue may dip below 0 until the clamp
        {{100, 0, 40}, {100, 0, 29}, false},         // fatigue 0 is not lowered further
    };
    for (const Case& c : cases) {
        Set(c.before);
        V::Tick();
        SCOPED_TRACE(testing::Message()
                     << c.before.health << " " << c.before.fatigue << " " << c.before.hunger);
        EXPECT_FLOAT_EQ(V::HP_PLAYER, c.after.health);
        EXPECT_NEAR(V::USTALOST_PLAYER, c.after.fatigue, 1e-4);
        EXPECT_NEAR(V::GOLOD_PLAYER, c.after.hunger, 1e-4);
        EXPECT_EQ(V::blood_screen, c.hurt);
    }
}

// A scene holding the vitals with their three bars, the overlay and the game-over screen.
struct VitalsScene {
    engine::Engine engine{engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"}};
    HPUSTGOLOD* vitals = nullptr;
    engine::RectTransform* bars[3] = {};
    engine::Image* overlay = nullptr;
    engine::GameObject* gameOver = nullptr;

    VitalsScene() {
        engine.RegisterScene("Game", [this](engine::Scene& s) {
            engine::GameObject* o = s.Create("Vitals");
            vitals = o->AddComponent<HPUSTGOLOD>();
            for (auto*& bar : bars) bar = s.Create("Bar")->AddComponent<engine::RectTransform>();
            vitals->HPBAR = bars[0]->handle<engine::RectTransform>();
            vitals->USTALOSTBAR = bars[1]->handle<engine::RectTransform>();
            vitals->GOLODBAR = bars[2]->handle<engine::RectTransform>();
            engine::GameObject* blood = s.Create("Blood");
            overlay = blood->AddComponent<engine::Image>();
            vitals->blood_screen_go = blood->handle();
            gameOver = s.Create("GameOver");
            gameOver->SetActive(false);
            vitals->gameovercanvas = gameOver->handle();
        });
        Set({3, 3, 3});  // whatever an earlier scene left
        engine.LoadSceneNow("Game");
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
};

TEST(Vitals, StartFillsTheVitalsAndAStillPlayerFollowsTheTick) {
    VitalsScene s;
    s.Run(1);
    EXPECT_EQ(V::HP_PLAYER, 100.0f);
    EXPECT_EQ(V::USTALOST_PLAYER, 100.0f);
    EXPECT_EQ(V::GOLOD_PLAYER, 100.0f);
    for (auto* bar : s.bars) EXPECT_EQ(bar->sizeDelta, glm::vec2(300, 20));

    // 1,800 frames are 30 s: ticks at 8, 16 and 24 s, each taking 3 fatigue, and hunger
    // 1.3, 1.6 and 1.9.
    s.Run(1799);
    EXPECT_EQ(V::HP_PLAYER, 100.0f);
    EXPECT_NEAR(V::USTALOST_PLAYER, 91.0f, 1e-3);
    EXPECT_NEAR(V::GOLOD_PLAYER, 95.2f, 1e-3);
    EXPECT_FLOAT_EQ(s.bars[2]->sizeDelta.x, V::GOLOD_PLAYER * 3);
    EXPECT_NEAR(s.vitals->time_golod, 2.0f, 0.02f);
}

TEST(Vitals, AHurtFlashesTheOverlayForAFifthOfASecond) {
    VitalsScene s;
    s.Run(60);
    // Never hurt: the overlay keeps its start colour.
    EXPECT_EQ(s.overlay->color, glm::vec4(0.721f, 0.721f, 0.721f, 0.0f));
    V::blood_screen = true;
    s.Run(1);
    EXPECT_FALSE(V::blood_screen);
    EXPECT_EQ(s.overlay->color, glm::vec4(0.721f, 0.721f, 0.721f, 0.328f));
    s.Run(11);  // 0.2 s less one frame's rounding
    EXPECT_EQ(s.overlay->color.a, 0.328f);
    s.Run(2);
    EXPECT_EQ(s.overlay->color.a, 0.0f);
}

TEST(Vitals, WithFlashesReducedAHurtOnlyTingesTheOverlay) {
    Options::Current().Set(Options::kReduceFlashes, 1);
    VitalsScene s;
    s.Run(1);
    V::blood_screen = true;
    s.Run(1);
    EXPECT_EQ(s.overlay->color.a, HPUSTGOLOD::kReducedBloodAlpha);
    EXPECT_LT(HPUSTGOLOD::kReducedBloodAlpha, HPUSTGOLOD::kBloodAlpha / 2);
    s.Run(13);
    EXPECT_EQ(s.overlay->color.a, 0.0f);
    Options::Current().ResetToDefaults();
}

TEST(Vitals, AtZeroHealthTheGameFreezesOnTheGameOverScreen) {
    VitalsScene s;
    s.Run(1);
    V::USTALOST_PLAYER = -5;
    V::HP_PLAYER = -10;  // two hits at 0
    s.Run(1);
    EXPECT_EQ(V::USTALOST_PLAYER, 0.0f);
    EXPECT_TRUE(s.gameOver->activeSelf());
    EXPECT_EQ(s.engine.time().timeScale, 0.0f);
    // Whatever else sets the time going again, death holds it at 0; nothing regenerates.
    s.engine.SetTimeScale(1.0f);
    s.Run(1);
    EXPECT_EQ(s.engine.time().timeScale, 0.0f);
    s.Run(60 * 20);
    EXPECT_EQ(V::HP_PLAYER, -10.0f);
    EXPECT_EQ(s.bars[0]->sizeDelta.x, 0.0f);
}

}  // namespace

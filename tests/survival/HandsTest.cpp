#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SurvivalWorld.h"
#include "platform/core/Screen.h"
#include "platform/scene/Animator.h"
#include "platform/scene/TriggerVolume.h"
#include "survival/HandsFraming.h"
#include "survival/RAyCast.h"

namespace {

engine::TriggerVolume* AxeVolume(SurvivalWorld& w) {
    return w.hands->axe_wep->GetComponent<engine::TriggerVolume>();
}

TEST(Hands, ATapWithEmptyHandsEditsTheWorldAndAWeaponSwingsInstead) {
    SurvivalWorld w;
    w.Look(0, 45);  // the floor at z 1.6
    w.Click(0);
    EXPECT_FALSE(PlayerCOntr::attack);
    EXPECT_FALSE(AxeVolume(w)->enabled());
    EXPECT_EQ(w.builder->removedCount(), 1);

    w.hands->name_weapon = "Axe";
    w.Step();
    EXPECT_TRUE(w.hands->axe_wep->activeSelf());
    EXPECT_FALSE(w.hands->sword_wep->activeSelf());
    w.Click(0);
    EXPECT_EQ(w.builder->removedCount(), 1);  // weapons do not edit
    EXPECT_TRUE(PlayerCOntr::attack);
    EXPECT_TRUE(AxeVolume(w)->enabled());
    EXPECT_EQ(w.hands->anim->currentState(), "Attack");
    w.Step(34);  // 0.6 s after the tap
    EXPECT_TRUE(PlayerCOntr::attack);
    w.Step(6);  // past 0.66 s
    EXPECT_FALSE(PlayerCOntr::attack);
    EXPECT_EQ(w.hands->time_attack_anim, PlayerCOntr::kIdleApplied);
    w.Step();
    EXPECT_FALSE(AxeVolume(w)->enabled());
    EXPECT_EQ(w.hands->anim->currentState(), "Idle");
}

TEST(Hands, MeatIsEatenOneAndAHalfSecondsAfterTheTap) {
    struct Case {
        float hunger, after;
    };
    for (const Case c : {Case{59, 99}, Case{60, 100}, Case{10, 50}}) {
        SurvivalWorld w;
        InvOpenClose::meat_count = 1;
        w.panel->Meat_Button();
        HPUSTGOLOD::GOLOD_PLAYER = c.hunger;
        w.Step();
        EXPECT_TRUE(w.hands->meat_wep->activeSelf());
        w.Click(0);
        EXPECT_EQ(w.hands->anim->currentState(), "MeatHealth");
        EXPECT_FALSE(PlayerCOntr::attack);  // meat is not a weapon
        w.Step(84);                         // 1.43 s after the tap
        EXPECT_EQ(HPUSTGOLOD::GOLOD_PLAYER, c.hunger);
        w.Step(6);
        EXPECT_FLOAT_EQ(HPUSTGOLOD::GOLOD_PLAYER, c.after) << c.hunger;
        EXPECT_EQ(InvOpenClose::meat_count, 0);
        EXPECT_EQ(w.hands->name_weapon, "no");  // the last piece: the hands are empty
        w.Step();
        EXPECT_FALSE(w.hands->meat_wep->activeSelf());
    }
}

TEST(Hands, TheDropperWaitsForTenSecondsOfGroundThenDropsOnIt) {
    SurvivalWorld w;
    engine::GameObject* dropper = w.engine.scene().Create("Dropper");
    dropper->transform().SetPosition({20, 40, 20});  // over nothing
    dropper->transform().localRotation = engine::EulerToQuat({90, 0, 0});
    auto* drop = dropper->AddComponent<RAyCast>();
    drop->pokemon = w.prefabs.meat;
    w.Step(60 * 15);
    EXPECT_EQ(w.engine.scene().Find("Meat pick-up"), nullptr);
    EXPECT_FLOAT_EQ(drop->timve_go, RAyCast::kGroundSeconds);

    dropper->transform().SetPosition({3, 40, 4});  // over the floor
    w.Step(60 * 10 - 5);
    EXPECT_EQ(w.engine.scene().Find("Meat pick-up"), nullptr);
    w.Step(10);
    engine::GameObject* meat = w.engine.scene().Find("Meat pick-up");
    ASSERT_NE(meat, nullptr);
    // On the floor: the cell above it, less half a cell.
    EXPECT_EQ(meat->transform().position(), glm::vec3(3, 0.5f, 4));
    EXPECT_EQ(w.engine.scene().Find("Dropper"), nullptr);
}

}  // namespace

namespace {

// What the set-up puts on screen, at a desktop size and a portrait phone's.
TEST(SurvivalHud, BarsAndPanelFitTheScreenAHurtFlashesTheVignetteDeathShowsGameOver) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(390, 844)}) {
        engine::Screen::SetSize(size.x, size.y);
        SurvivalWorld w;
        HPUSTGOLOD::blood_screen = true;
        w.Step();
        const glm::vec2 screen(size);
        bool vignette = false;
        for (const auto& c : engine::GUI::drawList().commands()) {
            // Everything inside the screen.
            EXPECT_GE(c.rect.x, 0.0f);
            EXPECT_LE(c.rect.xMax(), screen.x + 0.5f);
            EXPECT_LE(c.rect.yMax(), screen.y + 0.5f);
            if (c.kind == engine::GUIDrawCommand::Kind::Image && c.rect.size() == screen) {
                vignette = true;
                EXPECT_EQ(c.color, glm::vec4(0.721f, 0.721f, 0.721f, 0.328f));
            }
        }
        EXPECT_TRUE(vignette) << size.x;
        EXPECT_TRUE(engine::GUI::drawList().HasText("Hunger"));
        // The panel's buttons stay clear of the corners the touch controls hold.
        const float side = float(std::min(size.x, size.y));
        const engine::Rect bed =
            w.engine.scene().Find("BedButton")->GetComponent<engine::RectTransform>()->ScreenRect();
        if (size.y > size.x) {
            EXPECT_LT(bed.yMax(), size.y - 0.45f * side);
        }
        EXPECT_GE(bed.width, 44.0f);  // a finger's width

        EXPECT_FALSE(engine::GUI::drawList().HasText("Game over"));
        HPUSTGOLOD::HP_PLAYER = 0;
        w.Step(2);  // shown, then drawn from the next frame on
        EXPECT_TRUE(engine::GUI::drawList().HasText("Game over"));
        EXPECT_EQ(w.engine.time().timeScale, 0.0f);
    }
    engine::Screen::SetSize(1280, 720);
}

// Held sideways, the held item is drawn right of the panel's last button (the bed's), not through
// it, and stays in view; upright, where the panel spans the screen, it stays in view.
TEST(Hands, TheHeldItemStaysClearOfThePanelAndInView) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{844, 390}, Size{390, 844}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::Screen::SetSize(size.w, size.h);
        SurvivalWorld w;
        w.Step(2);
        const HandsFraming* framing = w.engine.scene().FindObjectOfType<HandsFraming>(true);
        ASSERT_NE(framing, nullptr);
        const float aspect = float(size.w) / float(size.h);
        const float halfWidth =
            std::tan(60.0f * 0.5f * 3.14159265f / 180.0f) * aspect * HandsFraming::kDepth;
        const float x = framing->transform().localPosition.x;
        const float screenX = size.w * 0.5f * (1.0f + x / halfWidth);
        EXPECT_LT(screenX, size.w * 0.95f);
        if (size.w > size.h) {
            const float bedRight =
                w.At("BedButton").x + 0.5f * w.engine.scene()
                                                 .Find("BedButton")
                                                 ->GetComponent<engine::RectTransform>()
                                                 ->ScreenRect()
                                                 .width;
            EXPECT_GE(screenX, bedRight + 0.15f * size.h);
        }
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/gui/GUI.h"

#include <algorithm>

#include "SurvivalWorld.h"
#include "creatures/PigTrainSpawn.h"
#include "flow/ADS.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/scene/Camera.h"
#include "survival/SurvivalPanelDock.h"

namespace {

std::string SlotPicture(SurvivalWorld& w, int slot) {
    engine::GameObject* o = w.panel->images_mas[slot].get();
    return o && o->activeSelf() ? o->GetComponent<engine::Image>()->sprite.name : "";
}

TEST(Panel, WeaponsTakeSlotsInTheOrderCollectedAndOnlyOnce) {
    SurvivalWorld w;
    w.panel->Close_Inv("Sword");
    w.panel->Close_Inv("Axe");
    w.panel->Close_Inv("Sword");
    EXPECT_EQ(SlotPicture(w, 0), "hand");
    EXPECT_EQ(SlotPicture(w, 1), "Sword");
    EXPECT_EQ(SlotPicture(w, 2), "Axe");
    EXPECT_EQ(SlotPicture(w, 3), "");
    EXPECT_EQ(w.panel->count_mas, 3);

    // A click on slot 2 holds the axe, and the click is the button's: no block goes.
    w.Step();
    w.Look(0, 45);
    w.Click(0, w.At("Slot2"));
    EXPECT_EQ(w.hands->name_weapon, "Axe");
    EXPECT_FALSE(PlayerCOntr::attack);
    w.Click(0, w.At("Slot0"));
    EXPECT_EQ(w.hands->name_weapon, "no");
    EXPECT_EQ(w.builder->removedCount(), 0);

    // Keys: a slot without a weapon holds nothing; X steps to the next slot.
    w.Key(engine::Key::Alpha4);
    w.Step();
    EXPECT_EQ(w.hands->name_weapon, "no");
    w.Key(engine::Key::X);
    w.Step();
    EXPECT_EQ(w.hands->name_weapon, "Sword");
    // No meat, no meat in hand.
    w.Key(engine::Key::F);
    w.Step();
    EXPECT_EQ(w.hands->name_weapon, "Sword");
}

// On a screen too small for every button, the row shows what fits and a swipe brings the rest;
// the swipe presses none of them, a tap still does, and a desktop window shows them all.
TEST(Panel, ATinyScreenScrollsTheFullRowWithASwipe) {
    engine::Screen::SetSize(320, 200);
    SurvivalWorld w;
    for (const char* weapon : {"Axe", "Pick", "Sword", "Lopata"}) w.panel->Close_Inv(weapon);
    w.Step(2);
    auto* dock = w.engine.scene().Find("Panel")->GetComponent<SurvivalPanelDock>();
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& slot : dock->slots)
            if (slot.get()->gameObject().GetComponent<engine::Image>()->enabled())
                names.push_back(slot.get()->gameObject().name);
        return names;
    };
    ASSERT_TRUE(dock->scrolls());
    const int window = dock->window();
    EXPECT_EQ(shown().size(), static_cast<size_t>(window));
    EXPECT_EQ(shown().front(), "Slot0");
    EXPECT_TRUE(dock->thumb.get()->gameObject().activeSelf());

    // Drawn left by two buttons' width, in small moves, and let go.
    const float pitch = w.At("Slot1").x - w.At("Slot0").x;
    const glm::vec2 from = w.At("Slot1");
    w.hands->name_weapon = "no";
    w.Pointer(0, true, from);
    for (int i = 1; i <= 8; ++i) {
        w.Step();
        w.Pointer(0, true, from - glm::vec2(pitch * 2.2f * float(i) / 8.0f, 0.0f));
    }
    w.Step();
    w.Pointer(0, false, from - glm::vec2(pitch * 2.2f, 0.0f));
    w.Step(2);
    EXPECT_EQ(dock->first(), 2);
    EXPECT_EQ(shown().front(), "Slot2");
    EXPECT_EQ(w.hands->name_weapon, "no");  // nothing pressed
    w.Click(0, w.At("Slot2"));
    EXPECT_EQ(w.hands->name_weapon, "Pick");
    // The view stops at either end, and the scrolled-out buttons take no taps.
    dock->Scroll(100);
    w.Step();
    EXPECT_EQ(shown().back(), "BedButton");
    dock->Scroll(-100);
    w.Step();
    EXPECT_EQ(dock->first(), 0);
    for (const engine::Rect& a : w.engine.input().GuiAreas()) EXPECT_GE(a.x, 0.0f);
    EXPECT_EQ(w.engine.input().GuiAreas().size(), static_cast<size_t>(window));

    engine::Screen::SetSize(1280, 720);
    w.Step(2);
    EXPECT_FALSE(dock->scrolls());
    EXPECT_EQ(shown().size(), dock->slots.size());
    EXPECT_FALSE(dock->thumb.get()->gameObject().activeSelf());
}

TEST(Panel, WalkingIntoPickUpsFillsTheHandsThePanelAndTheMeatCount) {
    SurvivalWorld w;
    ADS::timer_weapon = 0;
    w.hands->name_weapon = "Sword";
    engine::Scene& scene = w.engine.scene();
    scene.Instantiate(w.prefabs.axe, {0, 0.5f, 3});
    scene.Instantiate(w.prefabs.axe, {0, 0.5f, 6});
    scene.Instantiate(w.prefabs.meat, {3, 0.5f, 0});
    w.Step(60);  // spinning, out of reach
    EXPECT_EQ(scene.FindGameObjectsWithTag("Axe").size(), 2u);

    w.Walk({0, 0.5f, 3});
    EXPECT_EQ(w.hands->name_weapon, "Axe");
    EXPECT_EQ(SlotPicture(w, 1), "Axe");
    EXPECT_EQ(w.ads().shownMasks(), std::vector<int>{3});
    EXPECT_GE(ADS::timer_weapon, 100.0f);
    EXPECT_LE(ADS::timer_weapon, 150.0f);

    w.hands->name_weapon = "no";
    w.Walk({0, 0.5f, 6});
    EXPECT_EQ(w.hands->name_weapon, "Axe");
    EXPECT_EQ(w.panel->count_mas, 2);                              // no second slot
    EXPECT_EQ(w.ads().shownMasks(), std::vector<int>{3});          // the timer still runs
    EXPECT_TRUE(scene.FindGameObjectsWithTag("Axe").size() <= 1);  // only the hands' axe

    w.Walk({3, 0.5f, 0});
    EXPECT_EQ(InvOpenClose::meat_count, 1);
    EXPECT_EQ(scene.Find("Meat pick-up"), nullptr);
    w.Step();
    EXPECT_EQ(scene.Find("MeatCount")->GetComponent<engine::Text>()->text, "1");
}

TEST(Panel, TheBedTurnsWithTheHeading) {
    struct Case {
        float heading, turn;
    };
    for (const Case c : {Case{30, 90}, Case{170, 90}, Case{0, 0}, Case{90, 0}, Case{200, 0},
                         Case{350, 0}, Case{45, 90}, Case{135, 0}, Case{180, 90}})
        EXPECT_EQ(InvOpenClose::BedTurn(c.heading), c.turn) << c.heading;
}

TEST(Panel, TheBedGoesInFrontAndASleepOfTenSecondsRestoresFatigue) {
    SurvivalWorld w;
    engine::Log::Clear();
    w.Look(30, 45);
    w.panel->Bed_Button();
    // Not yet: the panel has not seen a frame since placing.
    w.panel->Bed_Button();
    EXPECT_FALSE(InvOpenClose::sleep_not);
    w.Step(2);
    engine::GameObject* bed = w.engine.scene().Find("Bed");
    ASSERT_NE(bed, nullptr);
    const glm::vec3 at = bed->transform().position();
    EXPECT_EQ(at.y, 0.5f);  // the empty cell over the floor, less half a cell: on the floor
    EXPECT_NEAR(bed->transform().eulerAngles().y, 90.0f, 1e-3);
    EXPECT_TRUE(PlayerCOntr::postavil_krovat);
    EXPECT_EQ(w.engine.scene().Find("BedButton")->GetComponent<engine::Image>()->sprite.name,
              "Bed_sleep");
    EXPECT_EQ(InvOpenClose::position_player_sleep, at);
    ASSERT_TRUE(InvOpenClose::okolo_krovati);

    const glm::vec3 stood = w.player->transform().position();
    HPUSTGOLOD::USTALOST_PLAYER = 20;
    w.Key(engine::Key::B);
    w.Step();
    ASSERT_TRUE(InvOpenClose::sleep_not);
    EXPECT_EQ(w.player->transform().position(), at);
    EXPECT_EQ(engine::Camera::current(w.engine.scene()), InvOpenClose::camera_sleep.get());
    EXPECT_FALSE(w.hands->gameObject().activeSelf());
    const size_t adsBefore = w.ads().calls.size();

    w.Key(engine::Key::B);  // pressed again in the bed: still wakes where the player stood
    w.Step(150);            // 2.5 s: the shade is opaque
    const auto shade = [&] {
        return w.engine.scene().Find("SleepShade")->GetComponent<engine::Image>()->color;
    };
    EXPECT_NEAR(shade().a, 1.0f, 0.02f);
    EXPECT_EQ(glm::vec3(shade()), glm::vec3(0.2f));
    // Not a flat grey screen: the words say the player sleeps and the time runs on.
    EXPECT_TRUE(engine::GUI::drawList().HasText("Sleeping..."));
    EXPECT_TRUE(engine::GUI::drawList().HasText("awake in 8 s"));
    w.Step(60 * 10 - 150 - 2);
    EXPECT_TRUE(InvOpenClose::sleep_not);
    w.Step(3);
    EXPECT_FALSE(InvOpenClose::sleep_not);
    EXPECT_EQ(HPUSTGOLOD::USTALOST_PLAYER, 100.0f);
    EXPECT_FALSE(engine::GUI::drawList().HasText("Sleeping..."));
    EXPECT_EQ(w.player->transform().position(), stood);
    EXPECT_TRUE(w.hands->gameObject().activeSelf());
    EXPECT_EQ(engine::Camera::current(w.engine.scene()), w.camera->GetComponent<engine::Camera>());
    ASSERT_EQ(w.ads().calls.size(), adsBefore + 1);
    EXPECT_EQ(w.ads().calls.back().mask, 3);
    EXPECT_NEAR(shade().a, 0.7f, 0.01f);  // the fade back starts at 0.7 ...
    w.Step(110);
    EXPECT_LE(shade().a, 0.0f);  // ... and is gone within 1.75 s
    // Neither the sleep nor every frame of the waking fade is a line of the log.
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
}

TEST(Panel, WalkingAwayFromTheBedMeansNoSleepUntilBackBesideIt) {
    SurvivalWorld w;
    w.Look(30, 45);
    w.panel->Bed_Button();
    w.Step(2);
    ASSERT_TRUE(InvOpenClose::okolo_krovati);
    HPUSTGOLOD::USTALOST_PLAYER = 20;

    w.Walk({5, 0.5f, 7});
    EXPECT_FALSE(InvOpenClose::okolo_krovati);
    w.Key(engine::Key::B);
    w.Step();
    EXPECT_FALSE(InvOpenClose::sleep_not) << "slept far from the bed";

    w.Walk({0, 0.5f, 0});
    EXPECT_TRUE(InvOpenClose::okolo_krovati);
    w.Key(engine::Key::B);
    w.Step();
    EXPECT_TRUE(InvOpenClose::sleep_not);
}

TEST(Panel, TheTrainingPlacesTheBedButNeverSleeps) {
    SurvivalWorld w("Train");
    PigTrainSpawn::bed_train_set = false;
    w.Look(0, 90);  // not a block in view: still counts for the lesson
    w.Look(0, -90);
    w.panel->Bed_Button();
    EXPECT_TRUE(PigTrainSpawn::bed_train_set);
    EXPECT_TRUE(w.panel->first_time);
    w.Look(0, 45);
    w.panel->Bed_Button();
    w.Step(3);
    ASSERT_FALSE(w.panel->first_time);
    ASSERT_TRUE(InvOpenClose::okolo_krovati);
    engine::Log::Clear();
    w.panel->Bed_Button();
    w.Step(60);
    EXPECT_FALSE(InvOpenClose::sleep_not);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

}  // namespace

#pragma once

#include <string>

#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "scenes/SurvivalSetup.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"
#include "tests/building/BuildingWorld.h"

// The building test world (a scene with a map, scripted input) with the game's player, building
// and the whole survival set-up on top, on a stone floor whose top is at y = 0.5. Pick-ups are not
// dropped unless asked.
struct SurvivalWorld : BuildingWorld {
    explicit SurvivalWorld(const std::string& sceneName = "Game",
                           SurvivalSetup::Options options = {.placePickups = false})
        : BuildingWorld(sceneName) {
        Fill(stone, {-6, 0, -6}, {6, 0, 8});
        AddGame({0, 0.5f, 0});
        player->tag = "Player";
        prefabs = SurvivalSetup::Add(engine.scene(), *player, *camera, options);
        hands = engine.scene().FindWithTag("Hand")->GetComponent<PlayerCOntr>();
        panel = engine.scene().Find("Inv")->GetComponent<InvOpenClose>();
        InvOpenClose::meat_count = 0;
        Step();
    }

    // The centre of a panel button in screen pixels.
    glm::vec2 At(const std::string& button) {
        return engine.scene()
            .Find(button)
            ->GetComponent<engine::RectTransform>()
            ->ScreenRect()
            .center();
    }
    // Stands the player (feet) at a point, giving the triggers a physics step to notice.
    void Walk(const glm::vec3& feet) {
        player->transform().SetPosition(feet);
        Step(3);
    }
    engine::RecordingAds& ads() { return static_cast<engine::RecordingAds&>(engine.ads()); }

    SurvivalSetup::Prefabs prefabs;
    PlayerCOntr* hands = nullptr;
    InvOpenClose* panel = nullptr;
};

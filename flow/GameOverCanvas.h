#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ads.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

// The game-over screen: "Game over", a button to watch a video ad and a store link. A finished or
// closed skippable video brings the player back at full vitals, at the bed when one was placed in
// this scene, otherwise where the player stood when the world had finished loading.
class GameOverCanvas : public engine::Component, public engine::SkippableVideoReceiver {
  public:
    // The object tagged "Player", found at start.
    engine::Handle<engine::GameObject> player;
    // The game's identifier in the app store.
    std::string Bundle_Id;

    void Start() override;
    void OnMessage(std::string_view name) override;
    void OnDestroy() override;
    void OnGUI() override;

    // Button actions.
    void Rate_Button();
    void Watch_Video_Button();

    void onSkippableVideoFinished() override { Revive(); }
    void onSkippableVideoClosed(bool /*finished*/) override { Revive(); }

    // Full vitals, back at the bed or the start, time running again.
    void Revive();
};

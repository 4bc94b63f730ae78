#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ads.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "scenes/SceneNames.h"

namespace engine {
class GameObject;
}

// The game-over screen: "Game over", a button to watch a video ad, a new world's and the main
// menu's buttons beside it, and a store link. A finished or closed skippable video brings the
// player back at full vitals, at the bed when one was placed in this scene, otherwise where the
// player stood when the world had finished loading. With no video to show (ads off, nothing loaded)
// the other two buttons always lead on: a freshly generated world, or the main menu.
class GameOverCanvas : public engine::Component, public engine::SkippableVideoReceiver {
  public:
    // The object tagged "Player", found at start.
    engine::Handle<engine::GameObject> player;
    // The game's identifier in the app store.
    std::string Bundle_Id;

    void Start() override;
    // Showing, the screen frees the pointer for its buttons and keeps it free (Escape's resume
    // or a click on the game must not capture it under the screen).
    void OnEnable() override;
    void Update() override;
    void OnMessage(std::string_view name) override;
    void OnDestroy() override;
    void OnGUI() override;

    static constexpr const char* kTitle = "Game over";
    static constexpr const char* kVideoButton = "Watch video to revive";
    static constexpr const char* kNewWorldButton = "New world";
    // Named after the scene it leads to.
    static constexpr const char* kMenuButton = SceneNames::Menu;

    // Button actions.
    void Rate_Button();
    void Watch_Video_Button();
    void New_World_Button();
    void Menu_Button();

    void onSkippableVideoFinished() override { Revive(); }
    void onSkippableVideoClosed(bool /*finished*/) override { Revive(); }

    // Full vitals, back at the bed or the start, time running again, the screen hidden and the
    // pointer captured again for looking, as resuming from the pause does.
    void Revive();

  private:
    void FreePointer();
    // To another scene with the clock running and the pointer free; quits when there is none.
    void Leave(const char* scene);
};

#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

// The main menu's buttons. Starting goes to the training on the very first start and straight to
// the world afterwards; the stored setting "FirstTimeApp" remembers that the training has begun.
//
// With a kept world (and the training behind the player) the menu offers Continue first, and
// Play asks once before a new world replaces the kept one.
class WorldResume;

class MenuGL : public engine::Component {
  public:
    static constexpr const char* kFirstTimeKey = "FirstTimeApp";
    static constexpr const char* kReplaceQuestion =
        "Start a new world? The current one is replaced.";

    // The game's identifier in the app store.
    std::string Bundle_Id;
    // The kept world; none: the menu offers Play only.
    std::shared_ptr<WorldResume> resume;

    void Start() override;
    void OnGUI() override;

    // Button actions.
    void StartGame();
    // Continues the kept world.
    void ContinueGame();
    // Whether Continue is on the menu: a kept world and the training started once.
    bool OffersContinue();
    // Play: straight to StartGame, or first the question while a kept world would be replaced.
    void PlayPressed();
    bool asking() const { return asking_; }
    // The question's answers.
    void ConfirmNewWorld();
    void CancelNewWorld() { asking_ = false; }
    // Opens the game's page in the app store.
    void Rate();
    void Quit();

  private:
    bool asking_ = false;
};

#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "shared/SharedState.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// The player's vitals on a 0-100 scale: health, fatigue (100 = rested) and hunger (100 = fed).
// They are process-wide so that food, zombies, sleep and revival can change them directly; this
// component runs them down on an 8-second tick of scaled time, sizes the three bars, flashes the
// blood overlay when `blood_screen` is raised and freezes the game on the game-over screen while
// health is at or below 0.
class HPUSTGOLOD : public engine::Component {
  public:
    static constexpr float kTickSeconds = 8.0f;
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr float kBloodAlpha = 0.328f;
    // The vignette's strength when the player asked for flashes to be reduced.
    static constexpr float kReducedBloodAlpha = 0.1f;
    static constexpr float kBloodTint = 0.721f;
    // A full bar is this many UI units wide per point of the vital, and this tall.
    static constexpr float kBarUnitsPerPoint = 3.0f;
    static constexpr float kBarHeight = 20.0f;
    // The dark frame around each bar reaches this far out of a full bar on every side.
    static constexpr float kFrameRim = 2.0f;
    // Marks a blood timer that has never run.
    static constexpr float kNoFlash = 100.0f;

    // The vitals other folders share (SharedState::vitals), under their owner's names.
    static inline float& HP_PLAYER = SharedState::vitals.HP_PLAYER;
    static inline float& USTALOST_PLAYER = SharedState::vitals.USTALOST_PLAYER;
    static inline float& GOLOD_PLAYER = SharedState::vitals.GOLOD_PLAYER;
    // Raised by whatever hurts the player; the next frame starts a flash and clears it.
    static inline bool& blood_screen = SharedState::vitals.blood_screen;

    float time_golod = kTickSeconds;
    engine::Handle<engine::RectTransform> HPBAR, USTALOSTBAR, GOLODBAR;
    float time_screen = kNoFlash;
    engine::Handle<engine::GameObject> blood_screen_go;
    engine::Handle<engine::Image> alpha_blood;
    engine::Handle<engine::GameObject> gameovercanvas;

    void Start() override;
    void Update() override;

    // One tick of the vitals: health from hunger, then fatigue from the new health, then hunger
    // from the new fatigue. Fatigue and hunger may end below 0 until the next frame's clamp.
    static void Tick();

  private:
    void SetBloodAlpha(float alpha);
    void SizeBars();
};

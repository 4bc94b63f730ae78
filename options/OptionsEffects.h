#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Engine;
}
class Options;

// Carries the player's options into the engine layer, every frame so that a change shows at once
// and a newly loaded scene picks them up: look sensitivity per source (touch, mouse and game
// controller), invert look, the field of view of the camera that draws, the master, ambient and
// effects volumes, the touch controls' size and opacity, the 3D world's render scale. Also draws
// the frames-per-second readout when it is asked for. Lives on an object kept across scene loads
// (Install).
class OptionsEffects : public engine::Component {
  public:
    // The sensitivity at which every look source turns as it does without options.
    static constexpr float kBaseSensitivity = 5.0f;

    // Makes the object that keeps the effects going across scene loads.
    static OptionsEffects* Install(engine::Engine& engine);
    static void Apply(const Options& options, engine::Engine& engine);

    void Update() override;
    void OnGUI() override;

    // Frames per second over the last half second of real time; 0 before the first.
    float fps() const { return fps_; }

  private:
    float fps_ = 0.0f;
    float elapsed_ = 0.0f;
    int frames_ = 0;
};

#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class CharacterCollider;
class CharacterMotor;
class CharacterMotorSwimming;
class Map;

// The player's controls, read every frame: picks the walking or the swimming motor by whether the
// character is in water and feeds it the move axes and the jump control.
class CharacterInputController : public engine::Component {
  public:
    // A jump press is remembered this long while the control stays held, so a press just before
    // landing still jumps.
    static constexpr float kJumpMemory = 0.2f;
    static constexpr float kNoPress = -100.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Whether the cell one fifth of the way up the character holds a fluid.
    bool IsInWater() const;

    CharacterCollider* character = nullptr;
    CharacterMotor* motor = nullptr;
    CharacterMotorSwimming* waterMotor = nullptr;
    engine::Handle<Map> map;
    float jumpPressedTime = kNoPress;

  private:
    void FindParts();
};

#pragma once

#include "platform/scene/Component.h"

// Keeps the meshes' leaves as the player's options ask ("Leaves: detailed / fast"): when the
// choice changes, every chunk of the scene is rebuilt with it. One per world scene.
class LeavesStyle : public engine::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    void Follow();
};

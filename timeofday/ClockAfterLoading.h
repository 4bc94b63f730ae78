#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Holds the day-night clock's object inactive while the loading screen is up and switches it on
// once the screen has gone, so the day begins at its start hour when the player first sees the
// world, however long the loading took.
class ClockAfterLoading : public engine::Component {
  public:
    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::GameObject> clock;

    void Start() override;
    void Update() override;
};

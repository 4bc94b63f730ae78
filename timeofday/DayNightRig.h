#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ToD_Base;

// The day-night set-up of a world scene: the sun and moon lights (with their sky discs), the
// clock that turns them with its debug overlay, a procedural sky material and the fog. Other
// scenes call it once while they are set up.
class DayNightRig {
  public:
    // Returns the clock; its object is named "Time of Day", the lights "Sun" and "Moon".
    // `weatherMaster` receives the clock's new-day messages when given.
    static ToD_Base* Create(engine::Scene& scene, engine::GameObject* weatherMaster = nullptr);
};

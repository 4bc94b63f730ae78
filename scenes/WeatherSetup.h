#pragma once

#include <optional>

#include "weather/WeatherType.h"

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

class ToD_Base;

// The weather of a world scene: the weather master with its controller and the five kinds and
// their looks per phase of the day, the cloud deck, rain and snow that follow the camera, the
// particles of the phases, the ambient sounds and the thunder. World scenes call Create once
// while they are set up, after the day-night rig.
class WeatherSetup {
  public:
    // The kind a world starts in (`--weather`); none draws one at random.
    static inline std::optional<WeatherType> startKind;

    // Returns the weather master; the clock announces its days to it.
    static engine::GameObject* Create(engine::Scene& scene, ToD_Base& clock);
    // Adds "weather" (the kind at exit, "sun" ... "snow") to the run report.
    static void RegisterReport(engine::Engine& engine);
};

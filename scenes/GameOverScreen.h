#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The game-over screen of a world scene: an object "GameOver" with its GameOverCanvas, inactive
// until the player's vitals show it.
class GameOverScreen {
  public:
    static engine::GameObject* Create(engine::Scene& scene);
};

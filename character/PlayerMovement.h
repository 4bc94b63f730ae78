#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The player's movement set-up: the sizes of its collider and where its eyes are.
struct PlayerMovement {
    static constexpr float kHeight = 1.8f;
    static constexpr float kRadius = 0.3f;
    static constexpr float kEyeHeight = 1.6f;

    // What the app's report shows of the player.
    struct Report {
        glm::vec3 position{0.0f};
        bool grounded = false;
        bool in_water = false;
    };
    // The player's state, read from the components AddPlayerMovement gave it (zeros without them).
    static Report GetReport(const engine::GameObject& player);
    // The report of the scene's object tagged "Player" as {"position": [x, y, z], "grounded": ..,
    // "in_water": ..}, or null when the scene has none.
    static nlohmann::json GetReportJson(const engine::Scene& scene);
};

// Gives `player` its collider, walking and swimming motors, input controller and a heading-only
// MouseLook, and makes `camera` its child at eye height with a pitch-only MouseLook. The swimming
// motor starts disabled; the input controller picks the motor every frame.
void AddPlayerMovement(engine::GameObject& player, engine::GameObject& camera);

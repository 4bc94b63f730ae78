#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Builder;

// Sets up building in a world scene: the block tool with its cursor on `player` (which already has
// its collider and `camera` among its children), the hands tagged "Hand" as a child of `camera`
// (an object already tagged "Hand" is used as it is), and one "GUI" object with the pause manager,
// the crosshair, the pause screen (off until paused) and the block picker. Returns the builder.
Builder* AddBuildingToScene(engine::Scene& scene, engine::GameObject& player,
                            engine::GameObject& camera);

// Lets `builder` ask the hands (the object tagged "Hand" in its scene) whether they hold an item.
// Hands made after the builder are found on first use; without hands there is nothing to hold.
void ConnectHands(Builder& builder);

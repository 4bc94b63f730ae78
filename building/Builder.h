#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "character/MapRayIntersection.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "world/Block.h"
#include "world/Vector3i.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CharacterCollider;
class Map;

// The player's block tool, on the player object. Every frame it finds the cell the camera points
// at and shows the cursor there; with empty hands the primary pointer button removes the pointed
// block and the secondary one places the selected block type in front of it, unless the new block
// would overlap the player; with no type chosen it opens the block picker. Two Control keys write
// the light of the pointed cell to the log.
class Builder : public engine::Component {
  public:
    static constexpr float kReach = 10.0f;
    // How far past the hit surface (into the block or back out of it) the pointed cell is taken.
    static constexpr float kSurfaceOffset = MapRayIntersection::kSurfaceOffset;

    void Start() override;
    void Update() override;

    void SetSelectedBlock(const Block* block) { selectedBlock = block; }
    const Block* GetSelectedBlock() const { return selectedBlock; }

    // The cell of the first block hit within reach along the camera's forward (inside) or the cell
    // just in front of it (outside); none when nothing is hit.
    std::optional<Vector3i> GetCursor(bool inside) const;
    // The block direction closest to the horizontal vector: ties between the axes go to z, a zero
    // component counts as positive.
    static BlockDirection GetDirection(const glm::vec3& dir);

    // Edits made by this builder, for the run report.
    int removedCount() const { return removed_; }
    int placedCount() const { return placed_; }

    // The look of the cursor, instantiated when the builder starts.
    engine::Prefab cursorTemplate;
    engine::Handle<engine::GameObject> cursor;
    // The camera's object among the player's children; its transform carries the ray.
    engine::Handle<engine::GameObject> cameraTrans;
    engine::Handle<CharacterCollider> characterCollider;
    engine::Handle<Map> map;
    const Block* selectedBlock = nullptr;
    // Whether the player's hands hold an item, which keeps the buttons from building. The hands
    // are survival's, so the scene's set-up tells (ConnectHands in scenes/BuildingScene.h); none
    // means there is nothing to hold.
    std::function<bool()> handsHold;

  private:
    bool HandsEmpty() const;
    // While the pause screen or the block picker is up, pointer presses belong to their windows.
    bool PointerOverWindow() const;
    void LogLight(bool inside, const char* sunLabel) const;
    void Remove();
    void Place();
    void ShowCursor();

    int removed_ = 0;
    int placed_ = 0;
};

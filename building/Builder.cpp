#include "building/Builder.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "building/GUIManager.h"
#include "building/InventoryGUI.h"
#include "character/BlockCharacterCollision.h"
#include "character/CharacterCollider.h"
#include "character/MapRayIntersection.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/SceneNames.h"
#include "shared/SharedState.h"
#include "world/BlockData.h"
#include "world/Map.h"

namespace {

engine::GameObject* FindCamera(engine::GameObject& player) {
    if (auto* cam = player.GetComponentInChildren<engine::Camera>(true)) return &cam->gameObject();
    const auto& children = player.transform().children();
    return children.empty() ? nullptr : &children.front()->gameObject();
}

}  // namespace

void Builder::Start() {
    engine::Scene& scene = gameObject().scene();
    if (engine::GameObject* cam = FindCamera(gameObject())) cameraTrans = cam->handle();
    if (auto* c = gameObject().GetComponent<CharacterCollider>())
        characterCollider = c->handle<CharacterCollider>();
    if (Map* m = scene.FindObjectOfType<Map>(true)) map = m->handle<Map>();
    if (cursorTemplate) {
        engine::GameObject* made = scene.Instantiate(cursorTemplate, transform().position());
        made->SetActive(false);
        cursor = made->handle();
    }
    engine::Handle<Builder> self = handle<Builder>();
    engine().SetReportField("edits", [self]() -> nlohmann::json {
        if (!self) return nullptr;
        return {{"removed", self->removedCount()}, {"placed", self->placedCount()}};
    });
}

void Builder::Update() {
    const engine::Input& in = engine().input();
    if (in.GetKeyDown(engine::Key::LeftControl)) LogLight(false, "Sun  ");
    if (in.GetKeyDown(engine::Key::RightControl)) LogLight(true, "Sun ");
    if (in.GetMouseButtonDown(0) && HandsEmpty() && !PointerOverWindow()) Remove();
    if (in.GetMouseButtonDown(1) && HandsEmpty() && !PointerOverWindow()) Place();
    ShowCursor();
}

std::optional<Vector3i> Builder::GetCursor(bool inside) const {
    const engine::GameObject* cam = cameraTrans.get();
    const Map* m = map.get();
    if (!cam || !m) return std::nullopt;
    Ray ray;
    ray.origin = cam->transform().position();
    ray.direction = glm::normalize(cam->transform().forward());
    return MapRayIntersection::Cursor(*m, ray, kReach, inside);
}

BlockDirection Builder::GetDirection(const glm::vec3& dir) {
    if (std::abs(dir.z) >= std::abs(dir.x))
        return dir.z >= 0 ? BlockDirection::Z_PLUS : BlockDirection::Z_MINUS;
    return dir.x >= 0 ? BlockDirection::X_PLUS : BlockDirection::X_MINUS;
}

bool Builder::HandsEmpty() const {
    return !handsHold || !handsHold();
}

bool Builder::PointerOverWindow() const {
    if (GUIManager::IsPause(engine())) return true;
    // A press on an on-screen button (the inventory panel) is the button's.
    if (engine().input().PointerOverGui()) return true;
    const auto* picker = gameObject().scene().FindObjectOfType<InventoryGUI>();
    return picker && picker->show;
}

void Builder::LogLight(bool inside, const char* sunLabel) const {
    const std::optional<Vector3i> c = GetCursor(inside);
    if (!c) return;
    const Map& m = *map;
    engine::Log::Write(std::string(sunLabel) + std::to_string(m.GetSunLightmap().GetLight(*c)) +
                       "  Light " + std::to_string(m.GetLightmap().GetLight(*c)));
}

void Builder::Remove() {
    const std::optional<Vector3i> c = GetCursor(true);
    if (!c) return;
    // The training script must see the flag before the world changes under it.
    if (engine().scene().name() == SceneNames::Train)
        SharedState::training.block_destroy_train = true;
    map->SetBlockAndRecompute(BlockData(), *c);
    ++removed_;
}

void Builder::Place() {
    // With no block type chosen yet there is nothing to put down: the picker opens to choose one.
    if (!selectedBlock) {
        if (auto* picker = gameObject().scene().FindObjectOfType<InventoryGUI>()) picker->Open();
        return;
    }
    const std::optional<Vector3i> c = GetCursor(false);
    if (!c) return;
    if (const CharacterCollider* collider = characterCollider.get()) {
        if (BlockCharacterCollision::GetContactBlockCharacter(static_cast<glm::vec3>(*c),
                                                              transform().position(), *collider))
            return;
    }
    const BlockData placed(selectedBlock, GetDirection(-transform().forward()));
    const BlockData before = map->GetBlock(*c);
    map->SetBlockAndRecompute(placed, *c);
    // Counted only when the block stands there now: the map refuses cells below the world or
    // out of its reach, and a block written over its own kind adds nothing.
    if (map->GetBlock(*c) != placed || before == placed) return;
    ++placed_;
    if (engine().scene().name() == SceneNames::Train) SharedState::training.block_set_train = true;
}

void Builder::ShowCursor() {
    engine::GameObject* shown = cursor.get();
    if (!shown) return;
    const std::optional<Vector3i> c = GetCursor(true);
    shown->SetActive(c.has_value());
    if (c) shown->transform().SetPosition(static_cast<glm::vec3>(*c));
}

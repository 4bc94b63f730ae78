#include "survival/ColliderWeapon.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TriggerVolume.h"
#include "survival/PlayerCOntr.h"

void ColliderWeapon::Start() {
    if (auto* v = gameObject().GetComponent<engine::TriggerVolume>())
        col = v->handle<engine::TriggerVolume>();
    if (engine::TriggerVolume* v = col.get()) v->SetEnabled(false);
}

void ColliderWeapon::Update() {
    if (engine::TriggerVolume* v = col.get()) v->SetEnabled(PlayerCOntr::attack);
}

bool ColliderWeapon::Hurts(const engine::GameObject& other) {
    return PlayerCOntr::attack && other.GetComponent<ColliderWeapon>() != nullptr;
}

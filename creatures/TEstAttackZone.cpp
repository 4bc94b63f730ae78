#include "creatures/TEstAttackZone.h"

#include "creatures/ZombieAI.h"
#include "platform/scene/GameObject.h"

namespace {

void SetInRange(engine::GameObject& other, bool in) {
    if (other.tag != "Enemy") return;
    if (auto* zombie = other.GetComponent<ZombieAI>()) zombie->player_dist = in;
}

}  // namespace

void TEstAttackZone::OnTriggerEnter(engine::GameObject& other) {
    SetInRange(other, true);
}

void TEstAttackZone::OnTriggerExit(engine::GameObject& other) {
    SetInRange(other, false);
}

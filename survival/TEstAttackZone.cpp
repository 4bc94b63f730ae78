#include "survival/TEstAttackZone.h"

#include "platform/GameObject.h"

void TEstAttackZone::OnTriggerEnter(engine::GameObject& other) {
    if (other.tag == "Enemy") other.SendMessage(kEnter);
}

void TEstAttackZone::OnTriggerExit(engine::GameObject& other) {
    if (other.tag == "Enemy") other.SendMessage(kExit);
}

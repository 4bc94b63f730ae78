#include "survival/GetMeatHealth.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "survival/GetWeaponPlayer.h"
#include "survival/InvOpenClose.h"

void GetMeatHealth::Update() {
    GetWeaponPlayer::Spin(gameObject(), engine().time().deltaTime);
}

void GetMeatHealth::OnTriggerEnter(engine::GameObject& other) {
    if (other.tag != "Player" || gameObject().destroyPending()) return;
    ++InvOpenClose::meat_count;
    gameObject().scene().Destroy(&gameObject());
}

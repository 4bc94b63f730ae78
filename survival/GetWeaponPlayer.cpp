#include "survival/GetWeaponPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "shared/SharedState.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"

void GetWeaponPlayer::Start() {
    engine::Scene& scene = gameObject().scene();
    if (engine::GameObject* inv = scene.FindWithTag("Inv"))
        if (auto* panel = inv->GetComponent<InvOpenClose>()) ioc = panel->handle<InvOpenClose>();
    if (engine::GameObject* hand = scene.FindWithTag("Hand"))
        if (auto* hands = hand->GetComponent<PlayerCOntr>()) pc = hands->handle<PlayerCOntr>();
}

void GetWeaponPlayer::Spin(engine::GameObject& o, float seconds) {
    engine::Transform& t = o.transform();
    t.SetRotation(engine::EulerToQuat({0.0f, kSpinDegreesPerSecond * seconds, 0.0f}) *
                  t.rotation());
}

void GetWeaponPlayer::Update() {
    Spin(gameObject(), engine().time().deltaTime);
}

void GetWeaponPlayer::OnTriggerEnter(engine::GameObject& other) {
    if (other.tag != "Player" || gameObject().destroyPending()) return;
    const std::string& weapon = gameObject().tag;
    // The hands or the panel may have come after this pick-up started (hidden while sleeping).
    if (!pc || !ioc) Start();
    if (PlayerCOntr* hands = pc.get()) hands->name_weapon = weapon;
    engine::Log::Debug("player: picked up " + weapon);
    if (InvOpenClose* panel = ioc.get()) panel->Close_Inv(weapon);
    if (SharedState::ads.timer_weapon <= 0.0f) {
        SharedState::ads.timer_weapon = engine().random().Range(100.0f, 150.0f);
        engine().ads().Show(3);
    }
    gameObject().scene().Destroy(&gameObject());
}

#include "timeofday/ClockAfterLoading.h"

void ClockAfterLoading::Start() {
    if (engine::GameObject* c = clock.get()) c->SetActive(false);
}

void ClockAfterLoading::Update() {
    const engine::GameObject* card = loading.get();
    if (card && card->activeSelf()) return;
    if (engine::GameObject* c = clock.get()) c->SetActive(true);
    SetEnabled(false);
}

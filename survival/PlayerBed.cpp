#include "survival/PlayerBed.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"

void PlayerBed::Start() {
    PlayerCOntr::postavil_krovat = true;
    // The bed's own camera first; any other object tagged "SleepCam" only if it has none.
    engine::Camera* camera = nullptr;
    for (engine::Camera* c : gameObject().GetComponentsInChildren<engine::Camera>(true))
        if (!camera && c->gameObject().tag == "SleepCam") camera = c;
    if (!camera)
        if (engine::GameObject* o = gameObject().scene().FindWithTag("SleepCam"))
            camera = o->GetComponent<engine::Camera>();
    if (camera) {
        InvOpenClose::camera_sleep = camera->handle<engine::Camera>();
        camera->SetEnabled(false);
    }
    InvOpenClose::position_player_sleep = transform().position();
}

void PlayerBed::OnTriggerEnter(engine::GameObject& other) {
    if (other.tag == "Player") InvOpenClose::okolo_krovati = true;
}

void PlayerBed::OnTriggerExit(engine::GameObject& other) {
    if (other.tag == "Player") InvOpenClose::okolo_krovati = false;
}

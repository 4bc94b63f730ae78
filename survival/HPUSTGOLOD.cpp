#include "survival/HPUSTGOLOD.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "options/Options.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

void HPUSTGOLOD::Start() {
    if (engine::GameObject* overlay = blood_screen_go.get())
        if (auto* image = overlay->GetComponent<engine::Image>())
            alpha_blood = image->handle<engine::Image>();
    SetBloodAlpha(0.0f);
    time_screen = kNoFlash;
    blood_screen = false;
    time_golod = kTickSeconds;
    HP_PLAYER = USTALOST_PLAYER = GOLOD_PLAYER = 100.0f;
    SizeBars();
}

void HPUSTGOLOD::Update() {
    const float dt = engine().time().deltaTime;
    if (blood_screen) {
        time_screen = kFlashSeconds;
        blood_screen = false;
    }
    if (time_screen != kNoFlash) {
        if (time_screen >= 0.0f) {
            SetBloodAlpha(Options::ReduceFlashes() ? kReducedBloodAlpha : kBloodAlpha);
            time_screen -= dt;
        }
        if (time_screen <= 0.0f) SetBloodAlpha(0.0f);
    }
    if (USTALOST_PLAYER <= 0.0f) USTALOST_PLAYER = 0.0f;
    if (GOLOD_PLAYER <= 0.0f) GOLOD_PLAYER = 0.0f;
    SizeBars();
    time_golod -= dt;
    if (HP_PLAYER <= 0.0f) {
        if (engine::GameObject* screen = gameovercanvas.get()) screen->SetActive(true);
        engine().SetTimeScale(0.0f);
    }
    if (time_golod <= 0.0f) {
        Tick();
        time_golod = kTickSeconds;
    }
}

void HPUSTGOLOD::Tick() {
    if (GOLOD_PLAYER >= 30.0f) {
        HP_PLAYER = HP_PLAYER >= 90.0f ? 100.0f : HP_PLAYER + 10.0f;
    } else {
        blood_screen = true;
        HP_PLAYER -= 10.0f;
    }
    if (USTALOST_PLAYER > 0.0f) USTALOST_PLAYER -= 3.0f + 0.2f * (100.0f - HP_PLAYER);
    if (GOLOD_PLAYER > 0.0f) GOLOD_PLAYER -= 1.0f + 0.1f * (100.0f - USTALOST_PLAYER);
}

void HPUSTGOLOD::SetBloodAlpha(float alpha) {
    if (engine::Image* image = alpha_blood.get())
        image->color = glm::vec4(kBloodTint, kBloodTint, kBloodTint, alpha);
}

void HPUSTGOLOD::SizeBars() {
    auto size = [](engine::Handle<engine::RectTransform>& bar, float value) {
        engine::RectTransform* r = bar.get();
        if (!r) return;
        // A full bar fills its frame, which a small screen may shorten.
        float perPoint = kBarUnitsPerPoint;
        if (const engine::Transform* up = r->gameObject().transform().parent())
            if (const auto* frame = up->gameObject().GetComponent<engine::RectTransform>())
                perPoint = std::max(frame->sizeDelta.x - 2.0f * kFrameRim, 0.0f) / 100.0f;
        // Health below 0 (hits taken while dead) draws an empty bar, not a reversed one.
        r->sizeDelta = glm::vec2(std::max(value, 0.0f) * perPoint, kBarHeight);
    };
    size(HPBAR, HP_PLAYER);
    size(USTALOSTBAR, USTALOST_PLAYER);
    size(GOLODBAR, GOLOD_PLAYER);
}

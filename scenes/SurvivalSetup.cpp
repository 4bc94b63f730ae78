#include "scenes/SurvivalSetup.h"

#include <glm/glm.hpp>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scenes/SurvivalPictures.h"
#include "scenes/SurvivalUIScale.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/PlayerCOntr.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

GameObject* MakeCanvas(engine::Scene& scene, const char* name) {
    GameObject* o = scene.Create(name);
    o->AddComponent<engine::Canvas>();
    o->AddComponent<SurvivalUIScale>();
    return o;
}

// A UI object under `parent` anchored at `anchor` (fractions from the top left) with its pivot.
RectTransform* MakeUI(engine::Scene& scene, const char* name, GameObject& parent, glm::vec2 anchor,
                      glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    GameObject* o = scene.Create(name, &parent.transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* MakeFullScreen(engine::Scene& scene, const char* name, GameObject& parent) {
    GameObject* o = scene.Create(name, &parent.transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->Fill();
    return rt;
}

engine::Text* AddText(GameObject& o, const std::string& text, float size, engine::TextAnchor a) {
    auto* t = o.AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = a;
    return t;
}

// One labelled bar: a dark frame of a full bar's size, the coloured fill growing from its left
// edge, the label over both. Returns the fill, whose width the vitals drive.
RectTransform* MakeBar(engine::Scene& scene, GameObject& parent, const char* name,
                       const char* label, int row, glm::vec4 colour) {
    const float w = 100.0f * HPUSTGOLOD::kBarUnitsPerPoint, h = HPUSTGOLOD::kBarHeight;
    RectTransform* frame = MakeUI(scene, (std::string(name) + "Frame").c_str(), parent, {0, 0},
                                  {0, 0}, {12, 12 + row * (h + 6)}, {w + 4, h + 4});
    frame->gameObject().AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.05f, 0.55f};
    RectTransform* fill =
        MakeUI(scene, name, frame->gameObject(), {0, 0.5f}, {0, 0.5f}, {2, 0}, {w, h});
    fill->gameObject().AddComponent<engine::Image>()->color = colour;
    RectTransform* text = MakeUI(scene, (std::string(name) + "Label").c_str(), frame->gameObject(),
                                 {0, 0.5f}, {0, 0.5f}, {8, 0}, {w, h});
    AddText(text->gameObject(), label, 15.0f, engine::TextAnchor::MiddleLeft)->color =
        glm::vec4(1.0f, 1.0f, 1.0f, 0.95f);
    return fill;
}

void AddVitals(engine::Scene& scene) {
    GameObject* hud = MakeCanvas(scene, "Vitals");
    auto* vitals = hud->AddComponent<HPUSTGOLOD>();
    vitals->HPBAR = MakeBar(scene, *hud, "HPBar", "Health", 0, {0.80f, 0.13f, 0.13f, 0.9f})
                        ->handle<RectTransform>();
    vitals->USTALOSTBAR =
        MakeBar(scene, *hud, "UstalostBar", "Fatigue", 1, {0.25f, 0.55f, 0.95f, 0.9f})
            ->handle<RectTransform>();
    vitals->GOLODBAR = MakeBar(scene, *hud, "GolodBar", "Hunger", 2, {0.90f, 0.62f, 0.15f, 0.9f})
                           ->handle<RectTransform>();

    GameObject* bloodCanvas = MakeCanvas(scene, "BloodScreen");
    RectTransform* blood = MakeFullScreen(scene, "Blood", *bloodCanvas);
    auto* image = blood->gameObject().AddComponent<engine::Image>();
    image->sprite = SurvivalPictures::BloodVignette();
    vitals->blood_screen_go = blood->gameObject().handle();

    // Shown by the vitals at death; its buttons and the revival belong to the game-over screen.
    GameObject* over = MakeCanvas(scene, "GameOver");
    MakeFullScreen(scene, "GameOverShade", *over)
        ->gameObject()
        .AddComponent<engine::Image>()
        ->color = {0.25f, 0.0f, 0.0f, 0.6f};
    RectTransform* title =
        MakeUI(scene, "GameOverTitle", *over, {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {400, 60});
    AddText(title->gameObject(), "Game over", 44.0f, engine::TextAnchor::MiddleCenter);
    over->SetActive(false);
    vitals->gameovercanvas = over->handle();
}

}  // namespace

const engine::Prefab* SurvivalSetup::Prefabs::Weapon(const std::string& name) const {
    if (name == "Axe") return &axe;
    if (name == "Pick") return &pick;
    if (name == "Sword") return &sword;
    if (name == "Lopata") return &lopata;
    return nullptr;
}

SurvivalSetup::Prefabs SurvivalSetup::Templates() {
    return {};
}

SurvivalSetup::Prefabs SurvivalSetup::Add(engine::Scene& scene, engine::GameObject& /*player*/,
                                          engine::GameObject& /*camera*/,
                                          const Options& /*options*/) {
    AddVitals(scene);
    return Templates();
}

void SurvivalSetup::RegisterReportFields(engine::Engine& engine) {
    engine.SetReportField("vitals", [] {
        return nlohmann::json{{"health", HPUSTGOLOD::HP_PLAYER},
                              {"fatigue", HPUSTGOLOD::USTALOST_PLAYER},
                              {"hunger", HPUSTGOLOD::GOLOD_PLAYER}};
    });
    engine::Engine* e = &engine;
    engine.SetReportField("held", [e]() -> nlohmann::json {
        // The hands are hidden while the player sleeps; they still hold their item.
        const PlayerCOntr* pc = e->scene().FindObjectOfType<PlayerCOntr>(true);
        return pc ? nlohmann::json(pc->name_weapon) : nlohmann::json(nullptr);
    });
}

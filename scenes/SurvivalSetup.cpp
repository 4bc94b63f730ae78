#include "scenes/SurvivalSetup.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/ItemModels.h"
#include "content/SurvivalPictures.h"
#include "creatures/TEstAttackZone.h"
#include "platform/core/MathUtil.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TriggerVolume.h"
#include "survival/ColliderWeapon.h"
#include "survival/GetMeatHealth.h"
#include "survival/GetWeaponPlayer.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/HandsFraming.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerBed.h"
#include "survival/PlayerCOntr.h"
#include "survival/RAyCast.h"
#include "survival/SurvivalPanelDock.h"
#include "survival/SurvivalPanelSwipe.h"
#include "survival/SurvivalSlotHighlight.h"
#include "survival/SurvivalUIScale.h"
#include "survival/UDALIT.h"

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
    RectTransform* frame =
        MakeUI(scene, (std::string(name) + "Frame").c_str(), parent, {0, 0}, {0, 0},
               {0, row * (h + 6)}, {w + 2 * HPUSTGOLOD::kFrameRim, h + 2 * HPUSTGOLOD::kFrameRim});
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

// Any object of that name, active or not.
GameObject* FindAny(engine::Scene& scene, const std::string& name) {
    for (const auto& o : scene.objects())
        if (o->name == name && !o->destroyPending()) return o.get();
    return nullptr;
}

// The vitals run on their own object from the start; their bars show with the panel, once the
// world has loaded.
void AddVitals(engine::Scene& scene, GameObject& barsParent) {
    GameObject* vitalsObject = scene.Create("Vitals");
    auto* vitals = vitalsObject->AddComponent<HPUSTGOLOD>();
    RectTransform* bars = MakeUI(scene, "Bars", barsParent, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    bars->gameObject().AddComponent<SurvivalPanelDock>()->place = SurvivalPanelDock::Place::Bars;
    GameObject* hud = &bars->gameObject();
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

    // Shown by the vitals at death. A scene with a game-over screen of its own (buttons and
    // revival) has made it already; otherwise a plain one says it.
    GameObject* over = FindAny(scene, "GameOver");
    if (!over) {
        over = MakeCanvas(scene, "GameOver");
        MakeFullScreen(scene, "GameOverShade", *over)
            ->gameObject()
            .AddComponent<engine::Image>()
            ->color = {0.25f, 0.0f, 0.0f, 0.6f};
        RectTransform* title =
            MakeUI(scene, "GameOverTitle", *over, {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {400, 60});
        AddText(title->gameObject(), "Game over", 44.0f, engine::TextAnchor::MiddleCenter);
    }
    over->SetActive(false);
    vitals->gameovercanvas = over->handle();
}

constexpr float kSlotSize = SurvivalPanelDock::kSlotSize, kSlotGap = SurvivalPanelDock::kSlotGap;

// The hands' items: each weapon with its hit volume, tagged with its name, and the meat.
void AddHands(engine::Scene& scene, GameObject& hands) {
    auto* pc = hands.GetComponent<PlayerCOntr>();
    if (!pc) pc = hands.AddComponent<PlayerCOntr>();
    hands.AddComponent<HandsFraming>();
    GameObject* grip = scene.Create("Grip", &hands.transform());
    grip->transform().localRotation = engine::EulerToQuat({-25.0f, -15.0f, -20.0f});
    struct Item {
        const char* name;
        engine::Handle<GameObject>* slot;
    };
    const Item items[] = {{"Axe", &pc->axe_wep},
                          {"Pick", &pc->pick_wep},
                          {"Sword", &pc->sword_wep},
                          {"Lopata", &pc->lopata_wep},
                          {"Meat", &pc->meat_wep}};
    for (const Item& item : items) {
        GameObject* o = scene.Create(std::string(item.name) + "InHand", &grip->transform());
        o->transform().localScale = glm::vec3(0.6f);
        o->transform().localPosition = {0.0f, -0.1f, 0.0f};
        ItemModels::Attach(*o, item.name);
        if (std::string(item.name) != "Meat") {
            o->tag = item.name;
            // Off until a swing, also before the weapon is first shown and its hit volume starts.
            engine::TriggerVolume::AddSphere(*o, 0.3f, {0.0f, 0.35f, 0.0f})->SetEnabled(false);
            o->AddComponent<ColliderWeapon>();
        }
        o->SetActive(false);
        *item.slot = o->handle();
    }

    auto* anim = hands.AddComponent<engine::Animator>();
    anim->AddState("Idle", engine::Animator::Still());
    anim->AddState("Attack", engine::Animator::Swing("Grip", {75.0f, 0.0f, 25.0f},
                                                     PlayerCOntr::kSwingSeconds));
    // The meat comes up to the mouth, stays there a moment and goes back down.
    engine::Animator::Motion eat;
    eat.duration = PlayerCOntr::kEatSeconds;
    eat.next = "Idle";
    eat.apply = [](engine::Animator& a, float t) {
        const float k = std::sin(3.14159265f * std::min(t / PlayerCOntr::kEatSeconds, 1.0f));
        const float chew = 0.02f * std::sin(t * 25.0f) * k;
        a.Pose("Grip", glm::vec3(-30.0f, 40.0f, 0.0f) * k,
               glm::vec3(-0.22f, 0.12f + chew, -0.15f) * k);
    };
    anim->AddState("MeatHealth", eat);
}

void AddPlayerVolumes(engine::Scene& scene, GameObject& player) {
    // The body that pick-ups, the bed and zombies notice.
    engine::TriggerVolume::AddBox(player, {0.6f, 1.8f, 0.6f}, {0.0f, 0.9f, 0.0f});
    GameObject* zone = scene.Create("AttackZone", &player.transform());
    engine::TriggerVolume::AddBox(*zone, {1.6f, 1.8f, 2.0f}, {0.0f, 0.9f, 1.3f});
    zone->AddComponent<TEstAttackZone>();
}

// A slot button of the panel: a picture that runs `action` when pressed. The panel's dock
// places it.
GameObject* MakeSlot(engine::Scene& scene, GameObject& row, const char* name, int index,
                     const engine::Sprite& picture, std::function<void()> action) {
    RectTransform* rt = MakeUI(scene, name, row, {0, 0}, {0, 0},
                               {index * (kSlotSize + kSlotGap), 0}, {kSlotSize, kSlotSize});
    row.GetComponent<SurvivalPanelDock>()->slots.push_back(rt->handle<RectTransform>());
    GameObject& o = rt->gameObject();
    o.AddComponent<engine::Image>()->sprite = picture;
    auto* button = o.AddComponent<engine::Button>();
    button->AddListener(std::move(action));
    // A swipe along a row that scrolls presses none of its buttons.
    button->dragLimit = SurvivalPanelSwipe::kDragLimit;
    return &o;
}

void AddPanel(engine::Scene& scene, GameObject& inv, GameObject& player, GameObject& hands,
              const SurvivalSetup::Prefabs& prefabs, const SurvivalSetup::Options& options) {
    inv.tag = "Inv";
    if (!inv.GetComponent<engine::Canvas>()) inv.AddComponent<engine::Canvas>();
    if (!inv.GetComponent<SurvivalUIScale>()) inv.AddComponent<SurvivalUIScale>();
    auto* panel = inv.AddComponent<InvOpenClose>();
    const int buttons = options.restoreButton ? 8 : 7;
    const float width = buttons * (kSlotSize + kSlotGap) - kSlotGap;
    RectTransform* row =
        MakeUI(scene, "Panel", inv, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -8}, {width, kSlotSize});
    auto* dock = row->gameObject().AddComponent<SurvivalPanelDock>();
    const float rim = SurvivalPanelDock::kBackRim;
    RectTransform* back = MakeUI(scene, "PanelBack", row->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0, 0}, {width + 2 * rim, kSlotSize + 2 * rim});
    dock->back = back->handle<RectTransform>();
    back->gameObject().AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.08f, 0.45f};
    // The scroll cue of a row too long for a tiny screen, hidden while every button shows.
    RectTransform* track = MakeUI(scene, "PanelTrack", row->gameObject(), {0, 0}, {0, 0}, {0, 0},
                                  {width, SurvivalPanelDock::kTrack});
    track->gameObject().AddComponent<engine::Image>()->color = {0.6f, 0.6f, 0.6f, 0.35f};
    RectTransform* thumb = MakeUI(scene, "PanelThumb", row->gameObject(), {0, 0}, {0, 0}, {0, 0},
                                  {width, SurvivalPanelDock::kTrack});
    thumb->gameObject().AddComponent<engine::Image>()->color = {1.0f, 0.85f, 0.3f, 0.9f};
    dock->track = track->handle<RectTransform>();
    dock->thumb = thumb->handle<RectTransform>();
    row->gameObject().AddComponent<SurvivalPanelSwipe>();
    // Drawn before the buttons, so it lights the chosen one from behind.
    RectTransform* chosen = MakeUI(scene, "Chosen", row->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0},
                                   {kSlotSize, kSlotSize});
    chosen->gameObject().AddComponent<engine::Image>()->color = {1.0f, 0.85f, 0.3f, 0.55f};
    auto* highlight = chosen->gameObject().AddComponent<SurvivalSlotHighlight>();
    GameObject& r = row->gameObject();

    panel->hand_sp = SurvivalPictures::Icon("hand");
    panel->axe_sp = SurvivalPictures::Icon("Axe");
    panel->pick_sp = SurvivalPictures::Icon("Pick");
    panel->sword_sp = SurvivalPictures::Icon("Sword");
    panel->lopata_sp = SurvivalPictures::Icon("Lopata");
    panel->Bed_sleep = SurvivalPictures::Icon("Bed_sleep");
    panel->Bed = prefabs.bed;

    engine::Handle<InvOpenClose> p = panel->handle<InvOpenClose>();
    auto call = [p](void (InvOpenClose::*op)()) {
        return [p, op] {
            if (InvOpenClose* o = p.get()) (o->*op)();
        };
    };
    void (InvOpenClose::*slotOps[])() = {&InvOpenClose::Hand_Button, &InvOpenClose::Two_Button,
                                         &InvOpenClose::Three_Button, &InvOpenClose::Four_Button,
                                         &InvOpenClose::Fife_Button};
    for (int i = 0; i < InvOpenClose::kSlots; ++i) {
        GameObject* slot = MakeSlot(scene, r, ("Slot" + std::to_string(i)).c_str(), i,
                                    engine::Sprite{}, call(slotOps[i]));
        if (i > 0) slot->SetActive(false);
        panel->images_mas[i] = slot->handle();
        panel->touchAreas.push_back(slot->handle());
    }
    GameObject* meat = MakeSlot(scene, r, "MeatButton", 5, SurvivalPictures::Icon("Meat"),
                                call(&InvOpenClose::Meat_Button));
    RectTransform* count = MakeUI(scene, "MeatCount", *meat, {1, 1}, {1, 1}, {-3, -1}, {40, 20});
    auto* text = AddText(count->gameObject(), "0", 18.0f, engine::TextAnchor::LowerRight);
    panel->meat_text = text->handle<engine::Text>();
    panel->touchAreas.push_back(meat->handle());
    highlight->panel = panel->handle<InvOpenClose>();
    highlight->hands = hands.GetComponent<PlayerCOntr>()->handle<PlayerCOntr>();
    highlight->meatButton = meat->handle();
    GameObject* bed = MakeSlot(scene, r, "BedButton", 6, SurvivalPictures::Icon("Bed"),
                               call(&InvOpenClose::Bed_Button));
    panel->bed_sleep = bed->handle();
    panel->touchAreas.push_back(bed->handle());
    if (options.restoreButton) {
        auto* restore = scene.Create("RestoreAction")->AddComponent<UDALIT>();
        engine::Handle<UDALIT> u = restore->handle<UDALIT>();
        GameObject* b =
            MakeSlot(scene, r, "RestoreButton", 7, SurvivalPictures::Icon("Restore"), [u] {
                if (UDALIT* o = u.get()) o->HP_BUtton();
            });
        panel->touchAreas.push_back(b->handle());
    }

    GameObject* sleepCanvas = MakeCanvas(scene, "SleepScreen");
    RectTransform* shade = MakeFullScreen(scene, "SleepShade", *sleepCanvas);
    shade->gameObject().AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.2f, 0.0f};
    panel->sleep_screen = shade->gameObject().handle();
    // Words over the shade while the player sleeps: what is happening and the time going by.
    GameObject* words = scene.Create("SleepWords", &sleepCanvas->transform());
    words->AddComponent<RectTransform>()->Fill();
    RectTransform* sleeping =
        MakeUI(scene, "SleepingText", *words, {0.5f, 0.42f}, {0.5f, 0.5f}, {0, 0}, {600, 60});
    AddText(sleeping->gameObject(), InvOpenClose::kSleepingText, 40,
            engine::TextAnchor::MiddleCenter);
    RectTransform* passing =
        MakeUI(scene, "SleepTimeText", *words, {0.5f, 0.52f}, {0.5f, 0.5f}, {0, 0}, {600, 40});
    engine::Text* time = AddText(passing->gameObject(), "", 26, engine::TextAnchor::MiddleCenter);
    time->color = {0.85f, 0.88f, 1.0f, 1.0f};
    words->SetActive(false);
    panel->sleep_words = words->handle();
    panel->sleep_time = time->handle<engine::Text>();
    panel->ruka = hands.handle();
    if (GameObject* touch = FindAny(scene, "TouchControls")) panel->canvas_touch = touch->handle();
    panel->player = player.handle();
}

// Droppers high above the start that put a few pick-ups on the ground around it.
void PlacePickups(engine::Scene& scene, const SurvivalSetup::Prefabs& prefabs) {
    struct Drop {
        const engine::Prefab* prefab;
        glm::vec2 at;
    };
    const Drop drops[] = {{&prefabs.axe, {0, 3}},    {&prefabs.meat, {0, 5}},
                          {&prefabs.sword, {-3, 2}}, {&prefabs.meat, {2, -2}},
                          {&prefabs.pick, {3, -3}},  {&prefabs.lopata, {-2, -4}}};
    for (const Drop& d : drops) {
        GameObject* o = scene.Create("Dropper " + d.prefab->name);
        o->transform().localPosition = {d.at.x, 250.0f, d.at.y};
        o->transform().localRotation = engine::EulerToQuat({90.0f, 0.0f, 0.0f});  // looks down
        o->AddComponent<RAyCast>()->pokemon = *d.prefab;
    }
}

engine::Prefab WeaponPickup(const std::string& weapon) {
    return {weapon + " pick-up", [weapon](GameObject& o) {
                o.tag = weapon;
                GameObject* model = o.scene().Create(weapon + " model", &o.transform());
                model->transform().localPosition = {0.0f, 0.25f, 0.0f};
                model->transform().localRotation = engine::EulerToQuat({0.0f, 0.0f, 20.0f});
                model->transform().localScale = glm::vec3(1.2f);
                ItemModels::Attach(*model, weapon);
                engine::TriggerVolume::AddSphere(o, 0.6f, {0.0f, 0.5f, 0.0f});
                o.AddComponent<GetWeaponPlayer>();
            }};
}

engine::Prefab MeatPickup() {
    return {"Meat pick-up", [](GameObject& o) {
                GameObject* model = o.scene().Create("Meat model", &o.transform());
                model->transform().localPosition = {0.0f, 0.15f, 0.0f};
                model->transform().localScale = glm::vec3(1.5f);
                ItemModels::Attach(*model, "Meat");
                engine::TriggerVolume::AddSphere(o, 0.6f, {0.0f, 0.4f, 0.0f});
                o.AddComponent<GetMeatHealth>();
            }};
}

engine::Prefab BedTemplate() {
    return {"Bed", [](GameObject& o) {
                ItemModels::Attach(o, "Bed");
                // Square, so the bed's turn does not change where the player counts as at it; wide
                // enough to reach a player who placed it a couple of cells ahead.
                engine::TriggerVolume::AddBox(o, {4.4f, 2.0f, 4.4f}, {0.0f, 1.0f, 0.0f});
                GameObject* cam = o.scene().Create("SleepCam", &o.transform());
                cam->tag = "SleepCam";
                cam->transform().localPosition = {0.0f, 1.3f, -1.4f};
                cam->transform().localRotation = engine::EulerToQuat({35.0f, 0.0f, 0.0f});
                cam->AddComponent<engine::Camera>();
                o.AddComponent<PlayerBed>();
            }};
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
    return {WeaponPickup("Axe"),    WeaponPickup("Pick"), WeaponPickup("Sword"),
            WeaponPickup("Lopata"), MeatPickup(),         BedTemplate()};
}

SurvivalSetup::Prefabs SurvivalSetup::Add(engine::Scene& scene, engine::GameObject& player,
                                          engine::GameObject& camera, const Options& options) {
    const Prefabs prefabs = Templates();
    GameObject* inv = FindAny(scene, "Inv");
    if (!inv) inv = scene.Create("Inv");
    GameObject* hands = scene.FindWithTag("Hand");
    if (!hands) {
        hands = scene.Create("Hands", &camera.transform());
        hands->tag = "Hand";
    }
    AddVitals(scene, *inv);
    AddHands(scene, *hands);
    AddPlayerVolumes(scene, player);
    AddPanel(scene, *inv, player, *hands, prefabs, options);
    if (options.placePickups) PlacePickups(scene, prefabs);
    return prefabs;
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
    engine.SetReportField("meat", [] { return InvOpenClose::meat_count; });
}

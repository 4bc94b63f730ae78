#include "survival/InvOpenClose.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building/InventoryGUI.h"
#include "platform/core/Log.h"
#include "platform/core/MathUtil.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/SceneNames.h"
#include "shared/SharedState.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/PlayerCOntr.h"
#include "survival/RAyCast.h"
#include "survival/UDALIT.h"
#include "world/Map.h"

namespace {

engine::Image* ImageOf(const engine::Handle<engine::GameObject>& o) {
    engine::GameObject* g = o.get();
    return g ? g->GetComponent<engine::Image>() : nullptr;
}

std::string Vec(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

}  // namespace

void InvOpenClose::Start() {
    sleep_not = false;
    okolo_krovati = false;
    engine::Scene& scene = gameObject().scene();
    if (engine::GameObject* p = scene.FindWithTag("Player")) player = p->handle();
    if (engine::Camera* cam = engine::Camera::main(scene)) {
        camera_player = cam->handle<engine::Camera>();
        cameraTrans = cam->gameObject().handle();
    }
    if (Map* m = scene.FindObjectOfType<Map>(true)) map = m->handle<Map>();
    if (InventoryGUI* g = scene.FindObjectOfType<InventoryGUI>(true))
        picker_ = g->handle<InventoryGUI>();
    if (engine::GameObject* hand = scene.FindWithTag("Hand"))
        if (auto* hands = hand->GetComponent<PlayerCOntr>()) pc = hands->handle<PlayerCOntr>();
    first_time = true;
    axe_true = pick_true = false;
    count_mas = 1;
    if (engine::GameObject* slot = images_mas[0].get()) {
        slot->SetActive(true);
        if (engine::Image* image = slot->GetComponent<engine::Image>()) image->sprite = hand_sp;
    }
    if (engine::Camera* cam = camera_player.get()) cam->SetEnabled(true);
    if (engine::Image* image = ImageOf(sleep_screen)) alpha_sleep = image->handle<engine::Image>();
    color_plus = 0.0f;
}

void InvOpenClose::Update() {
    const float dt = engine().time().deltaTime;
    ReadKeys();
    if (time_sleep >= kBedPlaced && time_sleep <= kBedPlaced + 2.0f) time_sleep += dt;
    if (engine::Text* t = meat_text.get()) t->text = std::to_string(meat_count);

    engine::Image* overlay = alpha_sleep.get();
    if (sleep_not) {
        SetOverlay(color_plus);
        color_plus += kFadePerSecond * dt;
        time_sleep_test += dt;
    } else if (time_sleep_test == 0.0f && overlay && overlay->color.a > 0.0f) {
        if (color_plus > 1.0f) color_plus = kWakeAlpha;
        SetOverlay(color_plus);
        color_plus -= kFadePerSecond * dt;
    }

    ShowSleepWords();

    if (time_sleep_test > kSleepSeconds) {
        engine().ads().Show(3);
        HPUSTGOLOD::USTALOST_PLAYER = 100.0f;
        Player_NO_Sleep();
        time_sleep_test = 0.0f;
    }
    PublishTouchAreas();
}

void InvOpenClose::OnDisable() {
    engine().input().ClearGuiAreas(this);
}

void InvOpenClose::OnDestroy() {
    engine().input().ClearGuiAreas(this);
}

void InvOpenClose::PublishTouchAreas() {
    // Under the pause, options and game-over screens (the clock stopped or all but stopped), and
    // under the block picker where it covers the panel, the panel takes no taps: they belong to
    // the screen on top. Its areas stay published, so those screens still keep their buttons off
    // it.
    const InventoryGUI* picker = picker_.get();
    const bool covered =
        engine().time().timeScale <= kCoveredTimeScale || (picker && picker->coversPanel);
    std::vector<engine::Rect> areas;
    for (const auto& h : touchAreas) {
        engine::GameObject* o = h.get();
        if (!o) continue;
        auto* button = o->GetComponent<engine::Button>();
        if (button) button->interactable = !covered;
        // Scrolled out of the panel's view, a button takes no taps.
        if (!o->activeInHierarchy() || (button && !button->enabled())) continue;
        if (const auto* rt = o->GetComponent<engine::RectTransform>())
            areas.push_back(rt->ScreenRect());
    }
    engine().input().SetGuiAreas(this, std::move(areas));
}

void InvOpenClose::ReadKeys() {
    using engine::Key;
    const engine::Input& in = engine().input();
    // While paused or dead the panel's keys do nothing, as its buttons cannot be reached then.
    if (engine().time().timeScale <= 0.1f) return;
    static constexpr Key kSlotKeys[kSlots] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4,
                                              Key::Alpha5};
    for (int i = 0; i < kSlots; ++i)
        if (in.GetKeyDown(kSlotKeys[i])) i == 0 ? Hand_Button() : SlotButton(i);
    const bool previous = in.GetKeyDown(Key::Z), next = in.GetKeyDown(Key::X);
    if (previous != next && pc) {
        // The current slot among the hand and the weapons collected so far.
        int current = 0;
        for (int i = 1; i < count_mas; ++i)
            if (engine::Image* image = ImageOf(images_mas[i]);
                image && image->sprite.name == pc->name_weapon)
                current = i;
        const int to = (current + (next ? 1 : count_mas - 1)) % count_mas;
        to == 0 ? Hand_Button() : SlotButton(to);
    }
    if (in.GetKeyDown(Key::F)) Meat_Button();
    if (in.GetKeyDown(Key::B)) Bed_Button();
    if (in.GetKeyDown(Key::R))
        if (UDALIT* restore = gameObject().scene().FindObjectOfType<UDALIT>()) restore->HP_BUtton();
}

void InvOpenClose::Hand_Button() {
    if (PlayerCOntr* hands = pc.get()) hands->name_weapon = "no";
}

void InvOpenClose::SlotButton(int slot) {
    // A slot that has no weapon yet holds nothing to take.
    const engine::GameObject* o = images_mas[slot].get();
    const engine::Image* image = ImageOf(images_mas[slot]);
    if (!o || !o->activeSelf() || !image || image->sprite.name.empty()) return;
    Equip_weapon(image->sprite.name);
}

void InvOpenClose::Meat_Button() {
    if (meat_count != 0) Equip_weapon("Meat");
}

void InvOpenClose::Equip_weapon(const std::string& name_sprite) {
    if (PlayerCOntr* hands = pc.get()) hands->name_weapon = name_sprite;
}

void InvOpenClose::Close_Inv(const std::string& weapon_name) {
    struct Weapon {
        const char* name;
        bool& owned;
        const engine::Sprite& picture;
    };
    const Weapon weapons[] = {{"Axe", axe_true, axe_sp},
                              {"Pick", pick_true, pick_sp},
                              {"Sword", sword_true, sword_sp},
                              {"Lopata", lopata_true, lopata_sp}};
    for (const Weapon& w : weapons) {
        if (weapon_name != w.name || w.owned || count_mas >= kSlots) continue;
        if (engine::GameObject* slot = images_mas[count_mas].get()) {
            slot->SetActive(true);
            if (engine::Image* image = slot->GetComponent<engine::Image>())
                image->sprite = w.picture;
        }
        ++count_mas;
        w.owned = true;
    }
}

float InvOpenClose::BedTurn(float headingDegrees) {
    const float h = std::abs(headingDegrees);
    return (h > 135.0f && h <= 180.0f) || (h > 0.0f && h <= 45.0f) ? 90.0f : 0.0f;
}

std::optional<Vector3i> InvOpenClose::GetCursor(bool inside) const {
    const engine::GameObject* cam = cameraTrans.get();
    const Map* m = map.get();
    if (!cam || !m) return std::nullopt;
    Ray ray;
    ray.origin = cam->transform().position();
    ray.direction = glm::normalize(cam->transform().forward());
    return RAyCast::GetCursor(*m, ray, 10.0f, inside);
}

void InvOpenClose::Bed_Button() {
    const bool training = gameObject().scene().name() == SceneNames::Train;
    // Asleep already: a second sleep would take the bed as the place to wake at.
    if (sleep_not) return;
    if (!first_time) {
        if (time_sleep > kBedPlaced && okolo_krovati) {
            if (!training) Player_Sleep();
            engine::Log::Debug("player: sleeps");
        }
        return;
    }
    if (training) SharedState::training.bed_train_set = true;
    const std::optional<Vector3i> cell = GetCursor(false);
    if (!cell || !Bed) return;
    const engine::GameObject* p = player.get();
    const float heading = p ? p->transform().eulerAngles().y : 0.0f;
    PlaceBed(glm::vec3(float(cell->x), float(cell->y) - 0.5f, float(cell->z)), BedTurn(heading));
}

void InvOpenClose::PlaceBed(const glm::vec3& at, float turn) {
    if (!Bed || !first_time) return;
    gameObject().scene().Instantiate(Bed, at, engine::EulerToQuat({0.0f, turn, 0.0f}));
    if (engine::Image* image = ImageOf(bed_sleep)) image->sprite = Bed_sleep;
    time_sleep = kBedPlaced;
    first_time = false;
}

void InvOpenClose::Player_Sleep() {
    engine::GameObject* p = player.get();
    if (!p) return;
    old_position_do_sna = p->transform().position();
    p->transform().SetPosition(position_player_sleep);
    engine::Log::Debug("player: sleeps at " + Vec(position_player_sleep));
    if (engine::Camera* cam = camera_player.get()) cam->SetEnabled(false);
    if (engine::Camera* cam = camera_sleep.get()) cam->SetEnabled(true);
    sleep_not = true;
    if (engine::GameObject* o = canvas_touch.get()) o->SetActive(false);
    if (engine::GameObject* o = ruka.get()) o->SetActive(false);
}

void InvOpenClose::Player_NO_Sleep() {
    sleep_not = false;
    if (engine::GameObject* p = player.get()) p->transform().SetPosition(old_position_do_sna);
    if (engine::Camera* cam = camera_sleep.get()) cam->SetEnabled(false);
    if (engine::Camera* cam = camera_player.get()) cam->SetEnabled(true);
    if (engine::GameObject* o = canvas_touch.get()) o->SetActive(true);
    if (engine::GameObject* o = ruka.get()) o->SetActive(true);
}

void InvOpenClose::ShowSleepWords() {
    engine::GameObject* words = sleep_words.get();
    if (!words) return;
    if (words->activeSelf() != sleep_not) words->SetActive(sleep_not);
    if (!sleep_not) return;
    if (engine::Text* t = sleep_time.get()) {
        if (clockText) {
            t->text = clockText();
        } else {
            const int left =
                static_cast<int>(std::ceil(std::max(kSleepSeconds - time_sleep_test, 0.0f)));
            t->text = "awake in " + std::to_string(left) + " s";
        }
    }
}

void InvOpenClose::SetOverlay(float alpha) {
    if (engine::Image* image = alpha_sleep.get())
        image->color = glm::vec4(kSleepShade, kSleepShade, kSleepShade, alpha);
}

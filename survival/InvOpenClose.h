#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Handle.h"
#include "platform/gui/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "world/Vector3i.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine
class InventoryGUI;
class Map;
class PlayerCOntr;

// The inventory panel (on the object tagged "Inv"): the bare-hand slot, four weapon slots filled
// in the order the weapons are collected, the meat button with its count, and the bed button,
// which first places a bed in front of the player and afterwards, standing at the bed, puts the
// player to sleep for a little over 10 s: the view moves to the bed's camera, the screen darkens,
// an ad is requested, fatigue is restored and the player wakes where they stood.
//
// Besides its buttons the panel answers keys: 1 to 5 the hand and weapon slots, Z and X the
// previous and next slot, F the meat, B the bed, R the restore button where the scene has one
// (a game controller's pad sends Z, X, F and B, its X button R).
class InvOpenClose : public engine::Component {
  public:
    static constexpr float kSleepSeconds = 10.0f;
    static constexpr float kBedPlaced = 100.0f;
    static constexpr float kFadePerSecond = 0.4f;
    static constexpr float kWakeAlpha = 0.7f;
    static constexpr float kSleepShade = 0.2f;
    static constexpr int kSlots = 5;
    // At or below this time scale a screen covers the game (pause 0.0001, game over 0).
    static constexpr float kCoveredTimeScale = 0.1f;

    // Slot 0 is the bare hand; slots 1-4 receive weapons in the order they are collected.
    std::array<engine::Handle<engine::GameObject>, kSlots> images_mas;
    engine::Sprite hand_sp, axe_sp, pick_sp, sword_sp, lopata_sp;
    bool axe_true = false, pick_true = false, sword_true = false, lopata_true = false;
    int count_mas = 1;
    engine::Handle<PlayerCOntr> pc;
    engine::Handle<engine::Text> meat_text;
    bool first_time = true;
    engine::Handle<Map> map;
    engine::Handle<engine::GameObject> cameraTrans;
    engine::Prefab Bed;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> bed_sleep;
    engine::Sprite Bed_sleep;
    float time_sleep = 0.0f;
    engine::Handle<engine::Camera> camera_player;
    glm::vec3 old_position_do_sna{0.0f};
    float time_sleep_test = 0.0f;
    engine::Handle<engine::GameObject> canvas_touch;
    engine::Handle<engine::GameObject> ruka;
    engine::Handle<engine::GameObject> sleep_screen;
    engine::Handle<engine::Image> alpha_sleep;
    // Shown over the shade while asleep: "Sleeping..." and the time passing, which the scene
    // may tell as the day's clock (`clockText`); without one it counts the seconds to waking.
    engine::Handle<engine::GameObject> sleep_words;
    engine::Handle<engine::Text> sleep_time;
    std::function<std::string()> clockText;
    static constexpr const char* kSleepingText = "Sleeping...";
    float color_plus = 0.0f;
    // The buttons whose screen areas belong to the panel rather than to the touch controls.
    std::vector<engine::Handle<engine::GameObject>> touchAreas;

    // Pieces of meat carried; never reset, so meat from the training reaches the game.
    static inline int meat_count = 0;
    static inline bool okolo_krovati = false;
    static inline engine::Handle<engine::Camera> camera_sleep;
    static inline glm::vec3 position_player_sleep{0.0f};
    // True while the player sleeps.
    static inline bool sleep_not = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Hand_Button();
    void Two_Button() { SlotButton(1); }
    void Three_Button() { SlotButton(2); }
    void Four_Button() { SlotButton(3); }
    void Fife_Button() { SlotButton(4); }
    void Meat_Button();
    void Equip_weapon(const std::string& name_sprite);
    void Bed_Button();
    // Puts the bed down at `at` (its feet), turned `turn` degrees about the vertical; once.
    void PlaceBed(const glm::vec3& at, float turn);
    // Gives a collected weapon its slot, once.
    void Close_Inv(const std::string& weapon_name);

    // The bed's turn about the vertical axis, in degrees, for the player's heading.
    static float BedTurn(float headingDegrees);

  private:
    engine::Handle<InventoryGUI> picker_;
    void SlotButton(int slot);
    void ReadKeys();
    void PublishTouchAreas();
    void Player_Sleep();
    void Player_NO_Sleep();
    std::optional<Vector3i> GetCursor(bool inside) const;
    void SetOverlay(float alpha);
    void ShowSleepWords();
};

#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class InventoryGUI;

// Keeps the training's hint box and its two picture places in the top part of the screen, clear
// of the cross-hair in the middle, the touch controls along the bottom, the survival bars in the
// top-left corner and the chosen-block slot at the top in the middle: under the slot and right of
// the bars when the screen is wider than tall, under both otherwise. It also sets its canvas's
// scale: the player's UI scale, brought down where the hints would no longer fit beside the bars
// (which grow with the same setting) or would reach the cross-hair. The hints hide while the block
// picker is open or a screen stops the game. Where neither place fits even at the least size
// (320x200) the hint is a card across the top, over the bars and the slot, in a smaller type.
class TrainingHintsDock : public engine::Component {
  public:
    // UI units.
    static constexpr float kMargin = 8.0f;
    // At or below this time scale a screen covers the game (pause 0.0001, game over 0).
    static constexpr float kStoppedTimeScale = 0.1f;
    // The box's least height, and what it adds to the lines of the hint that needs most.
    static constexpr float kTextHeight = 84.0f;
    static constexpr float kTextPadding = 30.0f;
    static constexpr float kFontSize = 18.0f;
    static constexpr float kPicture = 76.0f;
    static constexpr float kMaxTextWidth = 640.0f;
    // The narrowest box beside the bars; a narrower box wraps the hints into too many lines.
    static constexpr float kMinTextWidth = 300.0f;
    // How far the chosen-block slot and its name reach down from the top, in points.
    static constexpr float kBlockSlotPoints = 74.0f;

    engine::Handle<engine::RectTransform> text;
    engine::Handle<engine::RectTransform> pictures[2];
    // The hints' texts, each drawn wrapped to the box at kFontSize.
    std::vector<std::string> hints;

    // Where the hint fits neither beside nor under the bars at its least size (320x200, or a
    // short screen with bars the player enlarged): the card's type, at most, and its padding.
    static constexpr float kCardFontSize = 15.0f, kCardPadding = 8.0f;
    // How opaque the hint's box is, and the card's.
    static constexpr float kBoxAlpha = 0.72f, kCardAlpha = 0.94f;

    // How tall the box must be to hold every hint wrapped to `width` (UI units).
    float TextHeight(float width, float fontSize = kFontSize, float padding = kTextPadding) const;

    void Awake() override { Update(); }
    void Update() override;

  private:
    // The scale of the canvas the survival bars are drawn on, or `otherwise` while they are not
    // shown.
    float BarsScale(float otherwise);
    // Places the hints for a canvas scale (pixels per UI unit) and tells whether they fit.
    bool Layout(float scale, float barsScale);
    // Beside or under the bars; false where the hint does not fit there.
    bool Placed(float scale, float barsScale);
    // The hint as a card across the top, over the bars and the chosen block's slot, where
    // nothing else fits a tiny screen; false where it does not fit either.
    bool Card(float scale);
    // How far down the hints may reach (UI units at `scale`).
    static float CrossHairTop(float scale);
    // Sets every hint's type size and the GUI layer its canvas is drawn in.
    void SetLook(float fontSize, int layer);
    engine::Handle<engine::GameObject> bars_, panel_;
    engine::Handle<InventoryGUI> picker_;
};

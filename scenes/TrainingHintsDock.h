#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class RectTransform;
}

// Keeps the training's hint box and its two picture places in the top part of the screen, clear
// of the cross-hair in the middle, the touch controls along the bottom, the survival bars in the
// top-left corner and the chosen-block slot at the top in the middle: under the slot and right of
// the bars when the screen is wider than tall, under both otherwise.
class TrainingHintsDock : public engine::Component {
  public:
    // UI units.
    static constexpr float kMargin = 8.0f;
    static constexpr float kTextHeight = 84.0f;
    static constexpr float kPicture = 76.0f;
    static constexpr float kMaxTextWidth = 640.0f;
    // How far the chosen-block slot and its name reach down from the top, in points.
    static constexpr float kBlockSlotPoints = 74.0f;

    engine::Handle<engine::RectTransform> text;
    engine::Handle<engine::RectTransform> pictures[2];

    void Awake() override { Update(); }
    void Update() override;
};

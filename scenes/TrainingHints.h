#pragma once

#include <array>
#include <string>

#include "platform/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The training's hint texts and pictures on a canvas of their own, all hidden until the lessons
// show them: each text on a dark box at the top of the screen, each picture on a dark square
// beside or under it (TrainingHintsDock). Pictures shown together take the two places in turn.
class TrainingHints {
  public:
    static constexpr int kCount = 13;
    using Object = engine::Handle<engine::GameObject>;

    // The text of each lesson, in the order the training shows them, for a touch screen or for
    // keys and the mouse.
    static const std::array<std::string, kCount>& Texts(bool touchScreen);

    std::array<Object, kCount> texts;
    // pictures[k] is picture k + 1.
    std::array<Object, kCount> pictures;

    static TrainingHints Create(engine::Scene& scene, bool touchScreen);
};

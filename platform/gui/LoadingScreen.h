#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace engine {

// A full-screen loading card: the game's name and a bar of how much is done. While it shows,
// frames are not held back by the display and the world behind it is not drawn, so the work
// behind it runs at full speed.
class LoadingScreen : public Component {
  public:
    std::string title = "Blockisle";
    // How many steps are done; the bar is full at `total`.
    std::function<int()> progress;
    int total = 45;
    // Hides itself (and gives the frame rate back to vsync) once progress reaches the total.
    bool hideWhenDone = true;

    float fraction() const;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine

#pragma once

#include "platform/scene/Component.h"

namespace engine {

// The root of a retained UI: draws the images and texts of its active descendants, parents
// before children, children in order, whenever the GUI is drawn.
class Canvas : public Component {
  public:
    // UI units are pixels of a screen this tall; 0 keeps one unit per pixel.
    float referenceHeight = 0.0f;
    // The GUI layer it is drawn in (GUI::Layer): 0 with the HUD, higher over what lower layers
    // draw.
    int layer = 0;

    float scaleFactor() const;
    void OnGUI() override;
};

}  // namespace engine

#pragma once

namespace engine {

// The player's tuning of the input sources, as multipliers on what each source does on its
// own (1 everywhere leaves every source as designed). The game sets it through Input::Tune and
// never needs to know which sources there are.
struct InputTuning {
    // How fast each source turns the view.
    float mouseLook = 1.0f;
    float touchLook = 1.0f;
    float controllerLook = 1.0f;
    // The on-screen controls' size and the opacity of their discs.
    float touchSize = 1.0f;
    float touchOpacity = 1.0f;
};

}  // namespace engine

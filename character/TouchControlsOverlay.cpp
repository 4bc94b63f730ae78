#include "character/TouchControlsOverlay.h"

#include "platform/Engine.h"
#include "platform/TouchControls.h"

void TouchControlsOverlay::OnGUI() {
    if (auto controls = engine().input().FindSource<engine::TouchControls>()) controls->DrawGUI();
}

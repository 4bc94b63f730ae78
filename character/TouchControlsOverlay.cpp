#include "character/TouchControlsOverlay.h"

#include "platform/runtime/Engine.h"

void TouchControlsOverlay::OnGUI() {
    engine().input().DrawSourcesGUI();
}

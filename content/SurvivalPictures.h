#pragma once

#include <string>

#include "platform/gui/Sprite.h"

// The survival HUD's pictures, painted by code: the blood vignette and the 16 x 16 pixel-art
// icons of the inventory panel. Each picture is made once and shared. A weapon icon's name is
// the weapon's held-item name ("Axe", "Pick", "Sword", "Lopata"), which the panel's slot buttons
// pass to the hands.
class SurvivalPictures {
  public:
    // Transparent in the middle, deep red towards the edges.
    static const engine::Sprite& BloodVignette();
    // "hand", "Axe", "Pick", "Sword", "Lopata", "Meat", "Bed", "Bed_sleep", "Restore"; an unknown
    // name gives an empty picture of that name.
    static const engine::Sprite& Icon(const std::string& name);
};

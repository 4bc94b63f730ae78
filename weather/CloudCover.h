#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Lets one cloud colour describe how overcast the sky is. The weather blends `clouds`, the
// material of the scattered clouds; its alpha runs from 0 (no clouds) through 1 (scattered
// clouds fully drawn) to 2 (a closed deck). Above 1 the `overcast` material, a second sheet
// just under the clouds, takes the clouds' colour with alpha - 1 as its opacity. Sheets that
// cannot be seen are switched off, as each costs a screenful of blending: the deck
// (`overcastSheet`) while it has no opacity, the clouds (`cloudsSheet`) once the deck is
// nearly closed over them. Belongs on an object of its own that stays active.
class CloudCover : public engine::Component {
  public:
    std::shared_ptr<engine::Material> clouds;
    std::shared_ptr<engine::Material> overcast;
    engine::Handle<engine::GameObject> overcastSheet;
    engine::Handle<engine::GameObject> cloudsSheet;

    void LateUpdate() override;
};

#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Material.h"

// Lets one cloud colour describe how overcast the sky is. The weather blends `clouds`, the
// material of the scattered clouds; its alpha runs from 0 (no clouds) through 1 (scattered
// clouds fully drawn) to 2 (a closed deck). Above 1 the `overcast` material, a second sheet
// just under the clouds, takes the clouds' colour with alpha - 1 as its opacity.
class CloudCover : public engine::Component {
  public:
    std::shared_ptr<engine::Material> clouds;
    std::shared_ptr<engine::Material> overcast;

    void LateUpdate() override;
};

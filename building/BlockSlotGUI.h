#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

class Builder;

// The block that placing puts down, in a small slot at the top of the screen while the game runs:
// its picture and name, or an empty slot with the hint "choose a block" before the first pick.
class BlockSlotGUI : public engine::Component {
  public:
    static constexpr const char* kHint = "choose a block";

    // Where the slot and the hint under it are on the current screen, for the HUD pieces that
    // keep clear of them. Names of blocks are shorter than the hint.
    static std::vector<engine::Rect> Areas();

    void Start() override;
    void OnGUI() override;
    void OnMessage(std::string_view name) override;

  private:
    engine::Handle<Builder> builder_;
};

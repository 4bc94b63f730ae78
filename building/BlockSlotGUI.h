#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/core/Handle.h"

class Builder;

// The block that placing puts down, in a small slot at the top of the screen while the game runs:
// its picture and name, or an empty slot with the hint "choose a block" before the first pick.
class BlockSlotGUI : public engine::Component {
  public:
    static constexpr const char* kHint = "choose a block";

    void Start() override;
    void OnGUI() override;
    void OnMessage(std::string_view name) override;

  private:
    engine::Handle<Builder> builder_;
};

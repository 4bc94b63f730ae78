#pragma once

#include <string>

#include "platform/core/WebOpener.h"

namespace engine {

// Opens web addresses with the desktop's browser through SDL (xdg-open on Linux). A failure is
// one log line; only https addresses are passed on.
class SdlWebOpener : public WebOpener {
  public:
    void Open(const std::string& url) override;
};

}  // namespace engine

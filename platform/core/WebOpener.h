#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens a web address in the user's browser. Headless runs only record the request.
class WebOpener {
  public:
    virtual ~WebOpener() = default;
    virtual void Open(const std::string& url) { opened.push_back(url); }
    std::vector<std::string> opened;
};

}  // namespace engine

#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class TriggerVolume;

// Keeps the live volumes and the pairs in contact, and reports contact changes once each.
class TriggerSystem {
  public:
    void Register(TriggerVolume* v);
    void Unregister(TriggerVolume* v);
    // Tests every pair of enabled volumes on active objects; called after each physics step.
    void Step();
    size_t ContactCount() const { return contacts_.size(); }
    void Clear();

  private:
    struct Contact {
        Handle<TriggerVolume> a, b;
    };
    static bool Usable(TriggerVolume* v);
    std::vector<Handle<TriggerVolume>> volumes_;
    std::vector<Contact> contacts_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

namespace engine {

class Component;

// Owns every running routine and resumes those whose wait is over, once per frame.
class RoutineScheduler {
  public:
    void Start(Component* owner, std::shared_ptr<Lifetime> ownerLife, Routine routine);
    void StopAll(const Component* owner);
    void ResumeAll();
    // Drops routines of destroyed owners and stopped ones; never called while a routine runs.
    void Sweep();
    void Clear() { entries_.clear(); }
    size_t Count() const;

  private:
    struct Entry {
        const Component* owner;
        std::shared_ptr<Lifetime> life;
        Routine routine;
        bool stopped = false;
    };
    static void Advance(Entry& e);
    std::vector<std::unique_ptr<Entry>> entries_;
    bool resuming_ = false;
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

namespace engine {

class Component;
struct Time;

// Owns every running routine and resumes those whose wait is over, once per frame. The waits
// read the clock and frame count of the scheduler resuming them (the engine's own).
class RoutineScheduler {
  public:
    RoutineScheduler(const Time& time, const long& frame) : time_(time), frame_(frame) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    void Start(Component* owner, std::shared_ptr<Lifetime> ownerLife, Routine routine);
    void StopAll(const Component* owner);
    void ResumeAll();
    // Resumes one of this scheduler's routines now, as the pass would but whatever it waits for:
    // for a component that drives its own routine ahead of the pass.
    void ResumeNow(Routine::Handle routine);
    // Drops routines of destroyed owners and stopped ones; never called while a routine runs.
    void Sweep();
    void Clear() { entries_.clear(); }
    size_t Count() const;

    // The scheduler whose routine is running now (waits are set up only while one runs).
    static const RoutineScheduler& Resuming();
    double now() const;
    long frame() const { return frame_; }

  private:
    // Marks this scheduler as the one resuming, for the length of a resume.
    class ResumingScope;
    struct Entry {
        const Component* owner;
        std::shared_ptr<Lifetime> life;
        Routine routine;
        bool stopped = false;
    };
    static void Advance(Entry& e);
    const Time& time_;
    const long& frame_;
    std::vector<std::unique_ptr<Entry>> entries_;
    bool resuming_ = false;
};

}  // namespace engine

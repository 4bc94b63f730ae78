#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include "platform/runtime/Engine.h"
#include "platform/scene/Component.h"

namespace engine {

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    const double target = Engine::Current().time().time + seconds;
    h.promise().waitReady = [target] { return Engine::Current().time().time >= target; };
}

void NextFrame::await_suspend(Routine::Handle h) const {
    const long frame = Engine::Current().frameCount();
    h.promise().waitReady = [frame] { return Engine::Current().frameCount() > frame; };
}

void RoutineScheduler::Advance(Entry& e) {
    Routine::Handle inner = e.routine.handle();
    while (inner.promise().child && !inner.promise().child.done()) inner = inner.promise().child;
    auto& wait = inner.promise().waitReady;
    if (wait && !wait()) return;
    wait = nullptr;
    inner.resume();
}

void RoutineScheduler::Start(Component* owner, std::shared_ptr<Lifetime> ownerLife,
                             Routine routine) {
    if (routine.done()) return;
    auto entry = std::make_unique<Entry>(Entry{owner, std::move(ownerLife), std::move(routine)});
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Runs at once up to its first wait, as a started routine does.
    const bool wasResuming = resuming_;
    resuming_ = true;
    e.routine.handle().resume();
    resuming_ = wasResuming;
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    if (!resuming_) Sweep();
}

void RoutineScheduler::ResumeAll() {
    resuming_ = true;
    // Routines started during this pass wait for the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !e.life->alive || e.routine.done()) continue;
        const Component* owner = e.owner;
        if (!owner->gameObject().activeInHierarchy()) continue;
        Advance(e);
    }
    resuming_ = false;
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::vector<std::unique_ptr<Entry>> dead;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && e->life->alive && !e->routine.done();
    });
    std::move(keep, entries_.end(), std::back_inserter(dead));
    entries_.erase(keep, entries_.end());
    // `dead` destroys the coroutine frames here, after the list is consistent again.
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && e->life->alive && !e->routine.done();
    }));
}

}  // namespace engine

#include "platform/scene/RoutineScheduler.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// Set only while a scheduler resumes a routine (and put back after), so it is empty between
// resumes and needs no reset.
const RoutineScheduler* g_resuming = nullptr;
}  // namespace

class RoutineScheduler::ResumingScope {
  public:
    explicit ResumingScope(const RoutineScheduler& s) : saved_(g_resuming) { g_resuming = &s; }
    ~ResumingScope() { g_resuming = saved_; }
    ResumingScope(const ResumingScope&) = delete;
    ResumingScope& operator=(const ResumingScope&) = delete;

  private:
    const RoutineScheduler* saved_;
};

const RoutineScheduler& RoutineScheduler::Resuming() {
    if (!g_resuming) {
        std::fprintf(stderr, "engine: a routine waits outside its scheduler\n");
        std::abort();
    }
    return *g_resuming;
}

double RoutineScheduler::now() const {
    return time_.time;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    const RoutineScheduler& s = RoutineScheduler::Resuming();
    const double target = s.now() + seconds;
    h.promise().waitReady = [&s, target] { return s.now() >= target; };
}

void NextFrame::await_suspend(Routine::Handle h) const {
    const RoutineScheduler& s = RoutineScheduler::Resuming();
    const long frame = s.frame();
    h.promise().waitReady = [&s, frame] { return s.frame() > frame; };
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
    const ResumingScope scope(*this);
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
    const ResumingScope scope(*this);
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

void RoutineScheduler::ResumeNow(Routine::Handle routine) {
    Routine::Handle inner = routine;
    while (inner.promise().child && !inner.promise().child.done()) inner = inner.promise().child;
    inner.promise().waitReady = nullptr;
    const bool wasResuming = resuming_;
    resuming_ = true;
    const ResumingScope scope(*this);
    inner.resume();
    resuming_ = wasResuming;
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

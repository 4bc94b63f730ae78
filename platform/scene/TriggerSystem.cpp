#include "platform/scene/TriggerSystem.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/TriggerVolume.h"

namespace engine {

void TriggerSystem::Register(TriggerVolume* v) {
    volumes_.push_back(v->handle<TriggerVolume>());
}

void TriggerSystem::Unregister(TriggerVolume* v) {
    volumes_.erase(
        std::remove_if(volumes_.begin(), volumes_.end(),
                       [v](const Handle<TriggerVolume>& h) { return !h || h.get() == v; }),
        volumes_.end());
}

void TriggerSystem::Clear() {
    volumes_.clear();
    contacts_.clear();
}

bool TriggerSystem::Usable(TriggerVolume* v) {
    return v && v->enabled() && !v->gameObject().destroyPending() &&
           v->gameObject().activeInHierarchy();
}

namespace {
void Notify(GameObject& target, GameObject& other, bool enter) {
    // Copy: a handler may add components.
    std::vector<Handle<Component>> comps;
    for (const auto& c : target.components()) comps.push_back(c->handle());
    for (auto& h : comps) {
        if (!h) continue;
        if (enter)
            h->OnTriggerEnter(other);
        else
            h->OnTriggerExit(other);
    }
}
}  // namespace

void TriggerSystem::Step() {
    volumes_.erase(
        std::remove_if(volumes_.begin(), volumes_.end(), [](const auto& h) { return !h; }),
        volumes_.end());
    std::vector<TriggerVolume*> live;
    for (auto& h : volumes_)
        if (Usable(h.get())) live.push_back(h.get());

    std::vector<Contact> now;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j)
            if (&live[i]->gameObject() != &live[j]->gameObject() && live[i]->Overlaps(*live[j]))
                now.push_back({live[i]->handle<TriggerVolume>(), live[j]->handle<TriggerVolume>()});

    auto same = [](const Contact& x, const Contact& y) {
        return (x.a.get() == y.a.get() && x.b.get() == y.b.get()) ||
               (x.a.get() == y.b.get() && x.b.get() == y.a.get());
    };
    std::vector<std::pair<Handle<GameObject>, Handle<GameObject>>> enters, exits;
    for (const Contact& c : now)
        if (std::none_of(contacts_.begin(), contacts_.end(),
                         [&](const Contact& o) { return same(c, o); }))
            enters.emplace_back(c.a->gameObject().handle(), c.b->gameObject().handle());
    for (const Contact& c : contacts_) {
        if (std::any_of(now.begin(), now.end(), [&](const Contact& o) { return same(c, o); }))
            continue;
        // A volume that went away or was switched off leaves silently.
        if (!Usable(c.a.get()) || !Usable(c.b.get())) continue;
        exits.emplace_back(c.a->gameObject().handle(), c.b->gameObject().handle());
    }
    contacts_ = std::move(now);
    for (auto& [a, b] : enters) {
        if (a && b) Notify(*a, *b, true);
        if (a && b) Notify(*b, *a, true);
    }
    for (auto& [a, b] : exits) {
        if (a && b) Notify(*a, *b, false);
        if (a && b) Notify(*b, *a, false);
    }
}

}  // namespace engine

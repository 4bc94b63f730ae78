#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
    life_->alive = false;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    // The whole subtree may change activity; remember each object's state before.
    std::vector<std::pair<GameObject*, bool>> before;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        before.emplace_back(&o, o.activeInHierarchy());
        for (Transform* c : o.transform_.children()) collect(c->gameObject());
    };
    collect(*this);
    active_ = on;
    for (auto& [obj, was] : before) obj->RefreshActivity(was);
}

void GameObject::RunCreation(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && c.life_->alive && activeInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

void GameObject::RefreshActivity(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive || destroyPending_) return;
    // Index loop: hooks may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            RunCreation(c);
        } else if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_.NoteNewComponent(ref);
    if (activeInHierarchy()) RunCreation(ref);
}

void GameObject::SendMessage(std::string_view message) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->life_->alive) components_[i]->OnMessage(message);
}

void GameObject::VisitTree(bool includeInactive,
                           const std::function<bool(const GameObject&)>& f) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!f(*this)) return;
    for (const Transform* c : transform_.children()) {
        bool goOn = true;
        c->gameObject().VisitTree(includeInactive, [&](const GameObject& o) {
            goOn = f(o);
            return goOn;
        });
        if (!goOn) return;
    }
}

}  // namespace engine

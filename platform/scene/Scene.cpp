#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Camera.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

GameObject* Scene::Create(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    o->creationOrder_ = nextObjectOrder_++;
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

GameObject* Scene::Instantiate(const Prefab& prefab, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    GameObject* o = Create(prefab.name, parent);
    o->transform().SetPosition(position);
    o->transform().SetRotation(rotation);
    if (prefab.build) prefab.build(*o);
    return o;
}

void Scene::NoteNewComponent(Component& c) {
    pendingStart_.push_back(&c);
    if (auto* camera = dynamic_cast<Camera*>(&c)) {
        // The newest component of its object: after that object's other cameras, before those
        // of every later object.
        const uint64_t order = c.owner_->creationOrder_;
        auto at = std::upper_bound(
            cameras_.begin(), cameras_.end(), order,
            [](uint64_t o, const Camera* k) { return o < k->gameObject().creationOrder(); });
        cameras_.insert(at, camera);
    }
}

void Scene::RunPendingStarts() {
    // Starts may create more components; those are started in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        if (!c->life_->alive || c->owner_->destroyPending_) {
            pendingStart_[i] = nullptr;
            continue;
        }
        if (!c->enabled_ || !c->owner_->activeInHierarchy()) continue;  // waits until enabled
        pendingStart_[i] = nullptr;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
}

void Scene::MarkDestroy(GameObject& o) {
    if (o.destroyPending_) return;
    o.destroyPending_ = true;
    anyDestroyPending_ = true;
    for (Transform* c : o.transform().children()) MarkDestroy(c->gameObject());
}

void Scene::Destroy(GameObject* object) {
    if (object) MarkDestroy(*object);
}

void Scene::Destroy(Component* component) {
    if (!component) return;
    pendingComponentDestroy_.push_back(component);
    anyDestroyPending_ = true;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only a root object can survive; a child goes with its parent.
    Transform* root = &object->transform();
    while (root->parent()) root = root->parent();
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.keepOnLoad_ = true;
        for (Transform* c : o.transform().children()) mark(c->gameObject());
    };
    mark(root->gameObject());
}

void Scene::DestroyNow(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.life_->alive) continue;
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
        if (c.awoken_) c.OnDestroy();
        c.life_->alive = false;
    }
    o.life_->alive = false;
}

void Scene::FlushDestroyed() {
    if (!anyDestroyPending_) return;
    anyDestroyPending_ = false;
    for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i) {
        Component* c = pendingComponentDestroy_[i];
        // Nothing is freed before this flush, so the pointer is still valid here.
        if (!c->life_->alive) continue;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->life_->alive = false;
    }
    pendingComponentDestroy_.clear();
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->destroyPending_ && objects_[i]->life_->alive) DestroyNow(*objects_[i]);
    // The cameras about to be freed: dead ones, and any a hook added to a dying object.
    std::erase_if(cameras_,
                  [](const Camera* c) { return !c->life_->alive || !c->owner_->life_->alive; });
    // Hooks run above may have asked for more destruction; those wait for the next frame.
    for (auto& o : objects_) {
        if (o->life_->alive) {
            auto& comps = o->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(),
                                       [](const auto& c) { return !c->life_->alive; }),
                        comps.end());
            continue;
        }
        // Unlink from the hierarchy; children of a dead object are dead too.
        if (Transform* p = o->transform().parent()) {
            if (p->gameObject().life_->alive) {
                auto& sib = p->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), &o->transform()), sib.end());
            }
        }
    }
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](Component* c) { return c && !c->life_->alive; }),
                        pendingStart_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return !o->life_->alive; }),
                   objects_.end());
}

void Scene::BeginLoad(std::string newName) {
    for (auto& o : objects_)
        if (!o->keepOnLoad_) MarkDestroy(*o);
    FlushDestroyed();
    name_ = std::move(newName);
}

void Scene::DestroyAll() {
    for (auto& o : objects_) MarkDestroy(*o);
    FlushDestroyed();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

}  // namespace engine

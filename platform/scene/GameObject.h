#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace engine {

class Scene;

// A scene object: name, tag, active flag, transform and an ordered list of components.
// Created through a Scene; destroyed at the end of the frame in which Destroy is called.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    // Adds a component; its Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->life_->alive) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->life_->alive) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivers a message to every component of this object (not its children).
    void SendMessage(std::string_view message);

    Handle<GameObject> handle() { return Handle<GameObject>(this, life_); }
    bool destroyPending() const { return destroyPending_; }
    bool keepOnLoad() const { return keepOnLoad_; }
    // Rises with each object the scene creates: the scene's object order.
    uint64_t creationOrder() const { return creationOrder_; }

  private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& f) const;
    // Runs Awake / OnEnable / OnDisable for the components after an activity change.
    void RefreshActivity(bool wasActive);
    void RunCreation(Component& c);

    Scene& scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    uint64_t creationOrder_ = 0;
    bool active_ = true;
    bool destroyPending_ = false;
    bool keepOnLoad_ = false;
};

}  // namespace engine

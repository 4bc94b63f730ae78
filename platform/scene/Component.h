#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Scene;

// A behaviour attached to a scene object. The engine calls the hooks in its frame order:
// Awake and OnEnable when created, Start before the first step, then FixedUpdate per physics step,
// Update, routines, LateUpdate and OnGUI per frame; OnDisable and OnDestroy at the end.
class Component {
  public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A message sent by name to the object ("OnPause", "OnResume"); ignored unless overridden.
    virtual void OnMessage(std::string_view /*name*/) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an active object.
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The scene of the object, and the engine that runs it: how a component reaches its
    // engine's services.
    Scene& scene() const;
    Engine& engine() const;

    void StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T = Component>
    Handle<T> handle() {
        return Handle<T>(static_cast<T*>(this), life_);
    }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    GameObject* owner_ = nullptr;
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace engine

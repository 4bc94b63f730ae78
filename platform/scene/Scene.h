#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace engine {

class Camera;
class Engine;

// The objects of the loaded scene, in creation order.
class Scene {
  public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The engine that runs this scene; its components reach their engine through here.
    Engine& engine() const;
    bool hasEngine() const { return engine_ != nullptr; }
    void SetEngine(Engine* engine) { engine_ = engine; }

    GameObject* Create(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                            Transform* parent = nullptr);

    // Destruction takes effect at the end of the frame; children go with their parent.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (T* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every camera on the scene's objects, in object then component order, whatever its state:
    // the ones FindObjectsOfType<Camera>(true) would walk to, kept as they are added and freed
    // so that finding the drawing camera each frame need not visit every object.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    size_t objectCount() const { return objects_.size(); }

    // Frame phases, called by the engine.
    void RunPendingStarts();
    template <class F>
    void ForEachLiveComponent(F&& f) {
        // Index loops: hooks may create objects and components, which wait for their Start.
        const size_t n = objects_.size();
        for (size_t i = 0; i < n && i < objects_.size(); ++i) {
            GameObject& o = *objects_[i];
            if (!o.activeInHierarchy()) continue;
            const size_t m = o.components_.size();
            for (size_t j = 0; j < m; ++j) {
                Component& c = *o.components_[j];
                if (c.started_ && c.enabled_ && c.life_->alive) f(c);
            }
        }
    }
    void FlushDestroyed();
    // Destroys everything not kept across loads and takes the new name.
    void BeginLoad(std::string newName);
    void DestroyAll();

  private:
    friend class GameObject;
    void NoteNewComponent(Component& c);
    void MarkDestroy(GameObject& o);
    void DestroyNow(GameObject& o);

    Engine* engine_ = nullptr;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Camera*> cameras_;
    uint64_t nextObjectOrder_ = 0;
    bool anyDestroyPending_ = false;
};

}  // namespace engine

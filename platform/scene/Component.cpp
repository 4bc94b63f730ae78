#include "platform/scene/Component.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Component::~Component() {
    life_->alive = false;
}

Transform& Component::transform() const {
    return owner_->transform();
}

Scene& Component::scene() const {
    return owner_->scene();
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && life_->alive && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::StartRoutine(Routine routine) {
    engine().routines().Start(this, life_, std::move(routine));
}

void Component::StopAllRoutines() {
    engine().routines().StopAll(this);
}

}  // namespace engine

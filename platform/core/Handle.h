#pragma once

#include <memory>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

// A checked reference to a scene object or component: reads as none once its target has been
// destroyed, so code that keeps a reference never follows a dangling pointer.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, std::shared_ptr<Lifetime> life) : ptr_(target), life_(std::move(life)) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    template <class U>
    friend class Handle;
    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace engine

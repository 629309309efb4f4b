#pragma once
// The base of every behaviour on a game object. The engine calls the lifecycle methods below in the order the
// frame fixes (see Engine.h); a component overrides those it needs. Components are created with
// GameObject::AddComponent and destroyed with their object or by Destroy(component).
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Methods.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A component class as GameObject::GetComponent tells them apart: one per class declared with NV_COMPONENT,
// linked to its base's, so that "is this component a T?" is a walk up a few pointers instead of a
// dynamic_cast (a look-up by type runs for every component of an object, many times a frame).
struct ComponentType {
    const ComponentType* base;
};

class Component : public Object {
public:
    ~Component() override;

    static const MethodTable& StaticMethods();
    virtual const MethodTable& Methods() const { return StaticMethods(); }
    static const FieldTable& StaticFields() {
        static const FieldTable table;
        return table;
    }
    virtual const FieldTable& Fields() const { return StaticFields(); }
    virtual std::string_view TypeName() const { return "Component"; }
    static const ComponentType& StaticComponentType() {
        static const ComponentType type{nullptr};
        return type;
    }
    virtual const ComponentType& componentType() const { return StaticComponentType(); }
    // Whether this component's class is `type` or derives from it.
    bool IsA(const ComponentType& type) const {
        for (const ComponentType* t = &componentType(); t; t = t->base)
            if (t == &type) return true;
        return false;
    }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, and past its OnEnable.
    bool isActiveAndEnabled() const { return enableSent_; }

    template <class T>
    T* GetComponent() const;

    // Routines (see Routine.h). Starting one on an inactive object is refused and logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Whether the routine that `handle` names is still running (not ended, not stopped).
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls a method of this component's by-name table after `delay` seconds of game time. Pending calls
    // survive deactivation and end with the component. An unknown name is logged and nothing is scheduled.
    bool Invoke(std::string_view method, float delay);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Classes without an Update of their own leave the update list after their first frame (the base marks
    // them); an override must not call this base.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;
    bool started_ = false;
    bool destroyMarked_ = false;
    bool wantsUpdate_ = true;
};

}  // namespace engine

// Declares a component class's by-name method table (Methods.h), its wired-field table (Fields.h) and its
// ComponentType.
#define NV_COMPONENT(Self, Base)                                                                 \
public:                                                                                          \
    using ThisClass [[maybe_unused]] = Self;                                                     \
    using BaseClass [[maybe_unused]] = Base;                                                     \
    static const ::engine::ComponentType& StaticComponentType() {                                \
        static_assert(std::is_base_of_v<Base, Self>, "NV_COMPONENT names the class's own base"); \
        static const ::engine::ComponentType type{&Base::StaticComponentType()};                 \
        return type;                                                                             \
    }                                                                                            \
    const ::engine::ComponentType& componentType() const override {                              \
        return StaticComponentType();                                                            \
    }                                                                                            \
    static const ::engine::MethodTable& StaticMethods() {                                        \
        return ::engine::detail::BuildMethods<Self, Base>();                                     \
    }                                                                                            \
    const ::engine::MethodTable& Methods() const override {                                      \
        return StaticMethods();                                                                  \
    }                                                                                            \
    static const ::engine::FieldTable& StaticFields() {                                          \
        return ::engine::detail::BuildFields<Self, Base>();                                      \
    }                                                                                            \
    const ::engine::FieldTable& Fields() const override {                                        \
        return StaticFields();                                                                   \
    }                                                                                            \
    std::string_view TypeName() const override {                                                 \
        return #Self;                                                                            \
    }                                                                                            \
                                                                                                 \
private:

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine

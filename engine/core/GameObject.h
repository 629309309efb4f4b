#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a transform and its components. Objects are
// created in the scene being built (or the active scene), owned by the engine, and destroyed at the end of
// the frame in which Destroy was called.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Watched.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object in the scene under construction, or else the active scene; under `parent` if given.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    // The first active object of that name (or scene path "A/B/C") in any loaded scene; nullptr if none.
    static GameObject* Find(std::string_view nameOrPath);

    std::string name;
    std::string tag = "Untagged";
    Watched<int, GameObject> layer{*this, 0};  // 0-31; not inherited by children

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The same into `out`, cleared first: a caller that asks every frame keeps one list and allocates
    // nothing.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // On this object, then its children depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The component as a T, or nullptr, as GetComponent tells them apart.
    template <class T>
    static T* As(Component& component);
    // "Parent/Child/Object" from the scene's root.
    std::string path() const;

private:
    friend class Engine;
    friend class Transform;
    template <class, class>
    friend class Watched;
    GameObject(std::string name, Scene& scene);
    // A new layer: the physics sync looks at the object's colliders again (through the transform journal).
    void FieldChanged();
    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    int ChildCount() const;
    GameObject& ChildAt(int index) const;
    GameObject* ParentObject() const;

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool constructing_ = false;  // created by a scene or template build whose Awake pass has not run yet
    bool destroyMarked_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    return static_cast<T&>(Attach(std::move(component)));
}

// A class declared with NV_COMPONENT is found through its ComponentType; any other (an interface, a class
// that did not declare itself) through dynamic_cast.
template <class T>
T* GameObject::As(Component& c) {
    if constexpr (requires { typename T::ThisClass; }) {
        if constexpr (std::is_same_v<typename T::ThisClass, T>)
            return c.IsA(T::StaticComponentType()) ? static_cast<T*>(&c) : nullptr;
    }
    return dynamic_cast<T*>(&c);
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = As<T>(*c); t && !c->destroyMarked_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components_)
        if (auto* t = As<T>(*c); t && !c->destroyMarked_) out.push_back(t);
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = As<T>(*c); t && !c->destroyMarked_) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        ChildAt(i).Collect(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine

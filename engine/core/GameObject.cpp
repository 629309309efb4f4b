/*
 * Gives scene objects their lookups by name or path and hands creation, activation and attaching
 * of components to the current engine's core, so those calls need a live engine. Hierarchy
 * questions go to the transform, which holds the parent and child links.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/EngineCore.h"

namespace engine {

GameObject::GameObject(std::string n, Scene& scene) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::FieldChanged() {
    // transform_ starts out null, so a change made before the transform is attached is not
    // journalled.
    if (transform_) transform_->Journal();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().core().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    Engine::Current().core().SetActive(*this, active);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    return Engine::Current().core().Attach(*this, std::move(component));
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}
GameObject& GameObject::ChildAt(int index) const {
    return transform_->GetChild(index).gameObject();
}
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

std::string GameObject::path() const {
    std::string p = name;
    // Walks up to the root, putting each parent in front: C under B under A gives "A/B/C".
    for (const GameObject* o = ParentObject(); o; o = o->ParentObject()) p = o->name + "/" + p;
    return p;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine& engine = Engine::Current();
    const auto slash = nameOrPath.find('/');
    for (GameObject* o : engine.AllObjects()) {
        if (!o->activeInHierarchy_ || o->destroyMarked_) continue;
        if (slash == std::string_view::npos) {
            if (o->name == nameOrPath) return o;
        } else if (!o->ParentObject() && o->name == nameOrPath.substr(0, slash)) {
            // For "A/B/C" only a root named A gets here, and its transform looks up "B/C". If that
            // finds nothing active, the loop goes on to the next root named A.
            Transform* t = o->transform_->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace engine

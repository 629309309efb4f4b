#pragma once
// The one live instance of an interface that a component of the scene carries (the scene's player, its
// interaction manager, a chapter's manager), for the code of the families below that component, which may
// not name its class. The slot holds a Ref to the component, so it reads as empty once that component has
// been destroyed; a component offers itself when it wakes and is taken when the slot is empty or its holder
// is gone, the rule of the scenes' static `instance` fields.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

template <class Interface>
class SceneSlot {
public:
    template <class C>
    requires(std::is_base_of_v<engine::Component, C>&& std::is_base_of_v<Interface, C>) void Offer(
        C& component) {
        if (!get()) holder_ = engine::Ref<engine::Component>(component);
    }
    // Puts `component` in at once, whoever held the slot; nullptr empties it (tests that stage a scene).
    template <class C>
    requires(std::is_base_of_v<engine::Component, C>&& std::is_base_of_v<Interface, C>) void Set(
        C* component) {
        holder_ = engine::Ref<engine::Component>(component);
    }
    void Clear() { holder_.reset(); }

    Interface* get() const { return dynamic_cast<Interface*>(holder_.get()); }

private:
    engine::Ref<engine::Component> holder_;
};

}  // namespace game

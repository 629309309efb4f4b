#pragma once
// The base of every collider: a volume on an object that ray casts hit, that blocks bodies and the character
// controller, or, as a trigger, that reports what enters and leaves it. A collider takes part while it is
// enabled on an active object; it joins the physics world of its object's scene on OnEnable and leaves it on
// OnDisable (so a deactivated trigger sends no exit, as in the original engine).
//
// A collider belongs to the nearest rigid body on its object or above it (`attachedRigidbody()`): a solid
// collider then moves with that body; one without a body is static, and its transform is the truth (moving
// the transform moves the collider). Fields may be set before the scene's Awake or at any time later: the
// physics system reads them before each physics step and before the first query after a frame phase (see
// Physics.h). Layer and trigger flag are read at query time. The fields are `Watched`: setting one tells the
// physics world which collider to look at again, so a sync visits only colliders that changed.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Watched.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
namespace detail {
class ColliderState;
class PhysicsWorld;
}  // namespace detail

class Collider : public Component {
    NV_COMPONENT(Collider, Component)

public:
    ~Collider() override;

    // A collider field, read and set as a plain value (see Watched.h).
    template <class T>
    using Field = Watched<T, Collider>;

    Field<bool> isTrigger{*this, false};
    // Shared between colliders; none means the default material. A change of the material's own values
    // reaches every collider that uses it at the next synchronisation.
    Field<std::shared_ptr<PhysicMaterial>> sharedMaterial{*this, nullptr};

    // The nearest enabled Rigidbody on this object or one of its ancestors; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider's volume as its transform stands now.
    Bounds bounds() const;

    // The volume in the object's space, unscaled.
    virtual ColliderShape shape() const = 0;
    // Whether the volume stays upright at the object's position whatever its rotation and scale (the
    // character controller's capsule) instead of following the object's full transform.
    virtual bool isUpright() const { return false; }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The Bullet side while the collider is in a world (for the character controller's own moves).
    detail::ColliderState* physicsState() const { return state_; }

private:
    void Leave();
    // A field took a new value: the collider's world looks at it at the next synchronisation.
    void FieldChanged();

    template <class, class>
    friend class Watched;
    friend class detail::PhysicsWorld;
    friend class detail::ColliderState;
    friend class PhysicsSystem;
    detail::ColliderState* state_ = nullptr;
};

}  // namespace engine

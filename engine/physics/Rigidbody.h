#pragma once
// A rigid body: makes the colliders on its object and below it (those whose nearest body it is) one moving
// body. Dynamic bodies are moved by the simulation, which writes their pose back to the transform after each
// physics step; kinematic bodies follow their transform (and so their parents: an item in the player's hand
// is carried along while it is kinematic). Setting the transform of a dynamic body teleports it.
//
// The fields take effect at the next physics step or query, whatever the order they are set in: switching
// `isKinematic` or `useGravity` at run time changes the body from that step on. `velocity` and
// `angularVelocity` (radians per second) are written back after every step; a value set by code replaces the
// simulated one. A kinematic body has no velocity of its own (it reads zero). The body turns about its
// transform's origin, and its collisions use its object's layer. A disabled Rigidbody counts as absent: its
// colliders are static.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
class PhysicsWorld;
class RigidbodyState;
}  // namespace detail

class Rigidbody final : public Component {
    NV_COMPONENT(Rigidbody, Component)

public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;          // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};

    // Whether the simulation has put the body to rest (it wakes when touched, moved or given a velocity).
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();

    friend class detail::PhysicsWorld;
    friend class detail::RigidbodyState;
    friend class PhysicsSystem;
    detail::RigidbodyState* state_ = nullptr;
};

}  // namespace engine

#pragma once
// The engine system behind colliders, bodies and the character controller. Made by the first collider or body
// that is enabled. It keeps one Bullet world per loaded scene (made when the scene's first collider joins,
// dropped when the scene unloads; an object moved to another scene by DontDestroyOnLoad is moved to that
// scene's world at the next synchronisation), steps them in the engine's fixed steps (1/50 s of game time,
// none at time scale 0) and, after each step, sends the trigger enters and exits and the collision enters
// that the step made, to the objects of both colliders and to the objects of their rigid bodies when those
// differ.
//
// Contacts come from the difference between two steps. A trigger pair meets when at least one of the two has
// a rigid body or is a character controller; a collision pair when at least one is a dynamic body. A pair
// whose collider is disabled, deactivated or destroyed is forgotten without an exit.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Rigidbody;
class Scene;
class Transform;
struct RaycastHit;

namespace detail {
class PhysicsWorld;
struct ContactEvent;
}  // namespace detail

class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void BeginFrame() override { stale_ = true; }
    void FixedStep(float dt) override;
    void AfterFixedSteps() override { stale_ = true; }
    void Pump() override { stale_ = true; }
    void OnSceneUnloaded(Scene& scene) override;
    void OnObjectDestroyed(GameObject& object) override;

    // The engine's physics system, if it has one (nullptr when there is no engine).
    static PhysicsSystem* Find();

    // For the components of this module.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    // Brings the worlds up to date if anything may have changed since the last time (see Physics.h).
    void PrepareQueries() {
        if (stale_) SyncAll();
    }
    void SyncAll();
    // The world of that scene, if it has one.
    detail::PhysicsWorld* FindWorld(const Scene& scene) const;
    // A ray already checked and normalised.
    bool Raycast(const Vector3& origin, const Vector3& direction, float distance, LayerMask mask,
                 RaycastHit& hit);
    // A capsule overlap already checked.
    void OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask mask,
                        bool hitTriggers, std::vector<Collider*>& found);
    // A sphere cast already checked, its direction normalised.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float distance,
                    LayerMask mask, bool hitTriggers, RaycastHit& hit);

private:
    detail::PhysicsWorld& WorldFor(const Scene& scene);
    void Rehome(detail::PhysicsWorld& world);
    void RehomeStrays();
    void TakeJournal();
    void NoteChangedBelow(Transform& transform);
    void Deliver(const std::vector<detail::ContactEvent>& events);

    std::vector<std::unique_ptr<detail::PhysicsWorld>> worlds_;  // in the order their scenes first needed one
    std::vector<detail::ContactEvent> events_;
    std::vector<Transform*> journal_;
    std::vector<Collider*> strayColliders_;
    std::vector<Rigidbody*> strayBodies_;
    bool stale_ = true;
};

}  // namespace engine

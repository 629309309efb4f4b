/*
 * Registers the body with the physics system when it is enabled and unregisters it through one
 * shared path when it is disabled or destroyed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/RigidbodyState.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (state_) Leave();
}

void Rigidbody::OnEnable() {
    Engine::Current().System<PhysicsSystem>().Register(*this);
}
void Rigidbody::OnDisable() {
    Leave();
}
void Rigidbody::OnDestroy() {
    Leave();
}

// May run several times for one body, and does nothing when no engine is left.
void Rigidbody::Leave() {
    if (auto* system = PhysicsSystem::Find()) system->Unregister(*this);
}

bool Rigidbody::IsSleeping() const {
    return state_ && state_->dynamic() && state_->inWorld && !state_->body->isActive();
}

}  // namespace engine

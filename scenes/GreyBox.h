#pragma once
// The grey-box pieces the scene builders assemble the house from: named static boxes (walls, floors, steps,
// furniture bodies) that the player walks on and bumps into, and plain named nodes. A piece is placed by the
// point it stands on; its box rises from there. Nothing here moves: static colliders, no rigid body.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
}

namespace scenes::GreyBox {

inline constexpr const char* kGreyMaterial = "GreyBox";

// An empty node at a local position (a room, an anchor, a group).
engine::GameObject& Node(std::string name, engine::Transform* parent,
                         const engine::Vector3& localPosition = {}, const engine::Vector3& localEuler = {});

// A solid box given by its centre and full size in the parent's space, with a renderer of `material`.
engine::BoxCollider& Box(std::string name, engine::Transform* parent, const engine::Vector3& center,
                         const engine::Vector3& size, std::string material = kGreyMaterial);

// A box of `size` standing on the floor point `base` (its collider centred above the object's origin), for
// furniture that components sit on: the object's position is where the furniture stands.
engine::BoxCollider& StandingBox(std::string name, engine::Transform* parent, const engine::Vector3& base,
                                 const engine::Vector3& size, std::string material = kGreyMaterial);

}  // namespace scenes::GreyBox

#pragma once
// The bear toy and the big bed as the chapters furnish the house: the bear on top of the bedroom's chest of
// drawers, the big bed with its headboard in the upstairs hall (both on the interactable layer: the bear goes
// on the bed) and the node that the chapters put the babies under on it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scenes/GreyBoxHouse.h"

namespace engine {
class Transform;
}

namespace scenes {

// Where the babies lie on the big bed (the node's world position).
inline constexpr engine::Vector3 kBabiesOnBed{5.7f, 0, 3.2f};

// Builds the bear and the bed in `house`; returns the babies' node on the bed.
engine::Ref<engine::Transform> BuildBearAndBigBed(const GreyBoxHouse& house);

}  // namespace scenes

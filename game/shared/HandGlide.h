#pragma once
// Bringing a carried object into a hand anchor: the object is re-parented to the anchor with its world pose
// kept (it does not jump), then its local position and rotation glide to the held pose together, the rotation
// the shortest way. The carried items, the baby, the wand, the monster and the placements on furniture all
// take objects into a new parent this way.
//
// Every re-parent first ends the tweens still running on the node: a glide or a swing that outlived its drop
// would otherwise keep pulling the object towards a pose under a parent it no longer has.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Tween.h"

namespace game {

struct HandGlide {
    engine::Tween move;  // local position
    engine::Tween turn;  // local rotation

    // Re-parents `node` under `anchor`, then glides it to the held pose over `seconds`.
    static HandGlide Into(engine::Transform& node, engine::Transform& anchor,
                          const engine::Vector3& heldLocalPosition, const engine::Vector3& heldLocalEuler,
                          float seconds);
    // Re-parents `node` under `anchor` and sets the held pose at once (no tween).
    static void PlaceAtOnce(engine::Transform& node, engine::Transform& anchor,
                            const engine::Vector3& heldLocalPosition, const engine::Vector3& heldLocalEuler);
    // Ends the node's tweens, then re-parents it (nullptr: the scene root) keeping its world pose.
    static void Reparent(engine::Transform& node, engine::Transform* parent);
};

}  // namespace game

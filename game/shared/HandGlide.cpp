/*
 * Moves a node under a new parent and sets its pose there, either with two parallel tweens or at
 * once; both ways go through Reparent first.
 */
#include "game/shared/HandGlide.h"

#include "engine/presentation/TweenSystem.h"

namespace game {

using engine::TweenSpace;
using engine::TweenSystem;

void HandGlide::Reparent(engine::Transform& node, engine::Transform* parent) {
    // Must precede the tweens that Into starts: killing after them would end the new glide too.
    TweenSystem::KillTweens(node);
    node.SetParent(parent, true);
}

HandGlide HandGlide::Into(engine::Transform& node, engine::Transform& anchor,
                          const engine::Vector3& heldLocalPosition, const engine::Vector3& heldLocalEuler,
                          float seconds) {
    Reparent(node, &anchor);
    HandGlide glide;
    glide.move = TweenSystem::Move(node, heldLocalPosition, seconds, TweenSpace::Local);
    glide.turn =
        TweenSystem::Rotate(node, heldLocalEuler, seconds, TweenSpace::Local, engine::RotateMode::Shortest);
    return glide;
}

void HandGlide::PlaceAtOnce(engine::Transform& node, engine::Transform& anchor,
                            const engine::Vector3& heldLocalPosition, const engine::Vector3& heldLocalEuler) {
    Reparent(node, &anchor);
    // Reparent kept the world pose, so the local one is still arbitrary until both setters have
    // run.
    node.SetLocalPosition(heldLocalPosition);
    node.SetLocalEulerAngles(heldLocalEuler);
}

}  // namespace game

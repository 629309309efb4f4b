/*
 * Moves one target transform between two stored local poses, with isClosed deciding which way each
 * use goes.
 */
#include "game/house/DrawerManaging.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/presentation/TweenSystem.h"

namespace game {

void DrawerManaging::OpenTheDrawer() {
    if (!isClosed) return;
    // Set before the half-second glide ends, so a use during the opening already closes the drawer
    // again.
    isClosed = false;
    MoveTo(OpenedPosition, OpenedEulersRotation);
}

void DrawerManaging::CloseTheDrawer() {
    if (isClosed) return;
    isClosed = true;
    MoveTo(ClosedPosition, ClosedEulersRotation);
}

void DrawerManaging::MoveTo(const engine::Vector3& position, const engine::Vector3& euler) {
    engine::Transform& target = *moveTargetTR;
    // The poses are absolute, so repeated uses cannot add up to an offset.
    engine::TweenSystem::Move(target, position, kMoveSeconds, engine::TweenSpace::Local);
    engine::TweenSystem::Rotate(target, euler, kMoveSeconds, engine::TweenSpace::Local);
    engine::AudioToolkit::Play("PickingItem");
}

Interactable::Used DrawerManaging::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (isClosed)
        OpenTheDrawer();
    else
        CloseTheDrawer();
    return Used::taken;
}

}  // namespace game

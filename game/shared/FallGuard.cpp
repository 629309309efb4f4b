/*
 * Start gathers the scene's rigid bodies and derives the height below which one is lost; Update
 * then sends each active body that needs a look either to PutBack, when it is dynamic and below
 * that height, or to NoteRest. NoteRest records the pose that a later PutBack restores, so the two
 * work through the same Watched entry. Bodies created after Start are not in the list.
 */
#include "game/shared/FallGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/DropClearance.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"
#include "game/shared/Layers.h"
#include "game/shared/ScenePlayer.h"

namespace game {

void FallGuard::Start() {
    float lowest = std::numeric_limits<float>::infinity();
    for (engine::GameObject* root : gameObject().scene().GetRootGameObjects()) {
        for (const engine::Collider* c : root->GetComponentsInChildren<engine::Collider>(true)) {
            // Things that can move are left out of the ground: a loose object lying low, or the
            // player's own controller, would otherwise set the limit.
            const bool moves = c->attachedRigidbody() || dynamic_cast<const engine::CharacterController*>(c);
            if (!c->isTrigger && !moves) lowest = std::min(lowest, c->bounds().min().y);
        }
        for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>(true))
            watched_.push_back({engine::Ref<engine::Rigidbody>(*body)});
    }
    // With the lowest static bottom at -3 the limit is -3.5. With no static collider `lowest` is
    // still +infinity, and its negation is a limit no height is below.
    lostBelow_ = std::isinf(lowest) ? -lowest : lowest - kMargin;
}

void FallGuard::Update() {
    for (Watched& watched : watched_) {
        engine::Rigidbody* body = watched.body.get();
        if (!body || !body->enabled() || !body->gameObject().activeInHierarchy()) continue;
        const bool still = body->isKinematic || body->IsSleeping();
        // A kinematic or sleeping body already noted is skipped until a transform write after
        // `notedAt`. One in the hand is never noted, so it is looked at every frame.
        if (still && watched.noted && !body->transform().ChangedSince(watched.notedAt)) continue;
        watched.noted = false;
        // Only what falls is lost: a kinematic body is where the scene or the hand puts it.
        if (!body->isKinematic && body->transform().position().y < lostBelow_)
            PutBack(watched, *body);
        else
            NoteRest(watched, *body);
    }
}

// Held by the scene (a drawer, a table it was put on) or lying still: what the hand carries is not resting.
void FallGuard::NoteRest(Watched& watched, engine::Rigidbody& body) {
    bool resting = false;
    if (body.isKinematic) {
        // A pose in the hand is in mid-air in front of the camera; recorded as a rest, it would be
        // where a lost thing reappears.
        resting = !HandCarry::Holds(body.gameObject());
    } else if (body.IsSleeping()) {
        resting = true;
    } else if (glm::length(body.velocity) < kStillSpeed) {
        // Slow frames must add up without a break, since any faster frame resets the sum; a body
        // that slows only for an instant at the top of a throw is not taken as resting.
        watched.stillFor += engine::Time::deltaTime();
        resting = watched.stillFor >= kStillSeconds;
    } else {
        watched.stillFor = 0;
    }
    if (!resting) return;
    watched.rested = true;
    watched.restPosition = body.transform().position();
    watched.restRotation = body.transform().rotation();
    // An awake body that is merely slow stays unnoted, so Update keeps checking it even if its
    // transform has not changed.
    watched.noted = body.isKinematic || body.IsSleeping();
    watched.notedAt = engine::Transform::lastChange();
}

void FallGuard::PutBack(Watched& watched, engine::Rigidbody& body) {
    engine::GameObject& thing = body.gameObject();
    engine::Transform& node = thing.transform();
    // Fallen from under the hand's anchor before anything freed it, it would follow the player down.
    if (ScenePlayer* player = ScenePlayer::Current(); player && node.IsChildOf(player->Body()))
        HandGlide::Reparent(node, nullptr);
    // The speed gathered in the fall is cleared, or the body would arrive at its new place still
    // moving with it.
    body.velocity = engine::Vectors::zero;
    body.angularVelocity = engine::Vectors::zero;
    const char* where = "where it last rested";
    // `rested` stays true after this, so a body that falls again before resting elsewhere returns
    // to the same pose. Without a recorded rest or a player capsule to put it by, it goes to the
    // guard's own node.
    if (watched.rested) {
        node.SetPositionAndRotation(watched.restPosition, watched.restRotation);
    } else if (!DropClearance::PutAtPlayersFeet(thing)) {
        node.SetPosition(transform().position());
        where = "by the player";
    } else {
        where = "at the player's feet";
    }
    Layers::SetInHierarchy(thing, Layers::interactable);
    watched.stillFor = 0;
    engine::Log::Warning(thing.path() + " fell below the ground of " + gameObject().scene().name() +
                         " and is put back " + where);
}

}  // namespace game

/*
 * Seats the player on the sofa and lets them up again. Use decides whether the player sits and
 * tells the interactor the outcome; WatchTVOnSofa starts the glides and the delayed report, while
 * lens, watching flag and sofa layer switch at once. GetOutOfSofa reverses those switches and has
 * the Interactor on the camera rig deactivate its stand-up button.
 */
#include "game/house/SofaManaging.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/presentation/TweenSystem.h"
#include "engine/presentation/VirtualCamera.h"
#include "game/shared/Interactor.h"
#include "game/shared/RunningChapter.h"
#include "game/shared/ScenePlayer.h"

namespace game {

using engine::TweenSpace;
using engine::TweenSystem;

namespace {
constexpr float kSitDownSeconds = 1.0f;
constexpr float kSeatedFieldOfView = 30.0f;
constexpr float kStandingFieldOfView = 60.0f;
constexpr float kShortestProgressDelay = 1.0f;
constexpr float kLongestProgressDelay = 2.0f;

// The camera rig is the player's first child.
engine::Transform& CameraRig(engine::Transform& player) {
    // Needs a player with at least one child, and the rig has to stay first in the order.
    return player.GetChild(0);
}

void SetFieldOfView(engine::Transform& rig, float degrees) {
    if (auto* lens = rig.GetComponent<engine::VirtualCamera>()) lens->fieldOfView = degrees;
}

void SetWatchingTV(bool watching) {
    if (ScenePlayer* player = ScenePlayer::Current()) player->SetWatchingTV(watching);
}
}  // namespace

void SofaManaging::WatchTVOnSofa(engine::Ref<engine::Transform> player) {
    engine::Transform& body = *player;
    engine::Transform& rig = CameraRig(body);
    gameObject().layer = sittingLayer;
    TweenSystem::Move(body, seatPosition, kSitDownSeconds);
    TweenSystem::Rotate(body, seatEulers, kSitDownSeconds);
    // The body turns in world space, the rig relative to it: with local angles of zero the view
    // ends up facing the way the body does, whatever pitch it had before.
    TweenSystem::Rotate(rig, cameraLocalEulers, kSitDownSeconds, TweenSpace::Local);
    SetFieldOfView(rig, kSeatedFieldOfView);
    SetWatchingTV(true);
    StartRoutine(
        DelayedProgressRoutine(engine::Random::Range(kShortestProgressDelay, kLongestProgressDelay)));
}

void SofaManaging::GetOutOfSofa(engine::Ref<engine::Transform> player) {
    engine::Transform& rig = CameraRig(*player);
    SetFieldOfView(rig, kStandingFieldOfView);
    SetWatchingTV(false);
    gameObject().layer = interactLayer;
    if (auto* interactor = rig.GetComponent<Interactor>()) interactor->DeactivateStandUpButton();
}

void SofaManaging::CheckLevelProgress() {
    // The same rest counts as (13, 0) in chapter one and (7, 0) in chapter two.
    RunningChapter::Report(1, 13, 0);
    RunningChapter::Report(2, 7, 0);
}

// Runs out even when the player has stood up meanwhile.
engine::Routine SofaManaging::DelayedProgressRoutine(float delay) {
    co_await engine::Seconds(delay);
    CheckLevelProgress();
}

Interactable::Used SofaManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    const bool seated = !by.hand().isHoldingBaby();
    if (seated) WatchTVOnSofa(engine::Ref<engine::Transform>(by.PlayerBody()));
    by.SofaUsed(*this, seated);
    return Used::taken;
}

}  // namespace game

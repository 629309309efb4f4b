#include "game/creatures/DogControler.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Animator.h"
#include "game/shared/RunningChapter.h"
#include "game/shared/ScenePlayer.h"

namespace game {

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr const char* kBark = "dogBark";

constexpr const char* kSleepAnim = "Idle_Sleep_Loop";
constexpr const char* kRunAnim = "Run_Forward_RM";
constexpr const char* kWalkAnim = "Walk_Forward";
constexpr const char* kStandAnim = "Standing_Idle";
constexpr const char* kCrouchAnim = "Idle_Crouch_Loop";
constexpr const char* kAttackAnim = "Dog_Attack";
constexpr const char* kDeathAnim = "Dog_Death";
}  // namespace

void DogControler::Start() {
    animator = gameObject().GetComponentInChildren<engine::Animator>();
    agent = GetComponent<engine::NavMeshAgent>();
    const std::optional<int> chapter = RunningChapter::Number();
    if (chapter == 1) {
        // Inert until the cut scene wakes it.
        currentDogState = DogState::sleeping;
        dogIsAlive = false;
    } else if (chapter == 2) {
        currentDogState = DogState::patroling;
        dogIsAlive = true;
    }
}

void DogControler::Update() {
    if (caughtPlayer_ && !CatchIsBeingHandled()) caughtPlayer_ = false;
    if (!dogIsAlive) return;
    engine::NavMeshAgent* walker = agent.get();
    switch (currentDogState) {
        case DogState::sleeping:
            if (walker) walker->isStopped = true;
            SetAnimBool(kSleepAnim);
            break;
        case DogState::chasingPlayer:
            if (walker) {
                walker->speed = chaseSpeed;
                walker->isStopped = false;
                if (ScenePlayer* player = ScenePlayer::Current())
                    walker->SetDestination(player->Body().position());
            }
            SetAnimBool(kRunAnim);
            break;
        case DogState::patroling:
            Patrol();
            break;
        case DogState::dead:
            Die();
            break;
    }
}

void DogControler::Patrol() {
    engine::NavMeshAgent* walker = agent.get();
    if (!walker) return;
    walker->speed = patrolSpeed;
    // Otherwise it is still on its way, or pausing until its pending walk sets off.
    if (!isWalkingToPoint || walker->remainingDistance() >= kArrivalDistance) return;
    isWalkingToPoint = false;
    walker->isStopped = true;
    SetAnimBool(kStandAnim);
    GoToNextPatrolPoint();
}

void DogControler::Die() {
    if (auto* walker = agent.get()) walker->isStopped = true;
    SetAnimBool(kDeathAnim);
    dogIsAlive = false;
    // A dead dog does not set off again when the pause it died in runs out.
    StopRoutine(pendingWalk_);
}

void DogControler::GoToNextPatrolPoint() {
    if (points.empty()) return;
    // An index past the list (set so in the scene) starts the round again.
    if (patrolIndex < 0 || patrolIndex >= static_cast<int>(points.size())) patrolIndex = 0;
    const engine::Vector3 destination = points[static_cast<std::size_t>(patrolIndex)]->position();
    patrolIndex = (patrolIndex + 1) % static_cast<int>(points.size());
    pendingWalk_ = StartRoutine(
        WalkToPointAfterDelay(engine::Random::Range(kMinPatrolPause, kMaxPatrolPause), destination));
}

// Runs to its end whatever the dog does meanwhile (a chase that began during the pause turns into this walk
// once the dog patrols again), except that a dead dog stays where it lies.
engine::Routine DogControler::WalkToPointAfterDelay(float delay, engine::Vector3 destination) {
    co_await engine::Seconds(delay);
    if (currentDogState == DogState::dead) co_return;
    SetAnimBool(kWalkAnim);
    if (auto* walker = agent.get()) {
        walker->isStopped = false;
        walker->SetDestination(destination);
    }
    isWalkingToPoint = true;
}

void DogControler::TriggeredInSpecialCutScene() {
    StartRoutine(WakeUpRoutine());
}

engine::Routine DogControler::WakeUpRoutine() {
    SetAnimBool(kCrouchAnim);
    co_await engine::Seconds(kWakeUpCrouchSeconds);
    engine::AudioToolkit::Play(kBark);
    co_await engine::Seconds(kWakeUpBarkSeconds);
    SetAnimBool(kRunAnim);
    currentDogState = DogState::chasingPlayer;
    dogIsAlive = true;
}

void DogControler::SetAnimBool(std::string_view name) {
    engine::Animator* body = animator.get();
    if (!body) return;
    for (const std::string& each : allAnimBoolsNames) body->SetBool(each, false);
    body->SetBool(name, true);
}

// A sleeping or inert dog catches nobody: walking past it in its sleep would otherwise end a trial.
void DogControler::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    if (!dogIsAlive || currentDogState == DogState::sleeping) return;
    // The player's game over ignores a second catch; the dog does not attack again either while the game
    // over of its last catch still holds the player.
    if (caughtPlayer_ && CatchIsBeingHandled()) return;
    caughtPlayer_ = true;
    if (auto* walker = agent.get()) walker->isStopped = true;
    SetAnimBool(kAttackAnim);
    if (ScenePlayer* player = ScenePlayer::Current()) player->TriggerGameOver();
}

bool DogControler::CatchIsBeingHandled() const {
    const ScenePlayer* player = ScenePlayer::Current();
    return player && player->IsBlocked();
}

}  // namespace game

#include "game/player/PlayerController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/TweenSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/creatures/DogControler.h"
#include "game/shared/DecimalText.h"
#include "game/shared/PersistedKeys.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {

using engine::TweenSpace;
using engine::TweenSystem;
using engine::Vector3;

constexpr const char* kStairsTag = "EscaliersTrigger";
constexpr const char* kTrialsLabel = "Left Trials: ";

// The stored value as a number; `current` when it is missing or is not a number (the panel writes it, but a
// damaged store must not turn the player's speed into NaN).
float StoredOr(const char* key, float current) {
    if (!engine::PlayerPrefs::HasKey(key)) return current;
    return DecimalText::Parse(engine::PlayerPrefs::GetString(key)).value_or(current);
}

void SetDogState(const engine::Ref<engine::Transform>& dog, DogState state) {
    if (auto* d = dog.get())
        if (auto* controller = d->GetComponent<DogControler>()) controller->currentDogState = state;
}

}  // namespace

void PlayerController::Awake() {
    if (!instance) instance = engine::Ref<PlayerController>(*this);
    ScenePlayer::Offer(*this);
    characterController = GetComponent<engine::CharacterController>();
}

void PlayerController::Start() {
    moveSpeed = StoredOr(PersistedKeys::characterSpeed, moveSpeed);
    rotationSensitivity = StoredOr(PersistedKeys::rotationSensitivity, rotationSensitivity);
    baseMoveSpeed = moveSpeed;
}

void PlayerController::Update() {
    if (!isWatchingTV && !blockPlayer && !isPlayingPC) {
        moveSpeed = baseMoveSpeed;
        HandleLook();
        if (!blockMovementOnly) HandleMovement();
    }
    if (blockPlayer) {
        playerIsWalking = false;
        moveSpeed = 0;
    }
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(kStairsTag)) isOnStairs = true;
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(kStairsTag)) isOnStairs = false;
}

void PlayerController::TriggerGameOver() {
    // One catch at a time: a second catch during the panel (or once the reload is on its way) would cost
    // another trial or reload the scene twice. None once the chapter's end has begun: a reload would take
    // back a chapter the player has finished, and its win sequence goes on whatever the dog does.
    if (reloadRequested_ || IsRoutineRunning(gameOverRun_) || RunningChapter::HasEnded()) return;
    gameOverRun_ = StartRoutine(GameOverRoutine());
}

void PlayerController::DeclareCharValuesInGameChange() {
    moveSpeed = StoredOr(PersistedKeys::characterSpeed, moveSpeed);
    rotationSensitivity = StoredOr(PersistedKeys::rotationSensitivity, rotationSensitivity);
    baseMoveSpeed = moveSpeed;
}

void PlayerController::HandleLook() {
    const float dt = engine::Time::deltaTime();
    float yawStep = engine::TouchInput::GetAxis("Mouse X") * rotationSensitivity * dt;
    float pitchStep = engine::TouchInput::GetAxis("Mouse Y") * rotationSensitivity * dt;
    pitchAccumulator += pitchStep;
    yawAccumulator += yawStep;

    engine::Transform& camera = *cameraTransform;
    // The accumulator counts upward and the camera's X angle downward: each bound puts the camera at the
    // other bound's value.
    if (pitchAccumulator > clampXaxis.y) {
        pitchAccumulator = clampXaxis.y;
        const Vector3 e = camera.eulerAngles();
        camera.SetEulerAngles({clampXaxis.x, e.y, e.z});
        pitchStep = 0;
    } else if (pitchAccumulator < clampXaxis.x) {
        pitchAccumulator = clampXaxis.x;
        const Vector3 e = camera.eulerAngles();
        camera.SetEulerAngles({clampXaxis.y, e.y, e.z});
        pitchStep = 0;
    }
    if (clampByY) {
        const float bound = yawAccumulator > clampYaxis.y   ? clampYaxis.y
                            : yawAccumulator < clampYaxis.x ? clampYaxis.x
                                                            : yawAccumulator;
        if (bound != yawAccumulator) {
            yawAccumulator = bound;
            const Vector3 e = transform().eulerAngles();
            transform().SetEulerAngles({e.x, bound, e.z});
            yawStep = 0;
        }
    }
    camera.Rotate(-engine::Vectors::right, pitchStep, engine::Space::Self);
    transform().Rotate(engine::Vectors::up, yawStep, engine::Space::Self);
}

void PlayerController::HandleMovement() {
    const float h = engine::TouchInput::GetAxis("Horizontal") * moveSpeed;
    const float v = engine::TouchInput::GetAxis("Vertical") * moveSpeed;
    if (h != 0 || v != 0) {
        playerIsWalking = true;
        playerIsWalkingVerticaly = isOnStairs;
    } else {
        playerIsWalking = false;
    }
    // Also with a zero velocity: the controller's gravity keeps the body on the floor.
    characterController->SimpleMove(v * transform().forward() + h * transform().right());
}

engine::Routine PlayerController::GameOverRoutine() {
    leftTrials -= 1;
    if (leftTrials <= 0) {
        co_await RestartLevelRoutine();
        co_return;
    }
    if (auto* label = leftTrialsTxt.get()) label->SetText(kTrialsLabel + std::to_string(leftTrials));
    blockPlayer = true;
    if (auto* panel = gameOverPanel.get()) panel->SetActive(true);
    co_await engine::Seconds(3);
    if (levelNumber != 1) {
        co_await RestartLevelRoutine();
        co_return;
    }
    SetDogState(patrolingDog, DogState::sleeping);
    if (auto* dog = patrolingDog.get()) {
        TweenSystem::Move(*dog, kDogResetLocalPosition, 0.25f, TweenSpace::Local);
        TweenSystem::Rotate(*dog, kDogResetLocalEuler, 0.25f, TweenSpace::Local);
    }
    TweenSystem::Move(transform(), kPlayerResetPosition, 0.1f, TweenSpace::World);
    TweenSystem::Rotate(transform(), kPlayerResetEuler, 0.1f, TweenSpace::World);
    co_await engine::Seconds(0.5);
    if (auto* panel = gameOverPanel.get()) panel->SetActive(false);
    blockPlayer = false;
    SetDogState(patrolingDog, DogState::chasingPlayer);
}

engine::Routine PlayerController::RestartLevelRoutine() {
    reloadRequested_ = true;
    blockPlayer = true;
    if (auto* label = leftTrialsTxt.get()) label->SetText(std::string(kTrialsLabel) + "0");
    if (auto* panel = gameOverPanel.get()) panel->SetActive(true);
    co_await engine::Seconds(1);
    engine::SceneManager::LoadSceneAsync(engine::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace game

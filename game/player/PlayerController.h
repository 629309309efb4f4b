#pragma once
// The player's first-person body, one per chapter scene. Every frame it turns the body and tilts the camera
// from the touch rig's look axes and walks the body with the character controller from its move axes, unless
// a cut scene, the sofa or the scene blocks it. It publishes whether the player walks (and whether on stairs)
// for the footsteps, and runs the game over when the guard dog catches the player: a panel with the trials
// left, then a reset (chapter one) or a reload of the scene.
//
// It also carries the scene's chapter number, `levelNumber` (0 tutorial, 1 to 3 chapters one to three): every
// object, item, character and trigger reads it to know which chapter manager it reports to. The families
// below the player reach it as the scene's ScenePlayer (RunningChapter reads the number there).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/ScenePlayer.h"

namespace engine {
class CharacterController;
class Text;
}  // namespace engine

namespace game {

class PlayerController : public engine::Component, public ScenePlayer {
    NV_COMPONENT(PlayerController, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

public:
    static void RegisterMethods(engine::MethodRegistrar<PlayerController>& m) {
        m.Bind(NV_METHOD(TriggerGameOver));
        m.Bind(NV_METHOD(DeclareCharValuesInGameChange));
    }
    static void RegisterFields(engine::FieldRegistrar<PlayerController>& f) {
        f.Optional(NV_FIELD(patrolingDog));
        f.Optional(NV_FIELD(leftTrialsTxt));
        f.Optional(NV_FIELD(gameOverPanel));
        f.Required(NV_FIELD(cameraTransform));
    }

    // The guard dog has caught the player: one game-over run (a catch while one runs, or once the reload has
    // been asked for, is ignored).
    void TriggerGameOver() override;
    // The settings panel has stored a new speed or sensitivity: take both as stored.
    void DeclareCharValuesInGameChange();

    // Where chapter one puts the dog (under its parent) and the player back after a catch: fixed by the
    // chapter's design, so the scene stands the dog's holder and the garden round them.
    static constexpr engine::Vector3 kDogResetLocalPosition{-1.57f, -2.0f, -3.71f};
    static constexpr engine::Vector3 kDogResetLocalEuler{0, 90, 0};
    static constexpr engine::Vector3 kPlayerResetPosition{9.72f, 0.76f, 3.52f};
    static constexpr engine::Vector3 kPlayerResetEuler{0, -123, 0};

    // The scene's player; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<PlayerController> instance;

    // The player as the things of the house see it.
    int ChapterNumber() const override { return levelNumber; }
    engine::Transform& Body() override { return transform(); }
    bool IsBlocked() const override { return blockPlayer; }
    void SetWatchingTV(bool watching) override { isWatchingTV = watching; }

    engine::Ref<engine::Transform>
        patrolingDog;  // carries the dog controller; reset after a catch in chapter one
    engine::Ref<engine::Text> leftTrialsTxt;
    int leftTrials = 3;
    int levelNumber = 1;
    engine::Ref<engine::GameObject> gameOverPanel;
    float moveSpeed = 1.5f;
    bool blockMovementOnly = false;
    bool isWatchingTV = false;
    bool playerIsWalking = false;
    bool blockPlayer = false;
    bool isPlayingPC = false;
    bool playerIsWalkingVerticaly = false;
    float rotationSensitivity = 115.0f;  // degrees per second per unit of look axis
    engine::Ref<engine::Transform> cameraTransform;
    float pitchAccumulator = 0;  // positive looks up
    float yawAccumulator = 0;    // positive turns right
    bool clampByY = false;
    engine::Vector2 clampXaxis{0, 0};  // pitch range: x lower, y upper bound, degrees
    engine::Vector2 clampYaxis{0, 0};  // yaw range: x lower, y upper bound, degrees
    engine::Ref<engine::CharacterController> characterController;
    bool isOnStairs = false;
    float baseMoveSpeed = 0;

private:
    void HandleLook();
    void HandleMovement();
    engine::Routine GameOverRoutine();
    engine::Routine RestartLevelRoutine();

    engine::RoutineHandle gameOverRun_;  // the game over in progress, if any
    bool reloadRequested_ = false;       // the scene is about to load again: no further catch counts
};

}  // namespace game

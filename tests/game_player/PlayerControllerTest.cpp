#include <optional>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/creatures/DogControler.h"
#include "tests/game_player/PlayerScene.h"

namespace player_tests {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::TouchInput;
using engine::Vector3;
using game::DogState;

class GamePlayerController : public PlayerScene {
protected:
    DogState Dog() const { return dog->GetComponent<game::DogControler>()->currentDogState; }
    std::string Label() const { return leftTrials->text(); }
    bool PanelShown() const { return gameOverPanel->activeSelf(); }
    // An angle in [0, 360) as a signed one in (-180, 180].
    static float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
};

// ---- game over ----

TEST_F(GamePlayerController, ChapterOneCatchesCountDownResetThePoseAndTheThirdReloads) {
    LoadChapter(1);
    Frames(1);
    for (int trialsLeft : {2, 1}) {
        SCOPED_TRACE(trialsLeft);
        body->transform().SetPosition({1, 1, 1});
        player->TriggerGameOver();
        EXPECT_EQ(player->leftTrials, trialsLeft);
        EXPECT_EQ(Label(), "Left Trials: " + std::to_string(trialsLeft));
        EXPECT_TRUE(PanelShown());
        EXPECT_TRUE(player->blockPlayer);
        Seconds(3);
        EXPECT_EQ(Dog(), DogState::sleeping);
        Seconds(0.5);  // the tweens have landed and the dog chases again
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(player->blockPlayer);
        EXPECT_EQ(Dog(), DogState::chasingPlayer);
        const Vector3 p = body->transform().position();
        EXPECT_NEAR(p.x, 9.72f, 1e-3);
        EXPECT_NEAR(p.z, 3.52f, 1e-3);
        EXPECT_NEAR(Signed(body->transform().eulerAngles().y), -123, 1e-2);
        const Vector3 d = dog->transform().localPosition();
        EXPECT_NEAR(glm::length(d - Vector3(-1.57f, -2, -3.71f)), 0, 1e-3);
        EXPECT_NEAR(dog->transform().localEulerAngles().y, 90, 1e-2);
        EXPECT_EQ(builds, 1);
    }
    player->TriggerGameOver();  // the last trial: no 3 s panel with a count, straight to the reload
    EXPECT_EQ(Label(), "Left Trials: 0");
    EXPECT_TRUE(PanelShown());
    Seconds(0.95);
    EXPECT_EQ(builds, 1);
    Frames(2);  // the load is asked for at 1 s and completes in the next frame
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(player->leftTrials, 3);  // a new player
}

TEST_F(GamePlayerController, ChapterTwoCatchShowsTheCountThenZeroThenReloads) {
    LoadChapter(2);
    Frames(1);
    player->TriggerGameOver();
    EXPECT_EQ(Label(), "Left Trials: 2");
    Seconds(2.95);
    EXPECT_EQ(Label(), "Left Trials: 2");
    Frames(1);
    EXPECT_EQ(Label(), "Left Trials: 0");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Dog(), DogState::chasingPlayer);  // only chapter one resets the dog
    Seconds(0.95);
    EXPECT_EQ(builds, 1);
    Frames(2);
    EXPECT_EQ(builds, 2);
}

TEST_F(GamePlayerController, CatchDuringAGameOverCostsNoSecondTrial) {
    LoadChapter(1);
    Frames(1);
    player->TriggerGameOver();
    Seconds(1);
    player->TriggerGameOver();  // the dog reaches the player again while the panel shows
    EXPECT_EQ(player->leftTrials, 2);
    EXPECT_EQ(Label(), "Left Trials: 2");
    Seconds(2.5);
    EXPECT_FALSE(player->blockPlayer);
    player->TriggerGameOver();  // once it is over, a catch counts again
    EXPECT_EQ(player->leftTrials, 1);
}

TEST_F(GamePlayerController, CatchesWhileTheReloadIsPendingReloadOnce) {
    LoadChapter(2);
    Frames(1);
    player->leftTrials = 1;
    player->TriggerGameOver();
    for (int i = 0; i < 5; ++i) {
        Seconds(0.2);
        player->TriggerGameOver();
    }
    EXPECT_EQ(player->leftTrials, 0);
    Seconds(2);
    EXPECT_EQ(builds, 2);
    Seconds(2);
    EXPECT_EQ(builds, 2);
}

// ---- look ----

TEST_F(GamePlayerController, LookIsClampedAndEachBoundPutsTheCameraAtTheOtherOne) {
    struct Case {
        const char* what;
        float lookY;
        float accumulator;
        float cameraX;  // signed, degrees; positive tilts down
    };
    const Case cases[] = {
        {"up past the upper bound", 1, 70, -70},
        {"down past the lower bound", -1, -70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadChapter(1);
        Frames(1);  // the player has read the stored sensitivity
        player->rotationSensitivity = 100;
        TouchInput::SetAxis("Mouse Y", c.lookY);
        Seconds(1.5);  // 150 degrees asked for
        EXPECT_FLOAT_EQ(player->pitchAccumulator, c.accumulator);
        EXPECT_NEAR(Signed(camera->transform().eulerAngles().x), c.cameraX, 1e-2);
        TouchInput::SetAxis("Mouse Y", 0);
    }
}

TEST_F(GamePlayerController, YawTurnsTheBodyFreelyUnlessClampedByY) {
    LoadChapter(1);
    Frames(1);  // the player has read the stored sensitivity
    player->rotationSensitivity = 100;
    TouchInput::SetAxis("Mouse X", 1);
    Seconds(2);
    EXPECT_NEAR(player->yawAccumulator, 200, 1e-2);
    EXPECT_NEAR(body->transform().eulerAngles().y, 200, 0.1);
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 0, 1e-3);  // the pitch stays with the camera

    player->clampByY = true;
    player->clampYaxis = {-30, 250};
    Seconds(1);
    EXPECT_FLOAT_EQ(player->yawAccumulator, 250);
    EXPECT_NEAR(body->transform().eulerAngles().y, 250, 0.1);
}

TEST_F(GamePlayerController, LookStandsStillWhileThePauseStopsGameTime) {
    LoadChapter(1);
    TouchInput::SetAxis("Mouse X", 1);
    engine::Time::timeScale = 0;
    Seconds(1);
    EXPECT_FLOAT_EQ(player->yawAccumulator, 0);
    engine::Time::timeScale = 1;
}

// ---- walking flags ----

TEST_F(GamePlayerController, WalkingFlagsFollowTheBlocks) {
    struct Case {
        const char* what;
        void (*block)(game::PlayerController&);
        bool walking;
        bool moves;
        float speed;
    };
    // 1.8: the walking speed the canvas's settings panel stores on a first run, which the player reads.
    const Case cases[] = {
        {"free", [](game::PlayerController&) {}, true, true, 1.8f},
        {"cut scene", [](game::PlayerController& p) { p.blockPlayer = true; }, false, false, 0},
        {"watching TV", [](game::PlayerController& p) { p.isWatchingTV = true; }, true, false, 1.8f},
        {"playing on the PC", [](game::PlayerController& p) { p.isPlayingPC = true; }, true, false, 1.8f},
        {"movement blocked only", [](game::PlayerController& p) { p.blockMovementOnly = true; }, true, false,
         1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadChapter(1);
        Frames(5);  // standing on the floor
        TouchInput::SetAxis("Vertical", 1);
        Frames(1);
        ASSERT_TRUE(player->playerIsWalking);
        const Vector3 from = body->transform().position();
        c.block(*player);
        Seconds(1);
        EXPECT_EQ(player->playerIsWalking, c.walking);
        EXPECT_FLOAT_EQ(player->moveSpeed, c.speed);
        EXPECT_EQ(glm::length(body->transform().position() - from) > 1, c.moves);
        engine::Engine::Current().System<engine::InputSystem>().ReleaseAll();
    }
}

TEST_F(GamePlayerController, WalksAtTheSpeedAlongTheBodyAndStopsWithTheStick) {
    LoadChapter(1);
    body->transform().SetEulerAngles({0, 90, 0});  // facing +X
    Frames(5);
    const Vector3 from = body->transform().position();
    TouchInput::SetAxis("Vertical", 1);
    Seconds(2);
    const Vector3 moved = body->transform().position() - from;
    EXPECT_NEAR(moved.x, 3.6f, 0.1f);  // at the stored first-run speed, 1.8
    EXPECT_NEAR(moved.z, 0, 0.01f);
    TouchInput::SetAxis("Vertical", 0);
    Frames(1);
    EXPECT_FALSE(player->playerIsWalking);
}

TEST_F(GamePlayerController, StairsSetTheVerticalFlagWhichOutlastsAStop) {
    LoadChapter(1, [] {
        GameObject& stairs = GameObject::Create("Stairs");
        stairs.tag = "EscaliersTrigger";
        stairs.transform().SetPosition({0, 1, 2});
        stairs.AddComponent<engine::BoxCollider>(Vector3{4, 2, 2}).isTrigger = true;
    });
    Frames(5);
    TouchInput::SetAxis("Vertical", 1);
    Seconds(1.2);  // from z 0 into the stairs at z 1 to 3
    EXPECT_TRUE(player->isOnStairs);
    EXPECT_TRUE(player->playerIsWalkingVerticaly);
    TouchInput::SetAxis("Vertical", 0);
    Frames(2);
    EXPECT_FALSE(player->playerIsWalking);
    EXPECT_TRUE(player->playerIsWalkingVerticaly);
    TouchInput::SetAxis("Vertical", 1);
    Seconds(2.5);  // off the far end
    EXPECT_FALSE(player->isOnStairs);
    EXPECT_FALSE(player->playerIsWalkingVerticaly);
}

// ---- stored speed and sensitivity ----

TEST_F(GamePlayerController, StoredValuesAreReadAtStartAndOnChangeAndDamagedOnesFallBack) {
    // nullopt: the text is no number, and the value in use stays (the scene's at start, the current one on a
    // change).
    struct Case {
        const char* speedText;
        const char* sensitivityText;
        std::optional<float> speed;
        std::optional<float> sensitivity;
    };
    const Case cases[] = {
        {"2.25", "87", 2.25f, 87},
        {"1.80", "90", 1.8f, 90},
        {"abc", "x1", std::nullopt, std::nullopt},
        {"2,25", "87,0", std::nullopt, std::nullopt},  // another device's decimal comma
        {"nan", "inf", std::nullopt, std::nullopt},
        {"", "-nan", std::nullopt, std::nullopt},
        {"2.25 ", " 87", std::nullopt, std::nullopt},
        {"1e400", "90", std::nullopt, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.speedText) + " / " + c.sensitivityText);
        LoadChapter(1);
        // Stored after the settings panel has checked the keys (while the scene was built), before the
        // player's first frame reads them: the player's own fallback is what is seen.
        PlayerPrefs::SetString("Char_speedo", c.speedText);
        PlayerPrefs::SetString("Char_Rot_Sens", c.sensitivityText);
        Frames(1);
        EXPECT_FLOAT_EQ(player->moveSpeed, c.speed.value_or(1.5f));
        EXPECT_FLOAT_EQ(player->baseMoveSpeed, c.speed.value_or(1.5f));
        EXPECT_FLOAT_EQ(player->rotationSensitivity, c.sensitivity.value_or(115));

        player->moveSpeed = player->baseMoveSpeed = 3;
        player->rotationSensitivity = 60;
        player->DeclareCharValuesInGameChange();
        EXPECT_FLOAT_EQ(player->baseMoveSpeed, c.speed.value_or(3));
        EXPECT_FLOAT_EQ(player->rotationSensitivity, c.sensitivity.value_or(60));
    }
}

TEST_F(GamePlayerController, MissingKeysKeepTheSceneValues) {
    LoadChapter(1, [this] {
        player->moveSpeed = 2;
        player->rotationSensitivity = 70;
    });
    ForgetStoredSettings();
    Frames(1);
    EXPECT_FLOAT_EQ(player->moveSpeed, 2);
    EXPECT_FLOAT_EQ(player->rotationSensitivity, 70);
    EXPECT_FALSE(PlayerPrefs::HasKey("Char_speedo"));  // the player only reads them
}

}  // namespace
}  // namespace player_tests

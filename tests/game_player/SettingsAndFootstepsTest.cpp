/*
 * Checks how the walking speed and turning settings get from two sliders to the player, and when
 * footsteps are heard. The settings tests build a panel scene, move the sliders or fill the stored
 * keys beforehand, and then read the labels, the keys and the player. What is stored is the
 * formatted text, and the player takes its value from there, so rounding is part of the result.
 * The footstep tests switch the player controller off, set its walking flags themselves and
 * advance time by fixed amounts, so the number of sounds can be worked out. The last of them
 * switches the controller on again to test a blocked player.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/player/FootstepsSoundsPlayer.h"
#include "game/player/SettingsPanelManager.h"
#include "tests/game_player/PlayerScene.h"
#include "tests/support/AudioPlays.h"
#include "tests/support/PlayerRigFixture.h"

namespace player_tests {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// ---- settings panel ----

class GamePlayerSettings : public PlayerScene {
protected:
    // The panel as the scene makes it: sliders over the game's ranges, bound by name to the panel.
    game::SettingsPanelManager& MakePanel(engine::Scene& scene) {
        GameObject& object = GameObject::Create("SettingsPanel");
        auto& panel = object.AddComponent<game::SettingsPanelManager>();
        speedSlider = &GameObject::Create("SpeedSlider", &object.transform()).AddComponent<engine::Slider>();
        speedSlider->Configure(0.5f, 4, false, 1);
        sensitivitySlider =
            &GameObject::Create("SensitivitySlider", &object.transform()).AddComponent<engine::Slider>();
        sensitivitySlider->Configure(20, 200, false, 20);
        panel.charSpeedSlider = speedSlider;
        panel.rotSensitivitySlider = sensitivitySlider;
        panel.charSpeedTextSpot = speedLabel =
            &GameObject::Create("SpeedLabel", &object.transform()).AddComponent<engine::Text>();
        panel.rotSensitivityTxtSpot = sensitivityLabel =
            &GameObject::Create("SensitivityLabel", &object.transform()).AddComponent<engine::Text>();
        // Bound last, when the panel already has its sliders and labels, so that a slider change
        // never reaches a half-filled panel. The strings must match the names of the panel's
        // handlers.
        speedSlider->AddBinding(*scene.Bind(panel, "CharacterSpeedSliderChange"));
        sensitivitySlider->AddBinding(*scene.Bind(panel, "CharRotSensitivitySliderChange"));
        panelObject = &object;
        return panel;
    }
    // A scene with the panel and, when `withPlayer`, the player rig (the panel first, as in the menu).
    void LoadPanelScene(bool withPlayer) {
        // The builder runs only when the scene is loaded, so `withPlayer` is captured by value.
        engine().RegisterScene(9, "Settings", [this, withPlayer](engine::Scene& scene) {
            MakePanel(scene);
            if (withPlayer) BuildRigForSettings(scene);
        });
        ASSERT_TRUE(engine().LoadSceneNow(9).ok());
        // The frame lets the panel and the player start. Tests can therefore read the labels, keys
        // and speeds directly after this call.
        Frames(1);
    }
    // The player as the chapters make it; its canvas brings a settings panel of its own, which reads the same
    // keys after this one has stored them.
    void BuildRigForSettings(engine::Scene& scene) {
        // Fills the fixture's own `player`, so settings tests reach the player in the same way as
        // tests that load a chapter.
        player = testing_support::BuildPlayerRig(scene).rig.controller.get();
    }

    // These point into the scene that `MakePanel` filled last. They are null before the first load
    // and are set anew by each further one.
    GameObject* panelObject = nullptr;
    engine::Slider* speedSlider = nullptr;
    engine::Slider* sensitivitySlider = nullptr;
    engine::Text* speedLabel = nullptr;
    engine::Text* sensitivityLabel = nullptr;
};

TEST_F(GamePlayerSettings, FirstRunStoresTheDefaultsWhichAPlayerStartingLaterUses) {
    LoadPanelScene(true);
    EXPECT_EQ(PlayerPrefs::GetString("Char_speedo"), "1.80");
    EXPECT_EQ(PlayerPrefs::GetString("Char_Rot_Sens"), "90");
    EXPECT_EQ(speedLabel->text(), "1.80");
    EXPECT_EQ(sensitivityLabel->text(), "90");
    EXPECT_FLOAT_EQ(speedSlider->value(), 1.8f);
    EXPECT_FLOAT_EQ(player->moveSpeed, 1.8f);
    EXPECT_FLOAT_EQ(player->rotationSensitivity, 90);
    EXPECT_FALSE(panelObject->activeSelf());  // it waits hidden for its button

    LoadChapter(1);  // a later scene reads the stored values
    Frames(1);
    EXPECT_FLOAT_EQ(player->moveSpeed, 1.8f);
    EXPECT_FLOAT_EQ(player->rotationSensitivity, 90);
}

// Shows that 1.80 and 90 are the panel's defaults, not the player's: without stored keys the
// player walks at 1.5 and turns at 115.
TEST_F(GamePlayerSettings, ScenesBeforeAnyPanelKeepThePlayersOwnValues) {
    LoadChapter(1);
    // Has to stand between the load and the first frame, so that the player finds no keys when it
    // reads its settings.
    ForgetStoredSettings();
    Frames(1);
    EXPECT_FLOAT_EQ(player->moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(player->rotationSensitivity, 115);
}

// The value goes from slider to text to player: 2.456 is stored as "2.46", and the player gets
// 2.46, not 2.456.
TEST_F(GamePlayerSettings, SliderValuesAreStoredAsFormattedAndTakenByThePlayerAtOnce) {
    struct Case {
        bool speed;
        float value;
        const char* text;
        float applied;
    };
    // The halves fix the rounding rule: rounding to even would turn 86.5 into "86" and 2.125 into
    // "2.12". The 0.5 row must stay the last speed row, because the check after the loop expects
    // that speed.
    const Case cases[] = {
        {true, 2.456f, "2.46", 2.46f},
        {true, 2.125f, "2.13", 2.13f},  // halves away from zero, whatever the
                                        // float's neighbours
        {true, 0.5f, "0.50", 0.5f},
        {false, 87.4f, "87", 87},
        {false, 86.5f, "87", 87},
        {false, 200, "200", 200},
    };
    LoadPanelScene(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        (c.speed ? speedSlider : sensitivitySlider)->SetValue(c.value);
        EXPECT_EQ((c.speed ? speedLabel : sensitivityLabel)->text(), c.text);
        EXPECT_EQ(PlayerPrefs::GetString(c.speed ? "Char_speedo" : "Char_Rot_Sens"), c.text);
        // `baseMoveSpeed` changes at once, while `moveSpeed` follows in the next frame and is
        // checked after the loop.
        EXPECT_FLOAT_EQ(c.speed ? player->baseMoveSpeed : player->rotationSensitivity, c.applied);
    }
    Frames(1);
    EXPECT_FLOAT_EQ(player->moveSpeed, 0.5f);  // the next frame walks on it
}

TEST_F(GamePlayerSettings, StoredValuesFillTheSlidersAndDamagedOnesAreReplacedByTheDefaults) {
    struct Case {
        const char* speed;
        const char* sensitivity;
        const char* speedAfter;
        const char* sensitivityAfter;
    };
    // The first row must come through unchanged. "nan" is there because many number parsers accept
    // it, and "1,5" because a comma is no decimal point here.
    const Case cases[] = {
        {"2.25", "120", "2.25", "120"},
        {"fast", "1,5", "1.80", "90"},
        {"nan", "", "1.80", "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // The keys are written before the load, since the panel reads them when it starts.
        PlayerPrefs::SetString("Char_speedo", c.speed);
        PlayerPrefs::SetString("Char_Rot_Sens", c.sensitivity);
        LoadPanelScene(false);
        EXPECT_EQ(PlayerPrefs::GetString("Char_speedo"), c.speedAfter);
        EXPECT_EQ(PlayerPrefs::GetString("Char_Rot_Sens"), c.sensitivityAfter);
        EXPECT_EQ(speedLabel->text(), c.speedAfter);
        EXPECT_EQ(sensitivityLabel->text(), c.sensitivityAfter);
    }
}

TEST_F(GamePlayerSettings, PanelWithoutAPlayerOnlyWritesTheKeys) {
    LoadPanelScene(false);
    speedSlider->SetValue(3);
    EXPECT_EQ(PlayerPrefs::GetString("Char_speedo"), "3.00");
    EXPECT_FALSE(game::PlayerController::instance);
    EXPECT_FALSE(LoggedError(""));
}

// ---- footsteps ----

class GamePlayerFootsteps : public PlayerScene {
protected:
    // The frame runs while the controller is still enabled, so the player has started before it is
    // switched off.
    void SetUp() override {
        LoadChapter(1);
        steps = body->GetComponent<game::FootstepsSoundsPlayer>();  // the rig's own
        Frames(1);
        player->SetEnabled(false);  // the test sets the walking flags itself
    }
    // Keeps only sounds played through an audio source, in the order they were played, so that
    // entries from other places don't disturb the counts.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (const auto& e : testing_support::PlaysOf())
            if (e.place == engine::AudioPlace::Source) out.push_back(e.item);
        return out;
    }
    // The flags stay set after the steps, so a test that wants the player to stand still has to
    // clear `playerIsWalking` itself.
    void Walk(bool onStairs, int frames, float dt) {
        player->playerIsWalking = true;
        player->playerIsWalkingVerticaly = onStairs;
        Step(frames, dt);
    }
    game::FootstepsSoundsPlayer* steps = nullptr;
};

TEST_F(GamePlayerFootsteps, StepsKeepTheirRhythmAndNeverPlayTheFirstClip) {
    struct Case {
        const char* what;
        int clips;
        bool stairs;
        std::size_t sounds;
    };
    // A step comes every 0.75 s on the flat and every 0.25 s on stairs, so 1.6 s give 2 and 6
    // sounds.
    const Case cases[] = {
        {"flat, three clips", 3, false, 2},  // at 0.75 s and 1.5 s
        {"stairs, three clips", 3, true, 6}, {"flat, two clips", 2, false, 2},
        {"flat, one clip", 1, false, 0},  // clip 0 is never played: nothing to choose from
        {"stairs, no clip", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps->footSteps.clear();
        for (int i = 0; i < c.clips; ++i) steps->footSteps.emplace_back("Step" + std::to_string(i), 0.3f);
        // All rounds share one component, so the timer and the log must be cleared, or a round
        // would inherit time and sounds from the one before.
        steps->stepTimer = 0;
        engine::AudioLog::Clear();
        // 32 frames go 0.1 s past the last expected step at 1.5 s, so small errors from adding up
        // 0.05 don't cost a sound.
        Walk(c.stairs, 32, 0.05f);  // 1.6 s
        const auto played = Played();
        EXPECT_EQ(played.size(), c.sounds);
        for (const auto& clip : played) EXPECT_NE(clip, "Step0");
    }
}

// 0.8 s hold three stair intervals of 0.25 s with 0.05 s left over. The missed steps are not made
// up for: one sound is played and the remainder stays in the timer. With two clips only "Step1"
// can be chosen.
TEST_F(GamePlayerFootsteps, LongFrameOnStairsPlaysOnceAndKeepsTheRemainder) {
    steps->footSteps = {{"Step0", 0.3f}, {"Step1", 0.3f}};
    Walk(true, 1, 0.8f);
    EXPECT_EQ(Played(), std::vector<std::string>{"Step1"});
    EXPECT_NEAR(steps->stepTimer, 0.05f, 1e-5);
}

TEST_F(GamePlayerFootsteps, StoppingKeepsTheTimerSoTheNextStepComesSooner) {
    steps->footSteps = {{"Step0", 0.3f}, {"Step1", 0.3f}};
    Walk(false, 14, 0.05f);  // 0.7 s
    player->playerIsWalking = false;
    // A full second of standing still is longer than a step on the flat, so a timer that went on
    // running would have played a sound.
    Step(20, 0.05f);
    EXPECT_NEAR(steps->stepTimer, 0.7f, 1e-5);
    EXPECT_TRUE(Played().empty());
    // One more frame takes the kept 0.7 s to 0.75 s, where the step is due. From zero it would
    // have taken 15 frames.
    Walk(false, 1, 0.05f);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(GamePlayerFootsteps, BlockedPlayerStopsTheSteps) {
    steps->footSteps = {{"Step0", 0.3f}, {"Step1", 0.3f}};
    player->SetEnabled(true);
    // The walking flag starts out true, so the silence over these 2 s must come from the block and
    // not from a player who never walked.
    player->playerIsWalking = true;
    player->blockPlayer = true;
    Step(40, 0.05f);
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace player_tests

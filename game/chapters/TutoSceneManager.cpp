/*
 * Runs the tutorial as a short chain of milestones. Start blocks the player and begins the intro
 * routine, OnIntroEnded plays the timeline, and the timeline's end signal hands control back. From
 * then on ValidateMilestone checks reported pairs against the table in Rows, whose effects move
 * the objective lines along.
 */
#include "game/chapters/TutoSceneManager.h"

#include <array>

#include "engine/presentation/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"

namespace game {

namespace {
constexpr ChapterProfile kTutorial{
    .levelNumber = 0,
    .milestoneEvent = "Milestones_00",
    .levelValue = "Tuto_Scene",
    .levelStartAtIntroEnd = false,
    .usesAutoInterstitials = false,
    .endFirstDelay = 3,
    .endSecondDelay = 3.5,
    .asksForRating = false,
    .continueSceneIndex = 3,
    .nextSceneIndex = 3,
};
constexpr float kIntroDelay = 5;
}  // namespace

TutoSceneManager::TutoSceneManager() : ChapterManager(kTutorial) {}

std::span<const TutoSceneManager::Row> TutoSceneManager::Rows() {
    // The last row moves the counter on as well, so a second report from the bed cannot end the chapter
    // twice.
    static constexpr std::array<Row, 3> kRows{{
        {.group = 0, .stone = 0, .step = 1, .effects = &TutoSceneManager::BottlePicked},
        {.group = 0, .stone = 1, .step = 2, .effects = &TutoSceneManager::BabyFed},
        {.group = 1, .stone = 0, .step = 3, .effects = &TutoSceneManager::BabyPutToBed, .endsChapter = true},
    }};
    return kRows;
}

void TutoSceneManager::Awake() {
    if (!instance) instance = this;
    TakeChaptersPlace();
}

void TutoSceneManager::Start() {
    // The rig weight, the two hidden panels and the block set here last until
    // HandleOnTutorialTimeLineEndEvt reverses them.
    SetBabiesRigWeight(0);
    Switch(touchControlsRig, false);
    Switch(instructionsPanel, false);
    SetPlayerBlocked(true);
    SendLevelEvent("Level Start");
    StartRoutine(IntroRoutine(kIntroDelay));
}

void TutoSceneManager::OnIntroEnded() {
    // The player is released by the timeline's end signal, not here, so the timeline has to carry
    // that signal.
    if (auto* timeline = tutorialTimeLine.get()) timeline->Play();
}

void TutoSceneManager::HandleOnTutorialTimeLineEndEvt() {
    SetBabiesRigWeight(1);
    SetPlayerBlocked(false);
    Switch(touchControlsRig, true);
    Switch(instructionsPanel, true);
}

void TutoSceneManager::ValidateMilestone(int groupIndex, int stoneIndex) {
    // StepOf reads the same table, so a pair's step and its effects are kept together in one row.
    AcceptMilestone<TutoSceneManager>(*this, Rows(), groupIndex, stoneIndex);
}

std::optional<int> TutoSceneManager::StepOf(int groupIndex, int stoneIndex) const {
    return StepIn<TutoSceneManager>(Rows(), groupIndex, stoneIndex);
}

void TutoSceneManager::BottlePicked() {
    CompleteLine(SubLine(0, 0));
    ActivateLine(SubLine(0, 1));
    // Makes the girl hungry at the moment the bottle is picked up, ahead of the feeding that is
    // reported as (0, 1).
    if (auto* girl = clownBabyGirl.get()) girl->isHungry = true;
}

// Closes objective 0 and opens objective 1, which BabyPutToBed completes.
void TutoSceneManager::BabyFed() {
    HideSubLines(0, 1);
    CompleteLine(Line(0));
    ActivateLine(Line(1));
}

void TutoSceneManager::BabyPutToBed() {
    CompleteLine(Line(1));
}

void TutoSceneManager::SetBabiesRigWeight(float weight) {
    for (const auto& baby : {clownBabyGirl, clownBabyBoy, blueBabyGirl})
        if (auto* b = baby.get()) b->ControlRigTargetFollower(weight);
}

}  // namespace game

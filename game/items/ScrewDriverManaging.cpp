#include "game/items/ScrewDriverManaging.h"

#include "game/chapters/RunningChapter.h"
#include "game/chapters/SceneOneManager.h"

namespace game {

namespace {
// Chapter one's step at which the screwdriver springs the scare.
constexpr int kScareStep = 15;
}  // namespace

void ScrewDriverManaging::PickTheScrewdriver(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
    CheckLevelProgress();
}

void ScrewDriverManaging::DropThescrewdriver() {
    DropFromHand();
}

// Not a milestone report: the scare is sprung on every pick made while chapter one stands at its step.
void ScrewDriverManaging::CheckLevelProgress() {
    if (!RunningChapter::Is(1)) return;
    auto* chapter = SceneOneManager::instance.get();
    if (!chapter || chapter->levelStepCount != kScareStep) return;
    triggerGObjectOne->SetActive(true);
    littleFirstMonster->SetActive(false);
    chapter->SpecialTurnLightsOFF();
}

}  // namespace game

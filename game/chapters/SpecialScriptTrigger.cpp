#include "game/chapters/SpecialScriptTrigger.h"

#include "game/chapters/RunningChapter.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/shared/Layers.h"

namespace game {

namespace {
constexpr int kDoorOpenStep = 15;  // chapter one: any spot opens the entry door
constexpr int kWindowStep = 1;     // chapter two: the window starts the chain
constexpr int kWindowIndex = 2;
constexpr int kSteakIndex = 3;
constexpr int kSteakStep = 6;  // chapter two: the step that takes the throw, (2, 0)
}  // namespace

void SpecialScriptTrigger::Retire(const engine::Ref<engine::GameObject>& spot) {
    if (auto* o = spot.get()) o->layer = Layers::defaultLayer;
}

void SpecialScriptTrigger::TriggerDesiredFunction() {
    if (RunningChapter::Is(1)) {
        auto* chapter = SceneOneManager::instance.get();
        if (chapter && chapter->levelStepCount == kDoorOpenStep) {
            alreadyTriggered = true;
            Retire(gameObject());
            chapter->TriggerDoorOpenEvt();
        }
        return;
    }
    if (!RunningChapter::Is(2)) return;
    auto* chapter = SceneTwoManager::instance.get();
    if (!chapter) return;
    if (chapter->levelStepCount == kWindowStep && triggerIndex == kWindowIndex) {
        alreadyTriggered = true;
        Retire(gameObject());
        Retire(otherScriptTrigger);
        chapter->ValidateMilestone(0, 0);
    } else if (triggerIndex == kSteakIndex) {
        // Retired only by the throw the chapter takes: one tried at an earlier step is refused, and the spot
        // must stay usable for the step that needs it.
        if (chapter->levelStepCount == kSteakStep) alreadyTriggered = true;
        chapter->ValidateMilestone(2, 0);
    }
}

}  // namespace game

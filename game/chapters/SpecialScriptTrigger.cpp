#include "game/chapters/SpecialScriptTrigger.h"

#include "game/chapters/SceneOneManager.h"
#include "game/shared/Layers.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr int kWindowIndex = 2;
constexpr int kSteakIndex = 3;
}  // namespace

void SpecialScriptTrigger::Retire(const engine::Ref<engine::GameObject>& spot) {
    if (auto* o = spot.get()) o->layer = Layers::defaultLayer;
}

void SpecialScriptTrigger::TriggerDesiredFunction() {
    if (RunningChapter::Is(1)) {
        // Chapter one: any spot opens the entry door while the chapter waits for the end of the cut scene
        // that opens it (8, 0).
        auto* chapter = SceneOneManager::instance.get();
        if (chapter && RunningChapter::Awaits(1, 8, 0)) {
            alreadyTriggered = true;
            Retire(gameObject());
            chapter->TriggerDoorOpenEvt();
        }
        return;
    }
    if (!RunningChapter::Is(2) || !RunningChapter::Manager(2)) return;
    if (triggerIndex == kWindowIndex && RunningChapter::Awaits(2, 0, 0)) {
        // The window starts chapter two's chain.
        alreadyTriggered = true;
        Retire(gameObject());
        Retire(otherScriptTrigger);
        RunningChapter::Report(2, 0, 0);
    } else if (triggerIndex == kSteakIndex) {
        // Retired only by the throw the chapter takes (2, 0): one tried at an earlier step is refused, and
        // the spot must stay usable for the step that needs it.
        if (RunningChapter::Awaits(2, 2, 0)) alreadyTriggered = true;
        RunningChapter::Report(2, 2, 0);
    }
}

Interactable::Used SpecialScriptTrigger::Use(Interactor& /*by*/, engine::GameObject& target) {
    if (&target == &gameObject()) TriggerDesiredFunction();
    return Used::taken;
}

Interactable::Prompt SpecialScriptTrigger::PromptFor(const Hand& /*hand*/) const {
    if (alreadyTriggered) return Prompt::None();
    switch (triggerIndex) {
        case 3:
            return Prompt::Shown("Throw steak for dog");
        case 2:
            return Prompt::Shown("Look through the window");
        case 1:
            return Prompt::Shown("Twist the locks to open");
        default:
            return Prompt::None();
    }
}

}  // namespace game

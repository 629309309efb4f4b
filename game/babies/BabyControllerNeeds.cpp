// The baby's needs: hunger, the diaper after a meal and horror, each answered with its item, with the
// particles, sounds and milestones that follow; and what the player's hand offers the baby.
#include "game/babies/BabyController.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/items/MagicOrbManaging.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandNames.h"
#include "game/shared/RunningChapter.h"

namespace game {

using engine::Ref;

namespace {

void Consume(const Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) engine::Destroy(*o);
}

void LaughAfterMeal(engine::Transform& head) {
    engine::AudioToolkit::PlayAttached("BabyLaugh", head, 100, 1, 0);
}

// The held item is used up on the baby: the hand is empty before the baby's operation.
template <class Give>
void GiveFromHand(Hand& hand, Give&& give) {
    const Ref<engine::GameObject> held = hand.lastHandledItem();
    hand.Empty();
    give(held);
}

}  // namespace

// Chapters one and two take the bottle (and chapter one the diaper) only at the step that wants them: used up
// earlier, they would be gone for it.
Interactable::Used BabyController::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    if (!hand.IsFull()) {
        hand.TakeBaby(gameObject());
        PickupTheBaby(hand.anchors.babyPos);
    } else if (hand.Holds(HandNames::milkBottle) && isHungry && RunningChapter::TakesMilestoneNow(1, 5, 1) &&
               RunningChapter::TakesMilestoneNow(2, 6, 0)) {
        GiveFromHand(hand, [this](Ref<engine::GameObject> bottle) { FeedTheBabyWithMilk(bottle); });
    } else if (hand.Holds(HandNames::babyDiaper) && isFarting && RunningChapter::TakesMilestoneNow(1, 5, 4)) {
        GiveFromHand(hand, [this](Ref<engine::GameObject> diaper) { ChangeTheBabyDiapers(diaper); });
    } else if (hand.Holds(HandNames::magicWand) && isInHorror) {
        Ref<MagicOrbManaging>(hand.Held<MagicOrbManaging>())->SlapWithMagicOrb();
        HealBabyWithMagicWand();
    }
    return Used::taken;
}

Interactable::Prompt BabyController::PromptFor(const Hand& hand) const {
    if (!hand.IsFull()) return IS_PICKED() ? Prompt::None() : Prompt::Shown("Pickup the Baby");
    if (hand.Holds(HandNames::milkBottle) && isHungry) return Prompt::Shown("Feed the Baby");
    if (hand.Holds(HandNames::babyDiaper) && isFarting) return Prompt::Shown("Change The Baby");
    if (hand.Holds(HandNames::magicWand) && isInHorror) return Prompt::Shown("Heal The Baby");
    return Prompt::None();
}

// The baby's own drop empties the hand.
bool BabyController::DropWhenHeld(Hand& hand) {
    if (!hand.isHoldingBaby()) return false;
    DropTheBaby();
    hand.Empty();
    return true;
}

void BabyController::FeedTheBabyWithMilk(Ref<engine::GameObject> bottle) {
    HandCarry::PlayPickSound();
    eatingFoodParticlesSystem->Play();
    Consume(bottle);
    isHungry = false;
    ReactAfterFeeding();
}

void BabyController::ReactAfterFeeding() {
    if (RunningChapter::Is(0)) {
        ActivateAFaceExpression(FaceExpression::normalSmile);
        LaughAfterMeal(*headRigTR);
        RunningChapter::Report(0, 0, 1);
    } else if (RunningChapter::Awaits(1, 5, 1)) {
        fartParticlesSystem->Play();
        isFarting = true;
        ActivateAFaceExpression(FaceExpression::bigSmile);
        engine::AudioToolkit::Play("FartAfterEat");
        RunningChapter::Report(1, 5, 1);
        LaughAfterMeal(*headRigTR);
    } else if (RunningChapter::Awaits(2, 6, 0)) {
        // Chapter two's own milestone makes the baby smile and laugh.
        RunningChapter::Report(2, 6, 0);
    }
}

void BabyController::ChangeTheBabyDiapers(Ref<engine::GameObject> diaper) {
    fartParticlesSystem->Stop();
    isFarting = false;
    changingDiaperParticlesSystem->Play();
    Consume(diaper);
    HandCarry::PlayPickSound();
    ReactAfterDiaperChange();
}

void BabyController::ReactAfterDiaperChange() {
    if (!RunningChapter::Is(1)) return;
    RunningChapter::Report(1, 5, 4);
    engine::AudioToolkit::Play("BabyLaugh");
}

void BabyController::HealBabyWithMagicWand() {
    babyHealingParticlesSystem->Play();
    ControlHorrorMode(false);
    ActivateAFaceExpression(FaceExpression::normalSmile);
    if (!RunningChapter::Is(3)) {
        DropTheBaby();
        return;
    }
    // Chapter three takes it while it waits for the third healed baby.
    RunningChapter::Cue(ChapterCue::babyHealed, gameObject());
}

void BabyController::MakeTheBabyFart(bool on) {
    if (on)
        fartParticlesSystem->Play();
    else
        fartParticlesSystem->Stop();
    isFarting = on;
}

}  // namespace game

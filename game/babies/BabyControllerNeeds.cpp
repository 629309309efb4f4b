// The baby's needs: hunger, the diaper after a meal and horror, each answered with its item, with the
// particles, sounds and milestones that follow.
#include "game/babies/BabyController.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/player/HandCarry.h"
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

}  // namespace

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

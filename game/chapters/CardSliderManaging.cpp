#include "game/chapters/CardSliderManaging.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/presentation/TweenSystem.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/house/DrawerManaging.h"
#include "game/shared/HandCarry.h"
#include "game/shared/Layers.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
// Local to the slider.
constexpr engine::Vector3 kInsertedPosition{-0.063f, 0.149f, 0.047f};
constexpr engine::Vector3 kInsertedEuler{0, 90, 90};
constexpr engine::Vector3 kSwipedPosition{-0.063f, -0.342f, 0.047f};
constexpr engine::Vector3 kPressedButtons{0, 0, 0.02f};
constexpr float kInsertSeconds = 0.25f;
constexpr float kSwipeSeconds = 1.5f;
constexpr float kSwipeWait = 1.4f;  // the card finishes its slide a little after the reader reacts
}  // namespace

void CardSliderManaging::PlayTheCardOpenEvent(engine::Ref<engine::Transform> keyCard) {
    StartRoutine(CardOpenRoutine(keyCard));
}

// The card leaves the hand as it goes into the reader: a hand that still named it for the 1.65 s of its
// slide would drop it out of the reader, and the hand emptied at the end would lose whatever it had taken
// up meanwhile.
engine::Routine CardSliderManaging::CardOpenRoutine(engine::Ref<engine::Transform> keyCard) {
    gameObject().layer = Layers::defaultLayer;
    if (engine::Transform* card = keyCard.get()) {
        HandCarry::EmptyHandIfHolding(card->gameObject());
        card->SetParent(&transform());
        engine::TweenSystem::Move(*card, kInsertedPosition, kInsertSeconds, engine::TweenSpace::Local);
        engine::TweenSystem::Rotate(*card, kInsertedEuler, kInsertSeconds, engine::TweenSpace::Local);
    }
    co_await engine::Seconds(kInsertSeconds);
    if (engine::Transform* card = keyCard.get())
        engine::TweenSystem::Move(*card, kSwipedPosition, kSwipeSeconds, engine::TweenSpace::Local)
            .OnComplete(*this, [keyCard] {
                if (engine::Transform* done = keyCard.get()) engine::Destroy(done->gameObject());
            });
    co_await engine::Seconds(kSwipeWait);
    engine::AudioToolkit::Play("PickingItem");
    if (auto* buttons = colorBtns.get()) buttons->transform().SetLocalPosition(kPressedButtons);
    // The reader always reports to chapter three, whatever chapter the scene says it is.
    if (auto* chapter = SceneThreeManager::instance.get()) {
        chapter->ActivateTheSecretDoor();
        RunningChapter::ReportTo(3, 1, 0);
    }
    for (const auto& drawer : drawersToClose)
        if (auto* d = drawer.get()) d->CloseTheDrawer();
}

Interactable::Used CardSliderManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    const Hand& hand = by.hand();
    if (hand.Holds(HandNames::secretCard)) PlayTheCardOpenEvent(hand.lastHandledItem()->transform());
    return Used::taken;
}

}  // namespace game

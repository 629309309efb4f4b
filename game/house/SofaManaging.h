#pragma once
// The sofa in front of the television. Sitting down glides the player into the seat, narrows the camera rig's
// view to 30 degrees and blocks look and movement (`isWatchingTV`); 1 to 2 s later (real interval, drawn each
// time) the sofa reports the rest to the running chapter, even if the player has got up meanwhile. Standing
// up restores the view to 60 degrees where the player sits; the player is not moved back. While the player
// sits the sofa leaves the interactable layer so the look-at ray no longer finds it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"
#include "game/shared/Layers.h"

namespace game {

class SofaManaging : public engine::Component, public Interactable {
    NV_COMPONENT(SofaManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SofaManaging>& m) {
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    // Seats the player, with or without an item in the hand, but not with a baby.
    Place InteractionPlace() const override { return {.use = 210, .prompt = 190}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.isHoldingBaby() ? Prompt::None() : Prompt::Shown("Watch TV on Sofa");
    }

    // `player` is the player's body; its first child is the camera rig.
    void WatchTVOnSofa(engine::Ref<engine::Transform> player);
    void GetOutOfSofa(engine::Ref<engine::Transform> player);
    // The sofa's milestone for the running chapter (chapters one and two).
    void CheckLevelProgress();

    int interactLayer = Layers::interactable;                            // while the sofa can be used
    int sittingLayer = Layers::defaultLayer;                             // while the player sits
    static constexpr engine::Vector3 seatPosition{-1.65f, 0.76f, 2.8f};  // world
    static constexpr engine::Vector3 seatEulers{0, 180, 0};              // world, degrees
    static constexpr engine::Vector3 cameraLocalEulers{0, 0, 0};         // camera rig while seated

private:
    engine::Routine DelayedProgressRoutine(float delay);
};

}  // namespace game

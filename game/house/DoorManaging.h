#pragma once
// A hinged door of the house, on the rotating door object. The player opens and closes it with the use button
// unless it is locked; chapter scripts unlock, open and close doors too. A door that cannot be closed drops
// off the interactable layer once open. Doors that are set to report send their milestones on every open and
// close. Opening and closing are idempotent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/Tween.h"
#include "game/shared/Interactable.h"

namespace game {

class DoorManaging : public engine::Component, public Interactable {
    NV_COMPONENT(DoorManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<DoorManaging>& m) {
        m.Bind(NV_METHOD(OpenTheDoor));
        m.Bind(NV_METHOD(CloseThedoor));
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    static constexpr float kTurnSeconds = 0.5f;

    // Opened when closed and closed when open, unless it is locked.
    Place InteractionPlace() const override { return {.use = 10, .prompt = 10}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    void OpenTheDoor();
    void CloseThedoor();
    // Sends this chapter's door pairs, in order; the chapter keeps the one that matches its step.
    void CheckLevelProgress();

    bool isLocked = false;  // the player can neither open nor close it; the prompt reads "LOCKED"
    bool isCloseable = false;
    bool CheckProgress = false;
    float valueToAdd = 90;  // degrees about the vertical axis
    bool isOpened = false;
    int interactLayer = 8;         // once open, when closeable
    int nonInteractableLayer = 1;  // once open, when not closeable

private:
    void Turn(float degrees);

    engine::Tween turn_;            // the door's running turn, if any
    engine::Vector3 turnTarget_{};  // the local angles it ends at
};

}  // namespace game

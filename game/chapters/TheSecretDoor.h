#pragma once
// A door of chapter three's secret room: the entry door outside (shown once the key card has passed) and the
// exit door inside (locked until the wand is taken). Using it carries the player into the room or back out.
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace game {

class TheSecretDoor : public engine::Component, public Interactable {
    NV_COMPONENT(TheSecretDoor, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<TheSecretDoor>& m) {
        m.Bind(NV_METHOD(GoToTheSecretRoom));
    }

    // Passed while it is open to the player.
    Place InteractionPlace() const override { return {.use = 310, .prompt = 30}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    // Acts only in chapter three and while `accessIsON`.
    void GoToTheSecretRoom();

    bool accessIsON = true;
    bool isEntryDoor = true;  // false on the exit door
};

}  // namespace game

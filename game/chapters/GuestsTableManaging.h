#pragma once
// The guests' table of chapter one ("KitchenTable_02 (1)"): the carried drink and the cake are put on the
// chapter manager's `guestsDrinksOnTable` on its top, each reporting its milestone. Put there at another
// step, an item would stay on the table for good, out of the chain's reach: the hand keeps it then, and
// without chapter one's manager there is no place to put it at all. Outside chapter one the table takes
// nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace game {

class GuestsTableManaging : public engine::Component, public Interactable {
    NV_COMPONENT(GuestsTableManaging, engine::Component)

public:
    Place InteractionPlace() const override { return {.use = 100, .prompt = 80}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    // The carried drink, (2, 2); the carried cake, (4, 0).
    void PutDrinkOnTable(Hand& hand);
    void PutCakeOnTable(Hand& hand);

private:
    void PutOnGuestsTable(Hand& hand, const engine::Vector3& localPosition, int groupIndex, int stoneIndex);
};

}  // namespace game

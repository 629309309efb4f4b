#pragma once
// The secret key card of chapter three. Its pick reports nothing; the key-card slider takes it from the hand
// and destroys it once it has passed the reader. It glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class SecretCardManaging : public CarriedItem {
    NV_COMPONENT(SecretCardManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<SecretCardManaging>& m) {
        m.Bind(NV_METHOD(DropTheKeyCard));
    }

    SecretCardManaging();

    void PickTheKeyCard(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheKeyCard();

    static constexpr engine::Vector3 heldLocalPosition{0.008f, 0.187f, -0.3f};
    static constexpr engine::Vector3 heldLocalEuler{-33.31f, 256.1f, 0.09f};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheKeyCard(anchor); }
    void Drop() override { DropTheKeyCard(); }
};

}  // namespace game

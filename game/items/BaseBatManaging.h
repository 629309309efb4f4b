#pragma once
// The baseball bat. Picking it up moves chapter two on (whose manager later drops it itself); in chapter
// three it smashes the secret picture with a swing, a short turn out and back while it stays in the hand. It
// glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class BaseBatManaging : public CarriedItem {
    NV_COMPONENT(BaseBatManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<BaseBatManaging>& m) {
        m.Bind(NV_METHOD(DropTheBaseBallBat));
        m.Bind(NV_METHOD(SimulateTaping));
    }

    BaseBatManaging();

    void PickTheBaseBallBat(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheBaseBallBat();
    // A swing: turns out, then back to the held pose (0.3 s in all).
    void SimulateTaping();

    static constexpr engine::Vector3 heldLocalPosition{0.06f, -0.09f, 0.03f};
    static constexpr engine::Vector3 heldLocalEuler{-70, 26, -56};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheBaseBallBat(anchor); }
    void Drop() override { DropTheBaseBallBat(); }

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
    // Second half of the swing, started when the first turn completes.
    void RestoreSwingRotation();
};

}  // namespace game

#pragma once
// The player's single hand: empty, one carried item (known by its hand name, HandNames.h) or one baby. The
// interaction manager owns it and lends it to what the player uses and drops; every change of the hand goes
// through the operations below, which keep the on-screen drop control shown exactly while the hand is full.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class Hand {
public:
    // Where carried things sit under the camera.
    struct Anchors {
        engine::Ref<engine::Transform> milkBottlePos;  // most carried items
        engine::Ref<engine::Transform> babyPos;
        engine::Ref<engine::Transform> diaperPos;  // the diaper and the bear toy
        engine::Ref<engine::Transform> monsterPos;
    };
    Anchors anchors;
    // The on-screen drop control.
    engine::Ref<engine::GameObject> dropControl;

    // An item or a baby.
    bool handlingAnItem() const { return handlingAnItem_; }
    bool isHoldingBaby() const { return isHoldingBaby_; }
    // The object in the hand (item or baby), or the one a pick that may refuse names while it is tried.
    const engine::Ref<engine::GameObject>& lastHandledItem() const { return lastHandledItem_; }
    // "" when empty and while a baby is held.
    const std::string& lastHandledItemName() const { return lastHandledItemName_; }

    // An item or a baby (a held baby fills the hand too).
    bool IsFull() const { return handlingAnItem_; }
    // Neither an item nor a baby.
    bool IsFree() const { return !IsFull(); }
    // The item of hand name `handName`.
    bool Holds(std::string_view handName) const {
        return handlingAnItem_ && lastHandledItemName_ == handName;
    }
    // The held object's component C; nullptr when the hand holds nothing or nothing with one.
    template <class C>
    C* Held() const {
        engine::GameObject* held = lastHandledItem_.get();
        return held ? held->GetComponent<C>() : nullptr;
    }

    // `item` is in the hand under `handName`.
    void Take(engine::GameObject& item, std::string_view handName);
    void TakeBaby(engine::GameObject& baby);
    // A pick that may refuse: `item` goes into the hand only when `pick` answers true. With `namedFirst` the
    // hand names it while `pick` runs (the diaper and the monster are recorded before their pick) and forgets
    // it again on a refusal.
    template <class Pick>
    bool TakeIfPicked(engine::GameObject& item, std::string_view handName, bool namedFirst, Pick&& pick) {
        if (namedFirst) lastHandledItem_ = engine::Ref<engine::GameObject>(item);
        if (!pick()) {
            if (namedFirst) lastHandledItem_.reset();
            return false;
        }
        Take(item, handName);
        return true;
    }
    // Nothing in the hand: no item, no baby, no name, the drop control hidden.
    void Empty();

private:
    void ShowDropControl(bool shown) const;

    bool handlingAnItem_ = false;
    bool isHoldingBaby_ = false;
    engine::Ref<engine::GameObject> lastHandledItem_;
    std::string lastHandledItemName_;
};

}  // namespace game

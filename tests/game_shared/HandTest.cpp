// The one hand: what each change leaves in it, the drop control shown exactly while it is full, and the
// picks that may refuse.
#include "game/shared/Hand.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HandState.h"

namespace {

using engine::GameObject;
using game::Hand;

using State = testing_support::HandState;

// The taking and picking tests step no frame, so the hand must change its own state and the drop
// control within the call itself.
class GameSharedHand : public testing_support::EngineTest {
protected:
    GameSharedHand() {
        // The members are built before this body runs, so the control already exists. It starts
        // hidden to match a hand that starts empty.
        hand.dropControl = drop;
        drop.SetActive(false);
    }
    // Takes the hand and its control as one snapshot, so a single comparison also catches a field
    // left over from an earlier change. In the expected values the second flag is set only for the
    // baby, and the last says whether the control shows.
    State Now() const { return State::Of(hand, drop); }

    GameObject& drop = GameObject::Create("DropButton");
    GameObject& bottle = GameObject::Create("Bottle");
    GameObject& baby = GameObject::Create("Baby");
    Hand hand;
};

TEST_F(GameSharedHand, TakingAndEmptyingKeepTheDropControlInStep) {
    EXPECT_TRUE(hand.IsFree());
    hand.Take(bottle, "milkBottle");
    EXPECT_EQ(Now(), (State{true, false, "milkBottle", &bottle, true}));
    EXPECT_TRUE(hand.Holds("milkBottle"));
    EXPECT_FALSE(hand.Holds("babyDiaper"));
    hand.Empty();
    EXPECT_EQ(Now(), (State{false, false, "", nullptr, false}));
    hand.TakeBaby(baby);
    EXPECT_EQ(Now(), (State{true, true, "", &baby, true})) << "a held baby has no name";
    EXPECT_TRUE(hand.IsFull());
    EXPECT_FALSE(hand.IsFree());
}

TEST_F(GameSharedHand, APickThatMayRefuseTakesOnlyWhatItPicks) {
    struct Case {
        const char* what;
        bool namedFirst;
        bool picks;
        bool namedDuringThePick;
        State after;
    };
    const Case cases[] = {
        {"taken", false, true, false, {true, false, "bearToy", &bottle, true}},
        {"refused", false, false, false, {false, false, "", nullptr, false}},
        {"named first, taken", true, true, true, {true, false, "bearToy", &bottle, true}},
        {"named first, refused: forgotten again", true, false, true, {false, false, "", nullptr, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a bottle taken in one case would still be in the hand when the next
        // begins.
        hand.Empty();
        bool named = false;
        // The pick is called before TakeIfPicked returns, so named can be read right after it.
        // With namedFirst the hand already gives the bottle as last handled during the pick, yet
        // does not count as full; a refusal must undo that.
        const bool taken = hand.TakeIfPicked(bottle, "bearToy", c.namedFirst, [&] {
            named = hand.lastHandledItem() == &bottle;
            EXPECT_FALSE(hand.handlingAnItem()) << "not in the hand before the pick has answered";
            return c.picks;
        });
        EXPECT_EQ(taken, c.picks);
        EXPECT_EQ(named, c.namedDuringThePick);
        EXPECT_EQ(Now(), c.after);
    }
}

class Marker : public engine::Component {
    NV_COMPONENT(Marker, engine::Component)
};

TEST_F(GameSharedHand, HeldFindsTheComponentOfWhatTheHandHoldsOnly) {
    auto& marker = bottle.AddComponent<Marker>();
    EXPECT_EQ(hand.Held<Marker>(), nullptr);
    hand.Take(bottle, "milkBottle");
    EXPECT_EQ(hand.Held<Marker>(), &marker);
    engine::Destroy(bottle);
    // The frame lets the destruction go through before the hand is asked again.
    Step();
    EXPECT_EQ(hand.Held<Marker>(), nullptr) << "a held object destroyed reads as nothing";
    EXPECT_TRUE(hand.handlingAnItem()) << "until someone empties the hand";
}

}  // namespace

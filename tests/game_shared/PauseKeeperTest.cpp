// The game's pause keeper on its own, with plain owners: every order of takes and releases, a second take, a
// release without a hold, and owners that go without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shared/PauseKeeper.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Time;
using game::PauseKeeper;

class Owner : public engine::Component {
    NV_COMPONENT(Owner, engine::Component)
};

class GameSharedPauseKeeper : public testing_support::EngineTest {
protected:
    Owner& MakeOwner(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<Owner>();
    }
};

// One take and one release by each of four owners, in every one of the 8! orders (a release may come before
// its owner's take): after each step the game is stopped exactly while someone holds it, and each owner's
// release ends only its own hold.
TEST_F(GameSharedPauseKeeper, EveryOrderOfTakesAndReleasesStopsTheGameExactlyWhileAHoldIsKept) {
    std::array<Owner*, 4> owners{};
    for (std::size_t i = 0; i < owners.size(); ++i) owners[i] = &MakeOwner("Owner" + std::to_string(i));
    // Event e: owner e / 2, a take when e is even.
    std::array<int, 8> order{0, 1, 2, 3, 4, 5, 6, 7};
    int orders = 0;
    do {
        std::set<int> held;
        for (const int event : order) {
            const int owner = event / 2;
            if (event % 2 == 0) {
                PauseKeeper::Take(*owners[static_cast<std::size_t>(owner)]);
                held.insert(owner);
            } else {
                PauseKeeper::Release(*owners[static_cast<std::size_t>(owner)]);
                held.erase(owner);
            }
            ASSERT_EQ(Time::timeScale, held.empty() ? 1.0f : 0.0f) << "order #" << orders;
            ASSERT_EQ(PauseKeeper::IsHeld(), !held.empty());
            for (std::size_t i = 0; i < owners.size(); ++i)
                ASSERT_EQ(PauseKeeper::IsHeldBy(*owners[i]), held.count(static_cast<int>(i)) == 1);
        }
        // An owner whose release came before its take still holds the game, until it lets go.
        for (Owner* owner : owners) PauseKeeper::Release(*owner);
        ASSERT_EQ(Time::timeScale, 1.0f);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 40320);
}

TEST_F(GameSharedPauseKeeper, ASecondTakeIsTheSameHoldAndAReleaseWithoutAHoldChangesNothing) {
    Owner& popUp = MakeOwner("PopUp");
    Owner& panel = MakeOwner("Panel");
    PauseKeeper::Take(popUp);
    PauseKeeper::Take(popUp);
    PauseKeeper::Release(popUp);
    EXPECT_EQ(Time::timeScale, 1.0f) << "one release ends a hold taken twice";
    Time::timeScale = 0.5f;  // nobody's pause: a slowed game
    PauseKeeper::Release(panel);
    EXPECT_EQ(Time::timeScale, 0.5f) << "a release without a hold writes nothing";
    PauseKeeper::Take(panel);
    PauseKeeper::Release(popUp);
    EXPECT_EQ(Time::timeScale, 0.0f);
    PauseKeeper::Release(panel);
    EXPECT_EQ(Time::timeScale, 1.0f) << "the last release gives back the running game";
}

// An owner destroyed with its hold (its scene went) no longer holds the game, released or not.
TEST_F(GameSharedPauseKeeper, AnOwnerThatGoesNoLongerHoldsTheGame) {
    Owner& kept = MakeOwner("Kept");
    Owner& gone = MakeOwner("Gone");
    PauseKeeper::Take(gone);
    PauseKeeper::Take(kept);
    engine::Destroy(gone.gameObject());
    Step();
    EXPECT_TRUE(PauseKeeper::IsHeld());
    EXPECT_EQ(Time::timeScale, 0.0f) << "the other hold stays";
    PauseKeeper::Release(kept);
    EXPECT_FALSE(PauseKeeper::IsHeld());
    EXPECT_EQ(Time::timeScale, 1.0f);

    Owner& alone = MakeOwner("Alone");
    PauseKeeper::Take(alone);
    engine::Destroy(alone.gameObject());
    Step();
    EXPECT_FALSE(PauseKeeper::IsHeld());
    EXPECT_EQ(Time::timeScale, 1.0f) << "asked, the keeper lets go of a hold whose owner is gone";
}

}  // namespace

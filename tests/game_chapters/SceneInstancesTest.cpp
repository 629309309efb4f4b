/*
 * Checks which object each manager's static `instance` points at as objects are created, disabled
 * and destroyed. The three hints managers share one typed test, while the secret room has its own
 * because it takes the place on being enabled. Both tests step the engine after a Destroy before
 * they read the reference again.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/chapters/HintsManagerSCThree.h"
#include "game/chapters/HintsManagerSCTwo.h"
#include "game/chapters/SecretRoomController.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

template <class Manager>
class HintsInstance : public testing_support::EngineTest {};

using HintsManagers =
    ::testing::Types<game::HintsManagerSCOne, game::HintsManagerSCTwo, game::HintsManagerSCThree>;
TYPED_TEST_SUITE(HintsInstance, HintsManagers);

TYPED_TEST(HintsInstance, FirstManagerCreatedIsTheInstanceUntilItIsDestroyed) {
    auto& first = GameObject::Create("Hints").template AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::instance.get(), &first) << "the chapter manager asks it from its first frame on";
    GameObject::Create("Hints copy").template AddComponent<TypeParam>();
    this->Step();
    EXPECT_EQ(TypeParam::instance.get(), &first);

    // The copy was made while `first` was live, so it does not move into the empty place; a
    // manager created afterwards does.
    engine::Destroy(first.gameObject());
    this->Step();
    EXPECT_FALSE(TypeParam::instance);
    auto& next = GameObject::Create("Next scene's hints").template AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::instance.get(), &next);
}

using SecretRoomInstance = testing_support::EngineTest;

TEST_F(SecretRoomInstance, TakenWhenARoomIsEnabledWhileNoneIsLiveAndNeverCleared) {
    using game::SecretRoomController;
    auto& roomObject = GameObject::Create("The Secret Room");
    // Deactivated before the component is added, so that adding it does not already count as
    // enabling it.
    roomObject.SetActive(false);
    auto& room = roomObject.AddComponent<SecretRoomController>();
    EXPECT_FALSE(SecretRoomController::instance) << "a room that was never enabled is not the instance";
    roomObject.SetActive(true);
    EXPECT_EQ(SecretRoomController::instance.get(), &room);

    auto& other = GameObject::Create("Other room").AddComponent<SecretRoomController>();
    EXPECT_EQ(SecretRoomController::instance.get(), &room) << "a live instance stays";
    room.SetEnabled(false);
    Step();
    EXPECT_EQ(SecretRoomController::instance.get(), &room) << "disabling does not clear it";

    engine::Destroy(roomObject);
    Step();
    EXPECT_FALSE(SecretRoomController::instance);
    // This room was enabled while the first one was live and so was passed over. With the place
    // now empty, switching it off and on enables it again and lets it in.
    other.SetEnabled(false);
    other.SetEnabled(true);
    EXPECT_EQ(SecretRoomController::instance.get(), &other);
}

}  // namespace

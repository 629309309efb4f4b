// The little tiger monster that the player carries in chapter three.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "game/creatures/MonsterManaging.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;

using Monster = HouseTest;

TEST_F(Monster, GlidesByItsHolderIntoTheHandAndCannotBeCarriedAgainOnceDropped) {
    auto& hand = GameObject::Create("monsterPos");
    auto& holder = GameObject::Create("TigerHolder");
    auto& model = GameObject::Create("Tiger", &holder.transform());
    model.AddComponent<engine::Animator>();
    auto& body = model.AddComponent<engine::Rigidbody>();
    auto& monster = model.AddComponent<game::MonsterManaging>();
    monster.afterPickUpLayer = 12;

    EXPECT_TRUE(monster.PickTheMonster(hand.transform(), false));
    EXPECT_TRUE(body.isKinematic);
    EXPECT_EQ(model.layer, 12);
    Seconds(0.15);
    EXPECT_EQ(holder.transform().parent(), &hand.transform());
    EXPECT_NEAR(holder.transform().localPosition().z, 1.24f, 1e-4);
    EXPECT_NEAR(holder.transform().localEulerAngles().x, 345, 1e-3);

    monster.DropTheMonster();
    EXPECT_EQ(model.transform().parent(), nullptr);
    EXPECT_EQ(holder.transform().parent(), &hand.transform());  // left empty in the hand
    EXPECT_FALSE(body.isKinematic);
    EXPECT_EQ(model.layer, 8);
    EXPECT_FALSE(monster.PickTheMonster(hand.transform(), false));
}

}  // namespace
}  // namespace house_tests

/*
 * Tests what items do beyond being picked up and dropped: the bat's swing, the extinguisher's
 * spray and the bear's burnt look. Each test takes its row from the shared item table, which
 * supplies the way to add the component and the pose expected in the hand.
 */
#include <gtest/gtest.h>

#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TweenSystem.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/BearToyManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "tests/game_items/ItemsFixture.h"

using namespace engine;
using game_items_tests::AngleBetween;
using game_items_tests::ItemCase;
using game_items_tests::ItemNamed;
using game_items_tests::ItemsTest;

namespace {

using ItemActions = ItemsTest;

}  // namespace

TEST_F(ItemActions, ABatSwingTurnsOutAndBackToTheHeldPoseInTheHand) {
    const ItemCase& row = ItemNamed("baseball bat");
    auto s = Spawn(row);
    Transform& t = s.object.transform();
    Pick(row, s);
    // The row hands back a plain Component, so this cast holds only while the row's name and the
    // type here agree.
    auto& bat = static_cast<game::BaseBatManaging&>(s.item);

    bat.SimulateTaping();
    // The swing takes 0.15 seconds out and 0.15 back, so this stops at the far end of the turn.
    Seconds(0.15f);
    EXPECT_LT(AngleBetween(t.localRotation(), Euler({-10.88f, -9.75f, -25.71f})), 0.1f);
    EXPECT_TRUE(TweenSystem::IsTweening(t)) << "the way back has not started";
    Seconds(0.15f);
    EXPECT_LT(AngleBetween(t.localRotation(), Euler(row.heldEuler)), 0.1f);
    EXPECT_FALSE(TweenSystem::IsTweening(t));
    // A swing may change rotation only: the bat must stay on its anchor, kinematic and at its held
    // position.
    EXPECT_EQ(t.parent(), &AnchorOf(row));
    EXPECT_TRUE(s.body.isKinematic);
    EXPECT_LT(glm::length(t.localPosition() - row.heldPosition), 1e-3f);
}

TEST_F(ItemActions, TheSprayPlaysWhileTheExtinguisherExtinguishes) {
    const ItemCase& row = ItemNamed("fire extinguisher");
    auto s = Spawn(row);
    auto& extinguisher = static_cast<game::ExtinguisherManaging&>(s.item);
    auto& spray = GameObject::Create("Spray", &s.object.transform()).AddComponent<ParticleSystem>();
    extinguisher.icedWaterThrowVFX = &spray;
    Pick(row, s);

    extinguisher.ControlIceThrowVFX(true);
    Frames(1);
    EXPECT_TRUE(extinguisher.isExtinguishing);
    EXPECT_TRUE(spray.isPlaying());
    extinguisher.ControlIceThrowVFX(false);
    Frames(1);
    EXPECT_FALSE(extinguisher.isExtinguishing);
    EXPECT_FALSE(spray.isPlaying());
}

TEST_F(ItemActions, TheBurntLookReplacesOnlyTheBearsFirstMaterial) {
    const ItemCase& row = ItemNamed("bear toy");
    GameObject& o = Body("Bear", 1, 1);
    auto& renderer = o.AddComponent<MeshRenderer>();
    // The materials go on before the bear is added and started. Two are needed to show that the
    // second is left alone.
    renderer.SetMaterials({Material("BearFur"), Material("BearEyes")});
    auto& bear = static_cast<game::BearToyManaging&>(row.add(o));
    bear.toastedMat = Material("BearToasted");
    Frames(1);

    bear.ChangeToToastedMat();
    EXPECT_EQ(renderer.materials(), (std::vector<Material>{Material("BearToasted"), Material("BearEyes")}));
}

TEST_F(ItemActions, ABearWithoutMaterialsStaysAsItIsAndSaysSo) {
    const ItemCase& row = ItemNamed("bear toy");
    GameObject& o = Body("Bear", 1, 1);
    // Given no materials on purpose, so there is no first slot to replace; the bear must log an
    // error and leave the list empty.
    auto& renderer = o.AddComponent<MeshRenderer>();
    auto& bear = static_cast<game::BearToyManaging&>(row.add(o));
    bear.toastedMat = Material("BearToasted");
    Frames(1);

    bear.ChangeToToastedMat();
    EXPECT_TRUE(renderer.materials().empty());
    EXPECT_TRUE(LoggedError("no material to burn"));
}

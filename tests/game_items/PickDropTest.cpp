/*
 * Checks an item from the pick that puts it in the hand to the drop or the destruction that takes
 * it out. Two tests run over the whole item table and hold each row against what the item does;
 * the others take named items for contacts, repeated picks and destroyed objects. A check made
 * before any frame is stepped sees the state the call itself left behind. The rounds of a loop
 * share one player, one hand and one sound log, so each round destroys its item and steps a frame
 * before the next one spawns.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/presentation/TweenSystem.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/shared/Interactor.h"
#include "tests/game_items/ItemsFixture.h"

using namespace engine;
using game_items_tests::AllItems;
using game_items_tests::AngleBetween;
using game_items_tests::ItemCase;
using game_items_tests::ItemNamed;
using game_items_tests::ItemsTest;

namespace {

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

// Counts the contacts its object hears of.
class ContactCounter : public Component {
    NV_COMPONENT(ContactCounter, Component)

public:
    int contacts = 0;

protected:
    void OnCollisionEnter(const Collision& /*collision*/) override { ++contacts; }
};

class PickDrop : public ItemsTest {
protected:
    // The hand shows its state in four places (flag, name, reference and drop button), and a drop
    // that forgot one of them would leave the others looking right.
    void ExpectHandEmpty() {
        EXPECT_FALSE(hand->hand().handlingAnItem());
        EXPECT_EQ(hand->hand().lastHandledItemName(), "");
        EXPECT_FALSE(hand->hand().lastHandledItem());
        EXPECT_FALSE(dropButton->activeSelf());
    }
    // The pose is compared in the anchor's space, so it holds wherever the camera stands.
    // AngleBetween takes the absolute dot product, so a quaternion and its negative count as the
    // same rotation.
    void ExpectHeldPose(const ItemCase& row, const Transform& t) {
        EXPECT_LT(Distance(t.localPosition(), row.heldPosition), 1e-3f);
        EXPECT_LT(AngleBetween(t.localRotation(), Euler(row.heldEuler)), 0.1f);
    }
};

}  // namespace

TEST_F(PickDrop, APickParentsTheItemToItsAnchorKinematicOnTheCarriedLayerAndGlidesIntoTheHeldPose) {
    for (const ItemCase& row : AllItems()) {
        SCOPED_TRACE(row.name);
        auto s = Spawn(row);
        Transform& t = s.object.transform();
        const Vector3 worldBefore = t.position();
        AudioLog::Clear();

        // Picked without waiting for the glide: the next checks need the moment of re-parenting,
        // when the world position must still be the old one although the parent has changed.
        const std::optional<bool> taken = Pick(row, s, false);
        EXPECT_TRUE(taken.value_or(true));  // the diaper's and the extinguisher's picks always take
        EXPECT_EQ(t.parent(), &AnchorOf(row));
        EXPECT_LT(Distance(t.position(), worldBefore), 1e-4f) << "the item jumped when it was re-parented";
        EXPECT_EQ(s.object.layer, kCarriedLayer);
        EXPECT_TRUE(s.body.isKinematic);
        EXPECT_TRUE(AudioLog::Played("PickingItem"));

        // Brackets the end of the glide. A glide of 0.5 s is 32 frames, so the item must still be
        // off its pose after 30 and on it after 32; this also catches a glide that snaps at once.
        Frames(FramesOf(row.glide) - 2);
        EXPECT_GT(Distance(t.localPosition(), row.heldPosition), 1e-3f) << "the glide ended early";
        Frames(2);
        ExpectHeldPose(row, t);

        // Carried: it follows the hand wherever the player goes.
        camera->transform().SetPosition({-3, 1.2f, 3});
        Seconds(0.5f);
        EXPECT_EQ(t.parent(), &AnchorOf(row));
        ExpectHeldPose(row, t);
        // Brought back beside the spawn point, since the next row is picked by the same player.
        camera->transform().SetPosition({5, 1.2f, 3});
        Destroy(s.object);
        Frames(1);
    }
}

TEST_F(PickDrop, ADroppedItemFallsStillAChildOfItsAnchorUntilItsFirstContactUnlessItsDropDetachesAtOnce) {
    for (const ItemCase& row : AllItems()) {
        SCOPED_TRACE(row.name);
        auto s = Spawn(row);
        Transform& t = s.object.transform();
        Pick(row, s);
        // Taken before the drop, because letting go must not move the item: the fall is measured
        // from here, and so is the sideways drift at the end.
        const Vector3 droppedAt = t.position();

        row.drop(s.item);
        EXPECT_FALSE(s.body.isKinematic);
        EXPECT_EQ(s.object.layer, kDroppedLayer);
        ExpectHandEmpty();
        EXPECT_EQ(t.parent(), row.detachesAtOnce ? nullptr : &AnchorOf(row));
        EXPECT_LT(Distance(t.position(), droppedAt), 1e-4f);

        // 0.2 s is int(12.8 + 0.5) = 13 frames, long enough to have fallen 0.1 units and too short
        // to reach the floor, so the parent seen here is the one the drop left.
        Seconds(0.2f);  // falling, nothing touched yet
        EXPECT_LT(t.position().y, droppedAt.y - 0.1f);
        EXPECT_EQ(t.parent(), row.detachesAtOnce ? nullptr : &AnchorOf(row));

        Seconds(1.5f);  // on the floor, below the point where it was let go
        EXPECT_EQ(t.parent(), nullptr);
        // A 0.2 cube lying flat has its centre at 0.1, and balanced on a corner at about 0.17, so
        // 0.2 accepts any resting pose but not an item still hanging in the air.
        EXPECT_LT(t.position().y, 0.2f);
        // Height is zeroed on both sides, which leaves only the horizontal drift; some is allowed
        // for the bounce and roll of the landing.
        EXPECT_LT(Distance({t.position().x, 0, t.position().z}, {droppedAt.x, 0, droppedAt.z}), 0.4f);
        Destroy(s.object);
        Frames(1);
    }
}

// The first contact detaches an item that was dropped. Here nothing was dropped, so a contact must
// change nothing, whether the parent is the hand's anchor or a table.
TEST_F(PickDrop, ContactsLeaveACarriedOrPutDownItemWhereItIs) {
    const ItemCase& bottle = ItemNamed("milk bottle");
    struct Case {
        const char* name;
        bool putOnTable;  // as the interaction manager places the drink, the cake and the steak
    };
    for (const Case& c : {Case{"in the hand", false}, Case{"put on a table", true}}) {
        SCOPED_TRACE(c.name);
        auto s = Spawn(bottle);
        auto& counter = s.object.AddComponent<ContactCounter>();
        Pick(bottle, s);
        Transform* holder = &AnchorOf(bottle);
        if (c.putOnTable) {
            holder = &GameObject::Create("Table").transform();
            holder->SetPosition({3, 1, 3});  // beside the player, whose capsule would catch the crate
            s.object.transform().SetParent(holder);
            s.object.transform().SetLocalPosition({0, 0, 0});
        }
        GameObject& crate = Body("Crate", 0, 0);
        // With 0.6 between the centres the two boxes start apart however the item is turned, so
        // the contact comes from the crate's fall.
        crate.transform().SetPosition(s.object.transform().position() + Vector3{0, 0.6f, 0});
        Seconds(1);
        // Without this the parent check below would also pass when the crate had missed the item.
        EXPECT_GT(counter.contacts, 0) << "the crate never touched the item";
        EXPECT_EQ(s.object.transform().parent(), holder);
        Destroy(s.object);
        Destroy(crate);
        Frames(1);
    }
}

TEST_F(PickDrop, ADropEndsTheGlideAndTheSwingStillUnderWay) {
    struct Case {
        const char* item;
        bool swing;
    };
    const Case cases[] = {
        {"milk bottle", false}, {"bear toy", false}, {"fire extinguisher", false}, {"baseball bat", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const ItemCase& row = ItemNamed(c.item);
        auto s = Spawn(row);
        Transform& t = s.object.transform();
        Pick(row, s, !c.swing);
        if (c.swing) {
            Seconds(row.glide);
            // The swing is the bat's own method, not part of the row, and the cast is valid
            // because the bat is the one case with `swing` set.
            static_cast<game::BaseBatManaging&>(s.item).SimulateTaping();
        }
        Frames(4);
        row.drop(s.item);
        EXPECT_FALSE(TweenSystem::IsTweening(t));
        Seconds(0.5f);
        // A glide still running would have dragged the falling item back towards the held pose.
        EXPECT_FALSE(TweenSystem::IsTweening(t));
        // The held pose is local to the anchor while the item may have no parent by now, so
        // TransformPoint brings the pose into world space for the comparison.
        EXPECT_GT(Distance(t.position(), AnchorOf(row).TransformPoint(row.heldPosition)), 0.3f);
        Destroy(s.object);
        Frames(1);
    }
}

TEST_F(PickDrop, ADroppedItemCanBePickedAgainWhileFallingOrAfterItLanded) {
    const ItemCase& bottle = ItemNamed("milk bottle");
    // 0.1 s is 6 frames, still in the air; 2 s is 128 frames, by which time the bottle lies on the
    // floor.
    for (float fallSeconds : {0.1f, 2.0f}) {
        SCOPED_TRACE(fallSeconds);
        auto s = Spawn(bottle);
        Transform& t = s.object.transform();
        Pick(bottle, s);
        bottle.drop(s.item);
        Seconds(fallSeconds);
        // The first pick has already logged this sound, so the log is emptied to prove that the
        // second pick plays it again.
        AudioLog::Clear();
        Pick(bottle, s);
        EXPECT_EQ(t.parent(), &AnchorOf(bottle));
        EXPECT_TRUE(s.body.isKinematic);
        EXPECT_EQ(s.object.layer, kCarriedLayer);
        EXPECT_TRUE(AudioLog::Played("PickingItem"));
        EXPECT_LT(Distance(t.localPosition(), bottle.heldPosition), 1e-3f);
        Seconds(0.5f);  // a carried item does not fall out of the hand
        EXPECT_EQ(t.parent(), &AnchorOf(bottle));
        EXPECT_LT(Distance(t.localPosition(), bottle.heldPosition), 1e-3f);
        Destroy(s.object);
        Frames(1);
    }
}

TEST_F(PickDrop, AnItemDestroyedInTheHandEmptiesTheHand) {
    for (const char* name : {"milk bottle", "diaper", "bear toy", "fire extinguisher"}) {
        SCOPED_TRACE(name);
        const ItemCase& row = ItemNamed(name);
        auto s = Spawn(row);
        Pick(row, s);
        // An assertion that stops the test: had the hand never held the item, finding it empty
        // afterwards would prove nothing.
        ASSERT_TRUE(hand->hand().handlingAnItem());
        Destroy(s.object);
        Frames(1);
        ExpectHandEmpty();
    }
}

TEST_F(PickDrop, AnItemDestroyedOutsideTheHandLeavesTheHandAlone) {
    const ItemCase& bottle = ItemNamed("milk bottle");
    const ItemCase& steak = ItemNamed("steak");
    auto held = Spawn(steak);
    // Spawned away from the steak's place at (1, 1), so the two bodies do not push each other.
    auto lying = Spawn(bottle, 2, 2);
    Pick(steak, held);
    Destroy(lying.object);
    Frames(1);
    EXPECT_TRUE(hand->hand().handlingAnItem());
    EXPECT_EQ(hand->hand().lastHandledItem().get(), &held.object);
    // The hand keeps the row's `handName`, which is spelled differently from the row's own name,
    // "steak".
    EXPECT_EQ(hand->hand().lastHandledItemName(), "meatSteack");
}

TEST_F(PickDrop, ADropWithoutAnInteractionManagerStillLetsTheItemFall) {
    const ItemCase& bottle = ItemNamed("milk bottle");
    auto s = Spawn(bottle);
    Pick(bottle, s);
    // The bottle is already carried at this point, so only the drop has to do without the manager.
    // The hand is not checked afterwards, as the item has no way left to reach it.
    game::InteractionManager::instance.reset();
    game::Interactor::Clear();  // as the items see it
    bottle.drop(s.item);
    EXPECT_FALSE(s.body.isKinematic);
    Destroy(s.object);
    Frames(1);
    EXPECT_FALSE(LoggedError(""));
}

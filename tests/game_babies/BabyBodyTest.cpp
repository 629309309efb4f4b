// The baby's body: its state on creation, the pick-up into the hand, the furniture that poses it and is
// freed by the next pick-up, the drop as a loose ragdoll, and what a drop or a placement does to a pick-up
// that has not finished.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioLog.h"
#include "engine/presentation/TweenSystem.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "tests/support/BabiesFixture.h"

using namespace engine;
using game::BabyController;

namespace game_babies_tests {
namespace {

class BabyBodyTest : public BabiesTest {
protected:
    // The clip is registered before any test body runs, as the tests count its plays by name.
    BabyBodyTest() { AudioCatalogue::Register("PickingItem", 0.5f); }
};

TEST_F(BabyBodyTest, CreationSavesTheSpineSitsAndMakesTheRagdollPassive) {
    // The saved values are what a later pick-up puts the spine back to, so they must be those the
    // model was built with.
    EXPECT_THAT(baby->spineStartLocalPosition[0], NearPoint(Vector3(0, 0.1f, 0), 1e-5f));
    EXPECT_THAT(baby->spineStartLocalEuler[0], NearPoint(Vector3(5, 0, 0), 1e-3f));
    EXPECT_THAT(baby->spineStartLocalPosition[1], NearPoint(Vector3(0, 0.1f, 0.01f), 1e-5f));
    EXPECT_THAT(baby->spineStartLocalEuler[2], NearPoint(Vector3(0, 0, 3), 1e-3f));
    EXPECT_EQ(baby->animator.get(), animator);
    EXPECT_EQ(PoseBoolsOn(), std::vector<std::string>{"SitOnTable"});

    // Hips, arm and leg; never the detection collider.
    ASSERT_EQ(baby->ragdollColliders.size(), 3u);
    for (const Ref<Collider>& c : baby->ragdollColliders) {
        // The detection collider is the one that makes the baby interactable. Were it in this
        // list, the switches meant for the limbs would change it too.
        EXPECT_NE(c.get(), detection);
        EXPECT_EQ(c->sharedMaterial, baby->ragdollColsPhysicMat);
    }
    EXPECT_TRUE(RagdollPassive());
    EXPECT_FALSE(detection->isTrigger);
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(baby->IS_PICKED());
}

TEST_F(BabyBodyTest, PickUpWaitsInTheSeatedPoseThenGlidesIntoTheHand) {
    // A second pose bool is turned on beforehand to show that the pick-up adds the seated pose
    // without clearing the others, unlike ActivateAnAnimState.
    animator->SetBool("LayOnBed", true);
    TakeBabyIntoHand();
    baby->PickupTheBaby(babyPos);
    // A pick-up first waits 0.1 s and then glides for 0.25 s. The checks fall at 0.05 s in the
    // wait, at 0.15 s in the glide and at 0.45 s, after its end at 0.35 s.
    Seconds(0.05);
    // Still waiting: seated, interactable, not picked, where it was.
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->GetBool("SitOnTable"));
    EXPECT_TRUE(animator->GetBool("LayOnBed")) << "the other pose bools are left as they are";
    EXPECT_FALSE(baby->IS_PICKED());
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(babyObject->transform().parent(), nullptr);

    Seconds(0.1);
    EXPECT_TRUE(baby->IS_PICKED());
    // With the wait over, the animator is off and the baby hangs under the hand, though it has not
    // yet reached its place there.
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(detection->enabled());
    EXPECT_EQ(detection->gameObject().layer, kAfterPickUpLayer);
    EXPECT_EQ(babyObject->transform().parent(), babyPos);
    EXPECT_EQ(PlaysOf("PickingItem").size(), 1u);

    Seconds(0.3);
    Transform& node = babyObject->transform();
    EXPECT_THAT(node.localPosition(), NearPoint(BabyController::pickedLocalPosition, 1e-4f));
    EXPECT_THAT(node.localRotation(), NearRotation(BabyController::pickedLocalEuler));
    // Held ragdoll: every collider solid on the carried layer, only the loose limb under gravity.
    for (const Ref<Collider>& c : baby->ragdollColliders) {
        EXPECT_FALSE(c->isTrigger);
        EXPECT_EQ(c->gameObject().layer, kAfterPickUpLayer);
    }
    EXPECT_FALSE(armBody->isKinematic);
    EXPECT_TRUE(armBody->useGravity);
    EXPECT_TRUE(hipsBody->isKinematic);
    EXPECT_TRUE(legBody->isKinematic);
}

TEST_F(BabyBodyTest, PickUpRestoresTheSpineAndTurnsTheHeadToTheCameraAfterAQuarterSecond) {
    // The spine is bent out of shape first, so that finding the saved pose again proves it was
    // restored and not merely left alone.
    spine->SetLocalPosition({0.3f, 0.3f, 0.3f});
    spine->SetLocalEulerAngles({40, 20, 0});
    baby->PickupTheBaby(babyPos);
    Seconds(0.12);
    EXPECT_THAT(spine->localPosition(), NearPoint(Vector3(0, 0.1f, 0), 1e-5f));
    EXPECT_THAT(spine->localRotation(), NearRotation(Vector3(5, 0, 0)));

    Seconds(0.2);  // 0.32 s after the pick-up started
    const Vector3 toCamera = glm::normalize(camera->transform().position() - head->position());
    // The head must not have turned yet: a dot product under 0.99 means it looks more than about 8
    // degrees past the camera. Above 0.999, as expected next, it is within about 2.6 degrees.
    EXPECT_LT(glm::dot(head->forward(), toCamera), 0.99f);
    Seconds(0.05);  // 0.37 s
    // The direction is worked out afresh because the glide was still moving the head when the
    // first one was taken.
    EXPECT_GT(glm::dot(head->forward(), glm::normalize(camera->transform().position() - head->position())),
              0.999f);
    Seconds(0.2);
    EXPECT_THAT(leftEye->localRotation(), NearRotation(Vector3(90, 0, 0)));
}

// The furniture component on the object, added on first use.
template <class T>
T& On(GameObject& o) {
    // One object may be used for several placements. A second component of the same type would
    // have its own state, and the isFull check could then read the wrong one.
    if (T* existing = o.GetComponent<T>()) return *existing;
    return o.AddComponent<T>();
}

// The three pieces of baby furniture: each poses the baby, glides it to its fixed world pose, marks itself
// occupied, and is freed by the next pick-up.
struct Furniture {
    // Also becomes the end of the test's name, so it may hold only letters, digits and underscores
    // and must differ for each entry.
    const char* name;
    // The one animator bool that must be on once the baby is placed.
    const char* pose;
    float seconds;
    Vector3 position;
    Vector3 euler;
    std::function<void(GameObject&, BabyController&)> place;  // adds the component and places the baby
    // Looks the component up without checking for null, so it may be called only after place has
    // added it.
    std::function<bool(const GameObject&)> isFull;
    std::function<bool(const BabyController&)> babyFlag;
};

const Furniture kFurniture[] = {
    {"BabyChair", "SitOnTable", 0.15f, game::BabyChairManaging::babyPosition,
     game::BabyChairManaging::babyEulers,
     [](GameObject& o, BabyController& b) {
         // A placement takes two calls: the chair takes the baby, then the baby is told which
         // chair it is on. The tests expect the next pick-up to clear the state on both sides.
         auto& chair = On<game::BabyChairManaging>(o);
         chair.PutDownTheBaby(b);
         b.DeclareBabyOnChair(chair);
     },
     [](const GameObject& o) { return o.GetComponent<game::BabyChairManaging>()->chairIsFull; },
     [](const BabyController& b) { return b.isPutOnChair; }},
    {"ChangingTable", "LayOnChangeDesk", 0.1f, game::ChangingTableManaging::babyPosition,
     game::ChangingTableManaging::babyEulers,
     [](GameObject& o, BabyController& b) {
         auto& table = On<game::ChangingTableManaging>(o);
         table.PutBabyOnChangingDesk(b);
         b.DeclareBabyOnChangingDesk(table);
     },
     [](const GameObject& o) { return o.GetComponent<game::ChangingTableManaging>()->changingDeskIsFull; },
     [](const BabyController& b) { return b.isPutOnChangingDesk; }},
    {"BabyBed", "LayOnBed", 0.05f, game::BabyBedManaging::babyPosition, game::BabyBedManaging::babyEulers,
     [](GameObject& o, BabyController& b) {
         auto& bed = On<game::BabyBedManaging>(o);
         bed.PutTheBabyInBed(b);
         b.DeclareBabyOnLittleBed(bed);
     },
     [](const GameObject& o) { return o.GetComponent<game::BabyBedManaging>()->isBabyOnBed; },
     [](const BabyController& b) { return b.isPutOnBabyBed; }},
};

// Has the fixture of the body tests and adds the parameter, so the same test runs once for each
// entry of kFurniture.
class BabyFurnitureTest : public BabyBodyTest, public testing::WithParamInterface<Furniture> {};

TEST_P(BabyFurnitureTest, PlacesTheHeldBabyAndIsFreedByTheNextPickUp) {
    const Furniture& f = GetParam();
    GameObject& furniture = GameObject::Create(f.name);
    PickUpFully();
    // The pick-up has already played the sound, so the placement is judged by the one play it
    // adds.
    const std::size_t picksBefore = PlaysOf("PickingItem").size();

    f.place(furniture, *baby);
    Transform& node = babyObject->transform();
    EXPECT_EQ(node.parent(), nullptr);
    EXPECT_TRUE(animator->enabled());
    // Exactly one bool is on, so the placement must also have cleared the seated pose that the
    // pick-up turned on.
    EXPECT_EQ(PoseBoolsOn(), std::vector<std::string>{f.pose});
    EXPECT_TRUE(RagdollPassive());
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(baby->IS_PICKED());
    EXPECT_TRUE(f.isFull(furniture));
    EXPECT_TRUE(f.babyFlag(*baby));
    EXPECT_EQ(PlaysOf("PickingItem").size(), picksBefore + 1);

    // Halfway through its time the baby must still be on its way. For the bed that is only 0.025
    // s, for the chair 0.075 s.
    Seconds(f.seconds / 2);
    EXPECT_THAT(node.position(), testing::Not(NearPoint(f.position, 1e-3f))) << "it glides, it does not jump";
    // The extra 0.05 s lets the last frame of the glide run, since time moves on in whole frames.
    Seconds(f.seconds / 2 + 0.05);
    EXPECT_THAT(node.position(), NearPoint(f.position, 1e-4f));
    EXPECT_THAT(node.rotation(), NearRotation(f.euler));
    Seconds(0.5);  // nothing of the hand glide is left to pull it back
    EXPECT_THAT(node.position(), NearPoint(f.position, 1e-4f));

    PickUpFully();
    // The furniture and the baby each keep their own note of the placement, and the pick-up has to
    // clear both.
    EXPECT_FALSE(f.isFull(furniture));
    EXPECT_FALSE(f.babyFlag(*baby));
    EXPECT_EQ(node.parent(), babyPos);

    // Free again: it takes the baby a second time.
    f.place(furniture, *baby);
    EXPECT_TRUE(f.isFull(furniture));
}

// The names from the table replace the default numbers, so a failure shows which piece of
// furniture it was.
INSTANTIATE_TEST_SUITE_P(Furniture, BabyFurnitureTest, testing::ValuesIn(kFurniture),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(BabyBodyTest, TheWholeCycleEndsAsALooseRagdollOnTheFloor) {
    // A single object carries all three components, so freeing one piece must not depend on it
    // having an object to itself.
    GameObject& furniture = GameObject::Create("House");
    for (const Furniture& f : kFurniture) {
        PickUpFully();
        f.place(furniture, *baby);
        // Longer than the slowest glide, the chair's 0.15 s, so each pose is settled before the
        // next pick-up.
        Seconds(0.3);
        ASSERT_EQ(PoseBoolsOn(), std::vector<std::string>{f.pose}) << f.name;
    }
    PickUpFully();
    // Checked only after the last pick-up, so this also shows that a later placement did not fill
    // an earlier piece again.
    for (const Furniture& f : kFurniture) EXPECT_FALSE(f.isFull(furniture)) << f.name;

    baby->DropTheBaby();
    EXPECT_EQ(babyObject->transform().parent(), nullptr);
    EXPECT_FALSE(baby->IS_PICKED());
    // Only the baby was told to drop, so it has to empty the hand itself.
    EXPECT_FALSE(hand->hand().handlingAnItem()) << "the hand is empty";
    EXPECT_FALSE(hand->hand().isHoldingBaby());
    // The animator stays off after a drop, otherwise it would hold the limbs in a pose while
    // physics moves them.
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(Interactable());
    EXPECT_FALSE(detection->isTrigger);
    EXPECT_TRUE(AllBodiesLoose());
    for (const Ref<Collider>& c : baby->ragdollColliders) {
        EXPECT_FALSE(c->isTrigger);
        // Back from the carried layer to the one the ragdoll had before the pick-up.
        EXPECT_EQ(c->gameObject().layer, 0);
    }
    // Time enough to fall and come to rest. The heights are compared loosely, as where a ragdoll
    // settles is not exact.
    Seconds(3);
    EXPECT_NEAR(hipsBody->transform().position().y, 0.1f, 0.03f) << "the hips rest on the floor";
    EXPECT_NEAR(legBody->transform().position().y, 0.06f, 0.03f);

    // Dropped, it can be picked up again.
    PickUpFully();
    EXPECT_EQ(babyObject->transform().parent(), babyPos);
    EXPECT_TRUE(baby->IS_PICKED());
}

TEST_F(BabyBodyTest, ADropEndsTheGlideIntoTheHand) {
    TakeBabyIntoHand();
    baby->PickupTheBaby(babyPos);
    Seconds(0.2);  // halfway through the glide
    Transform& node = babyObject->transform();
    // Makes sure a glide is really running, otherwise the check after the drop would pass without
    // proving anything.
    ASSERT_TRUE(TweenSystem::IsTweening(node));
    baby->DropTheBaby();
    // Read after the drop has taken the baby out of the hand. The loose limbs fall on their own,
    // so this node moves again only if the glide is still alive.
    const Vector3 droppedAt = node.position();
    Seconds(0.5);
    EXPECT_FALSE(TweenSystem::IsTweening(node));
    EXPECT_THAT(node.position(), NearPoint(droppedAt, 1e-5f));
}

TEST_F(BabyBodyTest, APlacementEndsTheGlideIntoTheHandAndTheHeadTurnStillDue) {
    GameObject& bedObject = GameObject::Create("BabyBed");
    auto& bed = bedObject.AddComponent<game::BabyBedManaging>();
    baby->PickupTheBaby(babyPos);
    Seconds(0.15);  // the glide (0.25 s) and the head turn (due at 0.35 s) are pending
    // The bed alone is called here, without the declaration to the baby, so this call by itself
    // must end both pending steps. The second that follows runs well past the time either was due.
    bed.PutTheBabyInBed(*baby);
    Seconds(1);
    Transform& node = babyObject->transform();
    EXPECT_THAT(node.position(), NearPoint(game::BabyBedManaging::babyPosition, 1e-4f));
    EXPECT_THAT(head->localRotation(), NearRotation(Vector3(0, 0, 0))) << "the laid baby does not look up";
}

// A drop or a placement in the pick-up's first 0.1 s: the pick-up's remaining steps never run, so the baby is
// never snapped into the hand; the only pick sound is that of the drop or the placement.
TEST_F(BabyBodyTest, ADropDuringThePickUpWaitLeavesTheBabyOnTheFloor) {
    GameObject& chairObject = GameObject::Create("BabyChair");
    auto& chair = chairObject.AddComponent<game::BabyChairManaging>();
    chair.PutDownTheBaby(*baby);
    baby->DeclareBabyOnChair(chair);
    // Putting the baby on the chair plays the pick sound as well. Without clearing the log the
    // count below would be 2.
    AudioLog::Clear();

    TakeBabyIntoHand();
    baby->PickupTheBaby(babyPos);
    Seconds(0.05);
    baby->DropTheBaby();
    // Runs far past the end of the wait, when the cancelled steps would have put the baby under
    // the hand and marked it as picked.
    Seconds(1);
    EXPECT_EQ(babyObject->transform().parent(), nullptr);
    EXPECT_FALSE(baby->IS_PICKED());
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(AllBodiesLoose());
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(PlaysOf("PickingItem").size(), 1u);
    // The pick-up never reached the hand, yet the chair must not stay occupied by a baby that lies
    // on the floor.
    EXPECT_FALSE(chair.chairIsFull) << "the baby has left the chair";
    EXPECT_FALSE(baby->isPutOnChair);
}

TEST_F(BabyBodyTest, APlacementDuringThePickUpWaitKeepsTheBabyOnTheNewFurniture) {
    GameObject& chairObject = GameObject::Create("BabyChair");
    auto& chair = chairObject.AddComponent<game::BabyChairManaging>();
    chair.PutDownTheBaby(*baby);
    baby->DeclareBabyOnChair(chair);
    GameObject& tableObject = GameObject::Create("ChangingTable");
    auto& table = tableObject.AddComponent<game::ChangingTableManaging>();

    baby->PickupTheBaby(babyPos);
    Seconds(0.05);
    table.PutBabyOnChangingDesk(*baby);
    baby->DeclareBabyOnChangingDesk(table);
    // A step left over from the pick-up would run in this time, moving the baby under the hand and
    // switching the animator off.
    Seconds(1);
    EXPECT_EQ(babyObject->transform().parent(), nullptr);
    EXPECT_THAT(babyObject->transform().position(),
                NearPoint(game::ChangingTableManaging::babyPosition, 1e-4f));
    EXPECT_FALSE(baby->IS_PICKED());
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(PoseBoolsOn(), std::vector<std::string>{"LayOnChangeDesk"});
    EXPECT_FALSE(chair.chairIsFull);
    // Leaving the chair and arriving on the table happen close together: freeing the old place
    // must not clear the new one as well.
    EXPECT_TRUE(table.changingDeskIsFull);
    EXPECT_TRUE(baby->isPutOnChangingDesk);
}

TEST_F(BabyBodyTest, ABabyDestroyedInTheHandEmptiesIt) {
    PickUpFully();
    Destroy(*babyObject);
    // No drop is called: within one frame of the baby being destroyed the hand must have let go of
    // it, and must not keep it as the last item either.
    Frames(1);
    EXPECT_FALSE(hand->hand().handlingAnItem());
    EXPECT_FALSE(hand->hand().lastHandledItem());
}

TEST_F(BabyBodyTest, APoseNameOutsideTheListIsLoggedAndChangesNoBool) {
    PickUpFully();
    // The drop leaves the animator off and the ragdoll loose, so the last two checks of this test
    // show a real change.
    baby->DropTheBaby();
    animator->SetBool("StayOnGround", true);
    baby->ActivateAnAnimState("Sleeping");
    EXPECT_TRUE(LoggedError("Error! The List doesn't contain this state bool name!"));
    // SitOnTable is still on from the pick-up and StayOnGround was set by hand. With a known name
    // both would have been cleared.
    EXPECT_EQ(PoseBoolsOn(), (std::vector<std::string>{"SitOnTable", "StayOnGround"}));
    // An unknown name stops only the choice of pose: the animator still comes on and the ragdoll
    // still goes passive.
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(RagdollPassive());
}

TEST_F(BabyBodyTest, KnownPoseNamesLeaveExactlyOneBoolOn) {
    // Goes through the baby's own list, so a pose added there is tested without a change here.
    // Each round also has to clear the pose of the one before.
    for (const std::string& pose : baby->animStateNames) {
        baby->ActivateAnAnimState(pose);
        EXPECT_EQ(PoseBoolsOn(), std::vector<std::string>{pose});
    }
    EXPECT_FALSE(LoggedError("state bool name"));
}

TEST_F(BabyBodyTest, InteractabilitySwitchesTheDetectionColliderOnly) {
    baby->ControlBabyInteractibility(false);
    EXPECT_FALSE(detection->enabled());
    EXPECT_EQ(detection->gameObject().layer, kAfterPickUpLayer);
    // The limbs keep their layer, so switching interaction off does not turn the baby into a
    // carried one.
    for (const Ref<Collider>& c : baby->ragdollColliders) EXPECT_EQ(c->gameObject().layer, 0);
    baby->ControlBabyInteractibility(true);
    EXPECT_TRUE(Interactable());
}

// Both ends of the range are set in turn, so a weight that was simply never changed would fail one
// of the two checks.
TEST_F(BabyBodyTest, TheHeadFollowerWeight) {
    baby->ControlRigTargetFollower(0);
    EXPECT_EQ(headFollower->weight(), 0);
    baby->ControlRigTargetFollower(1);
    EXPECT_EQ(headFollower->weight(), 1);
}

}  // namespace
}  // namespace game_babies_tests

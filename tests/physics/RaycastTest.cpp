#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/LayerMask.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;

namespace {

constexpr int kInteractable = 8;

// Along +Z from the origin: a trigger on the interactable layer, then a solid interactable box, then a wall
// on the default layer; and a post just beside the line.
class RaycastScene : public PhysicsTest {
protected:
    RaycastScene() {
        Box("Zone", {0, 0, 2}, {1, 1, 0.2f}, kInteractable, true);
        Box("Cup", {0, 0, 4}, {1, 1, 0.2f}, kInteractable);
        Box("Wall", {0, 0, 6}, {4, 4, 0.2f});
        // Beside the line: a wide sphere meets it, a ray does not.
        Box("Post", {0.8f, 0, 1}, {0.2f, 2, 0.2f}, 3);
    }
    // The name of the object hit along +Z, or "" for none.
    std::string Cast(LayerMask mask, float distance = 20.0f) {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, distance, mask, hit) ? hit.gameObject()->name : "";
    }
    // The name of the object a sphere moving along +Z from the origin meets, or "" for none.
    std::string SphereCast(float radius, LayerMask mask, QueryTriggerInteraction triggers,
                           float distance = 20) {
        RaycastHit hit;
        return Physics::SphereCast({0, 0, 0}, radius, {0, 0, 1}, distance, mask, hit, triggers)
                   ? hit.gameObject()->name
                   : "";
    }
};

}  // namespace

TEST_F(RaycastScene, ReportsTheNearestHitOnTheMask) {
    struct Case {
        LayerMask mask;
        bool hitTriggers;
        float distance;
        const char* expected;
    };
    const Case cases[] = {
        {LayerMask::Everything(), true, 20, "Zone"},
        {LayerMask::Everything(), false, 20, "Cup"},
        {1 << kInteractable, false, 20, "Cup"},
        {1 << 0, true, 20, "Wall"},
        {1 << 5, true, 20, ""},
        {LayerMask::Everything(), false, 3.5f, ""},  // the cup's face is at 3.9
        {LayerMask::Of({0, kInteractable}), false, 20, "Cup"},
    };
    for (const Case& c : cases) {
        Physics::queriesHitTriggers = c.hitTriggers;
        EXPECT_EQ(Cast(c.mask, c.distance), c.expected)
            << "mask " << c.mask.bits << " triggers " << c.hitTriggers;
    }
}

TEST_F(RaycastScene, HitGivesPointNormalAndDistance) {
    Physics::queriesHitTriggers = false;
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0.2f, 0.1f, 0}, {0, 0, 2}, 10, hit));  // the direction need not be normalised
    EXPECT_NEAR(hit.distance, 3.9f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 3.9f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(hit.rigidbody);
}

TEST_F(RaycastScene, LayerAndTriggerFlagAreReadAtQueryTime) {
    GameObject& cup = *GameObject::Find("Cup");
    cup.layer = 2;
    EXPECT_EQ(Cast(1 << kInteractable), "Zone");
    GameObject::Find("Zone")->GetComponent<Collider>()->isTrigger = false;
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(Cast(1 << kInteractable), "Zone");
}

TEST_F(RaycastScene, BadRaysHitNothing) {
    RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1e-6f}, 10, hit));
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {0, 0, 1}, 10, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, nan, 1}, 10, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, nan, hit));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, std::numeric_limits<float>::infinity(), hit));
}

// The camera sits inside the player's capsule; its ray must find what the player looks at, never the player.
TEST_F(PhysicsTest, RayFromInsideTheCastersCapsuleSkipsIt) {
    CharacterController& player = Player({0, 0, 0});
    auto& camera = GameObject::Create("Camera", &player.transform());
    camera.transform().SetLocalPosition({0, 1.6f, 0});
    Box("Door", {0, 1.5f, 1.2f}, {1, 2, 0.1f}, kInteractable);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera.transform().position(), camera.transform().forward(), 1.5f, hit));
    EXPECT_EQ(hit.gameObject()->name, "Door");
    EXPECT_FALSE(Physics::Raycast(camera.transform().position(), -camera.transform().forward(), 1.5f, hit));
    // From outside, the capsule is there to be hit.
    ASSERT_TRUE(Physics::Raycast({0, 1, -3}, {0, 0, 1}, 5, hit));
    EXPECT_EQ(hit.collider.get(), &player);
    EXPECT_NEAR(hit.distance, 2.6f, 0.01f);  // Bullet finds round shapes to a few millimetres
}

TEST_F(PhysicsTest, RaysStartingInsideAnyShapeSkipIt) {
    const char* names[] = {"Box", "Sphere", "Capsule"};
    Box("Box", {0, 0, 0}, {1, 1, 1});
    GameObject::Create("Sphere").AddComponent<SphereCollider>(0.5f).transform().SetPosition({10, 0, 0});
    GameObject::Create("Capsule")
        .AddComponent<CapsuleCollider>(0.3f, 2.0f, 2)
        .transform()
        .SetPosition({20, 0, 0});
    Box("Backstop", {0, 0, 0}, {100, 100, 1}).transform().SetPosition({0, 0, 5});
    for (int i = 0; i < 3; ++i) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({10.0f * i, 0.05f, 0.2f}, {0, 0, 1}, 20, hit)) << names[i];
        EXPECT_EQ(hit.gameObject()->name, "Backstop") << names[i];
        ASSERT_TRUE(Physics::Raycast({10.0f * i, 0.05f, -3}, {0, 0, 1}, 20, hit)) << names[i];
        EXPECT_EQ(hit.gameObject()->name, names[i]);
    }
}

TEST_F(PhysicsTest, HitReportsTheChildColliderAndTheBodyAbove) {
    auto& item = GameObject::Create("Bottle");
    item.transform().SetPosition({0, 0, 3});
    auto& body = item.AddComponent<Rigidbody>();
    body.isKinematic = true;
    auto& cap = GameObject::Create("Cap", &item.transform());
    cap.transform().SetLocalPosition({0, 0.5f, 0});
    cap.AddComponent<SphereCollider>(0.1f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 10, hit));
    EXPECT_EQ(hit.gameObject(), &cap);
    EXPECT_EQ(hit.rigidbody.get(), &body);
    EXPECT_EQ(hit.collider->attachedRigidbody(), &body);
    EXPECT_NEAR(hit.distance, 2.9f, 1e-3f);
    ASSERT_TRUE(Physics::SphereCast({0, 0.6f, 0}, 0.1f, {0, 0, 1}, 10, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject(), &cap) << "a sphere meets it too";
    EXPECT_EQ(hit.rigidbody.get(), &body);
}

TEST_F(PhysicsTest, QueriesSeeMovedDisabledAndDeactivatedColliders) {
    GameObject& cup = Box("Cup", {0, 0, 3}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    cup.transform().SetPosition({5, 0, 3});
    Physics::SyncTransforms();  // a move and a cast in the same phase of the frame
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    cup.transform().SetPosition({0, 0, 3});
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    cup.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    cup.GetComponent<Collider>()->SetEnabled(true);
    cup.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    cup.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
    Destroy(cup);
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
}

TEST_F(PhysicsTest, ColliderFieldsSetAfterCreationCount) {
    auto& o = GameObject::Create("Shelf");
    auto& box = o.AddComponent<BoxCollider>();  // joins the world at once with the default size
    box.size = {1, 1, 10};
    box.center = {0, 0, 5};
    o.transform().SetLocalScale({2, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 9}, {1, 0, 0}, 10, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);  // half of 1 x 2 from the centre
    EXPECT_NEAR(o.GetComponent<Collider>()->bounds().max().z, 10.0f, 1e-4f);
}

// A static collider's bounds are computed when it joins and when it moves, not at each step: a ray after a
// move finds it where it stands, never where it stood.
TEST_F(PhysicsTest, AStaticColliderMovedByCodeIsFoundWhereItNowStands) {
    auto& shelf = GameObject::Create("Shelf");
    shelf.AddComponent<BoxCollider>(Vector3(1, 1, 1));
    Frames(3);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10, hit));
    shelf.transform().SetPosition({3, 0, 0});
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10, hit));
    ASSERT_TRUE(Physics::Raycast({3, 0, -5}, {0, 0, 1}, 10, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    Frames(2);
    shelf.transform().SetPosition({0, 3, 0});
    Frames(1);
    EXPECT_TRUE(Physics::Raycast({0, 3, -5}, {0, 0, 1}, 10, hit));
}

// Sphere casts: the same line with a width.
TEST_F(RaycastScene, MeetsTheNearestOnTheMaskWithItsWidth) {
    using Q = QueryTriggerInteraction;
    struct Case {
        float radius;
        LayerMask mask;
        Q triggers;
        bool globalTriggers;
        float distance;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, LayerMask::Everything(), Q::UseGlobal, true, 20, "Zone"},
        {0.1f, LayerMask::Everything(), Q::UseGlobal, false, 20, "Cup"},
        {0.1f, LayerMask::Everything(), Q::Ignore, true, 20, "Cup"},
        {0.1f, LayerMask::Everything(), Q::Collide, false, 20, "Zone"},
        {0.8f, LayerMask::Everything(), Q::Ignore, true, 20, "Post"},  // wide enough to touch it
        {0.8f, LayerMask::Of({0, kInteractable}), Q::Ignore, true, 20, "Cup"},
        {0.1f, 1 << 0, Q::Ignore, true, 20, "Wall"},
        // Its front reaches 3.8, the cup's face is at 3.9.
        {0.1f, LayerMask::Everything(), Q::Ignore, true, 3.7f, ""},
        {0.3f, LayerMask::Everything(), Q::Ignore, true, 3.7f, "Cup"},
    };
    for (const Case& c : cases) {
        Physics::queriesHitTriggers = c.globalTriggers;
        EXPECT_EQ(SphereCast(c.radius, c.mask, c.triggers, c.distance), c.expected)
            << "radius " << c.radius << " mask " << c.mask.bits << " distance " << c.distance;
    }
}

TEST_F(RaycastScene, HitGivesHowFarTheCentreGoesAndWhereItTouches) {
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::SphereCast({0.2f, 0.1f, 0}, 0.25f, {0, 0, 2}, 10, 1 << kInteractable, hit,
                            QueryTriggerInteraction::Ignore));  // the direction need not be normalised
    EXPECT_EQ(hit.gameObject()->name, "Cup");
    EXPECT_NEAR(hit.distance, 3.9f - 0.25f, 0.01f);
    EXPECT_NEAR(hit.point.z, 3.9f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(hit.rigidbody);
}

// The player's eye sits inside its capsule, and a sphere round it may touch the ceiling above: only what it
// moves into stops it.
TEST_F(PhysicsTest, ASphereLeavingWhatItOverlapsAtItsStartPassesIt) {
    Box("Ceiling", {0, 1.1f, 0}, {10, 0.2f, 10});
    Box("Wall", {0, 0, 3}, {10, 10, 0.2f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0.8f, 0}, 0.25f, {0, -0.3f, 1}, 10, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject()->name, "Wall");
    EXPECT_FALSE(Physics::SphereCast({0, 0.8f, 0}, 0.25f, {0, -1, 0}, 0.5f, LayerMask::Everything(), hit));
    // Moving further in, it is stopped where it starts.
    ASSERT_TRUE(Physics::SphereCast({0, 0.8f, 0}, 0.25f, {0, 1, 0.2f}, 1, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject()->name, "Ceiling");
    EXPECT_FLOAT_EQ(hit.distance, 0);
}

TEST_F(RaycastScene, BadCastsHitNothing) {
    RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const LayerMask all = LayerMask::Everything();
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.1f, {0, 0, 0}, 10, all, hit));
    EXPECT_FALSE(Physics::SphereCast({nan, 0, 0}, 0.1f, {0, 0, 1}, 10, all, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0, {0, 0, 1}, 10, all, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, nan, {0, 0, 1}, 10, all, hit));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.1f, {0, 0, 1}, -1, all, hit));
    EXPECT_TRUE(
        Physics::SphereCast({0, 0, 0}, 0.1f, {0, 0, 1}, std::numeric_limits<float>::infinity(), all, hit));
}

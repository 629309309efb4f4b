#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/physics/LayerMask.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;

namespace {

constexpr int kInteractable = 8;

// Along +Z from the origin, as the ray casts' scene has it: a trigger on the interactable layer, a solid
// interactable box, then a wall; and a post just beside the line, which a ray passes and a wide sphere meets.
class SphereCastScene : public PhysicsTest {
protected:
    SphereCastScene() {
        Box("Zone", {0, 0, 2}, {1, 1, 0.2f}, kInteractable, true);
        Box("Cup", {0, 0, 4}, {1, 1, 0.2f}, kInteractable);
        Box("Wall", {0, 0, 6}, {4, 4, 0.2f});
        Box("Post", {0.8f, 0, 1}, {0.2f, 2, 0.2f}, 3);
    }
    // The name of the object a sphere moving along +Z from the origin meets, or "" for none.
    std::string Cast(float radius, LayerMask mask, QueryTriggerInteraction triggers, float distance = 20.0f) {
        RaycastHit hit;
        return Physics::SphereCast({0, 0, 0}, radius, {0, 0, 1}, distance, mask, hit, triggers)
                   ? hit.gameObject()->name
                   : "";
    }
};

}  // namespace

TEST_F(SphereCastScene, MeetsTheNearestOnTheMaskWithItsWidth) {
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
        {0.1f, LayerMask::Everything(), Q::Ignore, true, 3.7f,
         ""},  // its front reaches 3.8, the cup's face is at 3.9
        {0.3f, LayerMask::Everything(), Q::Ignore, true, 3.7f, "Cup"},
    };
    for (const Case& c : cases) {
        Physics::queriesHitTriggers = c.globalTriggers;
        EXPECT_EQ(Cast(c.radius, c.mask, c.triggers, c.distance), c.expected)
            << "radius " << c.radius << " mask " << c.mask.bits << " distance " << c.distance;
    }
}

TEST_F(SphereCastScene, HitGivesHowFarTheCentreGoesAndWhereItTouches) {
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

TEST_F(PhysicsTest, ASphereMeetsABodysPartAndNamesTheBody) {
    auto& item = GameObject::Create("Bottle");
    item.transform().SetPosition({0, 0, 3});
    auto& body = item.AddComponent<Rigidbody>();
    body.isKinematic = true;
    auto& cap = GameObject::Create("Cap", &item.transform());
    cap.transform().SetLocalPosition({0, 0.5f, 0});
    cap.AddComponent<SphereCollider>(0.1f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0.6f, 0}, 0.1f, {0, 0, 1}, 10, LayerMask::Everything(), hit));
    EXPECT_EQ(hit.gameObject(), &cap);
    EXPECT_EQ(hit.rigidbody.get(), &body);
}

TEST_F(SphereCastScene, BadCastsHitNothing) {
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

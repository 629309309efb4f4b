#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;
using ::testing::ElementsAre;

namespace {

class Bodies : public PhysicsTest {
protected:
    Rigidbody& Crate(const Vector3& position) {
        auto& o = Box("Crate", position, {0.5f, 0.5f, 0.5f});
        return o.AddComponent<Rigidbody>();
    }
    static float Height(const Rigidbody& body) { return body.transform().position().y; }
};

}  // namespace

TEST_F(Bodies, ADroppedBodyLandsWithOneCollisionEnterOnEachSide) {
    Listen(Floor());
    Rigidbody& crate = Crate({0, 2, 0});
    physics_tests::ContactProbe& probe = Listen(crate.gameObject());
    Seconds(3);
    EXPECT_THAT(journal, ElementsAre("Floor: collision Crate", "Crate: collision Floor"));
    EXPECT_NEAR(Height(crate), 0.25f, 0.02f);
    const Collision& c = probe.lastCollision;
    EXPECT_EQ(c.gameObject(), GameObject::Find("Floor"));
    EXPECT_FALSE(c.rigidbody);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.02f);
    // It fell 1.75 units: it met the floor at about sqrt(2 * 9.81 * 1.75) = 5.9 units per second.
    EXPECT_NEAR(c.relativeVelocity.y, 5.9f, 0.3f);
    EXPECT_LT(glm::length(crate.velocity), 0.05f);
}

// Crates landing in the same step each hear of their own contact points only, all of them under the crate.
TEST_F(Bodies, CratesLandingTogetherEachGetTheirOwnContactPoints) {
    Floor();
    const float xs[] = {-2, 0, 3};
    std::vector<physics_tests::ContactProbe*> probes;
    for (float x : xs) probes.push_back(&Listen(Crate({x, 2, 0}).gameObject()));
    Seconds(3);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        SCOPED_TRACE(xs[i]);
        const Collision& c = probes[i]->lastCollision;
        ASSERT_GE(c.contactCount(), 1);
        for (const ContactPoint& p : c.contacts) {
            EXPECT_NEAR(p.point.x, xs[i], 0.26f);
            EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
            EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
        }
    }
}

TEST_F(Bodies, KinematicAndGravitySwitchesTakeEffectAtOnce) {
    struct Case {
        const char* name;
        bool kinematic, gravity;  // at the start
        bool fallsBefore;         // in the first second
        bool kinematicAfter, gravityAfter;
        bool fallsAfter;  // in the second after the switch
    };
    const Case cases[] = {
        {"kinematic, then dynamic", true, true, false, false, true, true},
        {"dynamic, then kinematic", false, true, true, true, true, false},
        {"no gravity, then gravity", false, false, false, false, true, true},
        {"gravity, then none", false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = Crate({0, 100, 0});
        body.isKinematic = c.kinematic;
        body.useGravity = c.gravity;
        Seconds(1);
        EXPECT_EQ(Height(body) < 99, c.fallsBefore);
        body.isKinematic = c.kinematicAfter;
        body.useGravity = c.gravityAfter;
        body.velocity = Vectors::zero;
        const float before = Height(body);
        Seconds(1);
        EXPECT_EQ(Height(body) < before - 1, c.fallsAfter);
        if (!c.fallsAfter) {
            EXPECT_NEAR(Height(body), before, 1e-3f);
        }
        Destroy(body.gameObject());
        Frames(1);
    }
}

TEST_F(Bodies, AKinematicItemFollowsTheHandAndFallsWhenDropped) {
    Floor();
    auto& hand = GameObject::Create("Hand");
    hand.transform().SetPosition({0, 1.5f, 0});
    Rigidbody& bottle = Crate({3, 0.25f, 0});
    Seconds(0.5f);
    bottle.isKinematic = true;  // picked up
    bottle.transform().SetParent(&hand.transform());
    bottle.transform().SetLocalPosition({0, 0, 0.4f});
    for (int i = 0; i < 50; ++i) {
        hand.transform().SetPosition({0.05f * i, 1.5f, 0});
        Frames(1);
    }
    EXPECT_NEAR(bottle.transform().position().x, 2.45f, 1e-4f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2.45f, 3, 0.4f}, {0, -1, 0}, 5, hit));
    EXPECT_EQ(hit.rigidbody.get(), &bottle);
    bottle.isKinematic = false;  // dropped: it falls from the hand, still its child
    Seconds(1.5f);
    EXPECT_EQ(bottle.transform().parent(), &hand.transform());
    EXPECT_NEAR(bottle.transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(bottle.transform().position().x, 2.45f, 0.05f);
}

TEST_F(Bodies, ADynamicBodyIsTeleportedByItsTransform) {
    Floor();
    Rigidbody& crate = Crate({0, 0.25f, 0});
    Seconds(0.5f);
    crate.transform().SetPosition({5, 3, 5});
    Frames(1);
    EXPECT_NEAR(crate.transform().position().x, 5, 1e-3f);
    Seconds(2);
    EXPECT_NEAR(Height(crate), 0.25f, 0.02f);
}

TEST_F(Bodies, VelocitySetByCodeDrivesTheBody) {
    Rigidbody& ball = GameObject::Create("Ball").AddComponent<Rigidbody>();
    ball.gameObject().AddComponent<SphereCollider>(0.2f);
    ball.useGravity = false;
    ball.velocity = {2, 0, 0};
    Seconds(1);
    EXPECT_NEAR(ball.transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(ball.velocity.x, 2.0f, 1e-3f);
}

TEST_F(Bodies, LayersTheMatrixSeparatesPassThroughEachOther) {
    Floor().layer = 5;
    Rigidbody& crate = Crate({0, 1, 0});
    crate.gameObject().layer = 7;
    Physics::IgnoreLayerCollision(7, 5);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 7));
    Seconds(1);
    EXPECT_LT(Height(crate), -1.0f);
}

TEST_F(Bodies, ABouncyMaterialBounces) {
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    Floor().GetComponent<Collider>()->sharedMaterial = bouncy;
    auto& o = GameObject::Create("Ball");
    o.transform().SetPosition({0, 2, 0});
    o.AddComponent<SphereCollider>(0.25f).sharedMaterial = bouncy;
    Rigidbody& ball = o.AddComponent<Rigidbody>();
    float lowest = 10, highestAfter = 0;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        const float y = Height(ball);
        if (y < lowest) lowest = y;
        if (lowest < 0.3f) highestAfter = std::max(highestAfter, y);
    }
    EXPECT_GT(highestAfter, 1.0f);
}

TEST_F(Bodies, ARagdollLimbAttachesItsChildColliders) {
    // A body with two child colliders, one solid and one a trigger hanging below it: the trigger passes into
    // the floor without holding the body up, the solid one lands, and the body's object hears of both.
    Floor();
    auto& limb = GameObject::Create("Limb");
    limb.transform().SetPosition({0, 2, 0});
    Rigidbody& body = limb.AddComponent<Rigidbody>();
    Listen(limb);
    auto& bone = Box("Bone", {0, 2, 0}, {0.2f, 0.6f, 0.2f});
    bone.transform().SetParent(&limb.transform());
    auto& sensor = Box("Sensor", {0, 1.2f, 0}, {0.3f, 0.3f, 0.3f}, 0, true);
    sensor.transform().SetParent(&limb.transform());
    Seconds(2);
    EXPECT_NEAR(bone.transform().position().y, 0.3f, 0.05f);
    EXPECT_EQ(bone.GetComponent<Collider>()->attachedRigidbody(), &body);
    EXPECT_THAT(journal, ElementsAre("Limb: enter Floor", "Limb: collision Floor"));
}

// A body left alone comes to rest and stays there: no synchronisation wakes it or lets it creep. Ten minutes
// of game time is far longer than any settling; a millimetre is far more than float noise.
TEST_F(Bodies, ABodyAtRestFallsAsleepAndStaysPutForTenMinutes) {
    struct Case {
        const char* name;
        bool colliderOnAChild;  // as on a baby, whose parts hang below the body's object
        bool onALedge;          // half over the edge of a table, where a creep ends in a fall
        float yaw;              // turned, its scale reads back from the matrix with float noise
    };
    const Case cases[] = {{"collider on the body", false, false, 0},
                          {"collider below the body", true, false, 0},
                          {"near a table's edge", false, true, 0},
                          {"dropped tilted", false, false, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& table = Box("Table", {0, 0.5f, 0}, {1, 1, 1});
        auto& root = GameObject::Create("Bottle");
        root.transform().SetPosition({c.onALedge ? 0.42f : 0.0f, 1.3f, 0});
        root.transform().SetEulerAngles({c.yaw * 0.3f, c.yaw, c.yaw * 0.2f});
        auto& part = c.colliderOnAChild ? GameObject::Create("Glass", &root.transform()) : root;
        part.AddComponent<BoxCollider>(Vector3(0.1f, 0.25f, 0.1f));
        Rigidbody& body = root.AddComponent<Rigidbody>();
        Seconds(5);
        ASSERT_TRUE(body.IsSleeping()) << "settled on the table";
        const Vector3 settled = body.transform().position();
        for (int minute = 0; minute < 10; ++minute) Seconds(60);
        EXPECT_TRUE(body.IsSleeping());
        EXPECT_LT(glm::length(body.transform().position() - settled), 1e-3f)
            << "it crept to y " << body.transform().position().y << ", x " << body.transform().position().x;
        Destroy(root);
        Destroy(table);
        Frames(1);
    }
}

// Static colliders sleep (Bullet leaves their bounds and the pairs of two sleepers alone), so a change of one
// by code wakes what rests on or beside it: it falls, is pushed out, and hears of a new contact, at once.
TEST_F(Bodies, AStaticColliderChangedByCodeWakesTheBodiesAtRestOnIt) {
    struct Case {
        const char* name;
        void (*change)(GameObject& table, GameObject& wall);
        float lowest, highest;  // where the crate's centre ends
        const char* touched;    // the new contact, if any
    };
    const Case cases[] = {
        {"the table moved away",
         [](GameObject& t, GameObject&) {
             t.transform().SetPosition({5, 0.5f, 0});
         },
         -10, 0.5f, nullptr},
        {"the table switched off", [](GameObject& t, GameObject&) { t.SetActive(false); }, -10, 0.5f,
         nullptr},
        {"the table destroyed", [](GameObject& t, GameObject&) { Destroy(t); }, -10, 0.5f, nullptr},
        {"the table made lower",
         [](GameObject& t, GameObject&) {
             t.GetComponent<BoxCollider>()->size = {1, 0.5f, 1};
         },
         0.95f, 1.05f, nullptr},
        {"the table raised under it",
         [](GameObject& t, GameObject&) {
             t.transform().SetPosition({0, 0.8f, 0});
         },
         1.5f, 1.6f, nullptr},
        {"a wall moved against it",
         [](GameObject&, GameObject& w) {
             w.transform().SetPosition({0.3f, 1.5f, 0});
         },
         1.2f, 1.3f, "Wall: collision Crate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& table = Box("Table", {0, 0.5f, 0}, {1, 1, 1});
        auto& wall = Box("Wall", {3, 1.5f, 0}, {0.2f, 1, 1});
        Listen(wall);
        Rigidbody& crate = Crate({0, 1.5f, 0});
        Seconds(5);
        ASSERT_TRUE(crate.IsSleeping()) << "settled on the table";
        journal.clear();
        c.change(table, wall);
        Seconds(1);
        EXPECT_GT(Height(crate), c.lowest);
        EXPECT_LT(Height(crate), c.highest);
        if (c.touched)
            EXPECT_THAT(journal, ElementsAre(c.touched));
        else
            EXPECT_THAT(journal, testing::IsEmpty());
        Destroy(crate.gameObject());
        Destroy(wall);
        if (GameObject* left = GameObject::Find("Table")) Destroy(*left);
        Frames(1);
    }
}

// A material's own values, changed after colliders took it, reach every one of them at the next step (no
// body joins the world on the way, which would have every collider looked at anyway).
TEST_F(Bodies, ANewValueOfASharedMaterialReachesEveryColliderUsingIt) {
    auto floors = std::make_shared<PhysicMaterial>();
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    std::vector<Rigidbody*> balls;
    for (float x : {-3.0f, 3.0f}) {
        Box("Floor", {x, -0.5f, 0}, {4, 1, 4}).GetComponent<Collider>()->sharedMaterial = floors;
        auto& o = GameObject::Create("Ball");
        o.transform().SetPosition({x, 2, 0});
        o.AddComponent<SphereCollider>(0.25f).sharedMaterial = bouncy;
        balls.push_back(&o.AddComponent<Rigidbody>());
        balls.back()->isKinematic = true;  // held up
    }
    auto highestBounce = [this](Rigidbody& ball) {
        ball.isKinematic = false;
        float lowest = 10, highestAfter = 0;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            lowest = std::min(lowest, Height(ball));
            if (lowest < 0.3f) highestAfter = std::max(highestAfter, Height(ball));
        }
        ball.isKinematic = true;
        ball.transform().SetPosition({ball.transform().position().x, 2, 0});
        return highestAfter;
    };
    EXPECT_LT(highestBounce(*balls[0]), 0.4f) << "the floors' bounciness of 0 takes all of it";
    floors->bounciness = 1.0f;
    EXPECT_GT(highestBounce(*balls[0]), 1.0f);
    EXPECT_GT(highestBounce(*balls[1]), 1.0f);
}

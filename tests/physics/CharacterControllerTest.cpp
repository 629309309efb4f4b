/*
 * Stands a character controller in small scenes, lets game time run, and checks where its feet end
 * up. The fixture builds the player, and Walk gives it a Walker that passes its speed to
 * SimpleMove in each Update, so a test steers by setting that speed and then running Frames or
 * Seconds in steps of 0.02 s. The player's collider is centred 1 above its transform and is 2
 * high, so transform positions are feet positions. Tests that loop over cases share one engine, so
 * they destroy the previous scene and run a frame before building the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;

namespace {

using physics_tests::Walker;

// A ramp rising along +Z from z = 2 at `degrees`, 8 units long.
void Ramp(float degrees) {
    auto& o = GameObject::Create("Ramp");
    const float a = glm::radians(degrees);
    const Vector3 along(0, std::sin(a), std::cos(a)), up(0, std::cos(a), -std::sin(a));
    // The box is placed by its centre: half its thickness (0.1) below the surface and half its
    // length (4) up the slope. That puts the lower edge of the top face exactly at y = 0, z = 2,
    // flush with the floor, so the slope has no lip that would act as a step.
    o.transform().SetPosition(Vector3(0, 0, 2) - up * 0.1f + along * 4.0f);
    // The angle is negative because a positive turn about X would tip the +Z end down; this way
    // the box's own Z axis lies on `along`.
    o.transform().SetRotation(Euler(-degrees, 0, 0));
    o.AddComponent<BoxCollider>(Vector3(6, 0.2f, 8));
}

class Walking : public PhysicsTest {
protected:
    // Returns the Walker so that a test can change its speed halfway through. The speed is read
    // anew each frame, so a change counts from the next Update.
    Walker& Walk(CharacterController& c, const Vector3& speed) {
        auto& w = c.gameObject().AddComponent<Walker>();
        w.speed = speed;
        return w;
    }
};

}  // namespace

TEST_F(Walking, ControllerMeetsWallsStepsAndSlopes) {
    struct Case {
        const char* name;
        std::function<void()> build;
        float minZ, maxZ;  // where the feet end after 3 s at 2 units per second along +Z
        float minY, maxY;
    };
    const Case cases[] = {
        {"open floor", [] {}, 5.9f, 6.1f, -0.02f, 0.03f},
        {"wall",
         [] {
             // The wall's front face is at 2.1 - 0.1 = 2.0, so a capsule of radius 0.4 stops with
             // its feet at z = 1.6.
             Box("Wall", {0, 1.5f, 2.1f}, {10, 3, 0.2f});
         },
         1.55f, 1.61f, -0.02f, 0.03f},
        {"low step",
         [] {
             // The step begins at 6 - 4 = 2 with its top at 0.2. The full 6 units of walking show
             // that climbing it costs no noticeable distance.
             Box("Step", {0, 0.1f, 6}, {10, 0.2f, 8});
         },
         5.9f, 6.1f, 0.18f, 0.23f},
        {"step too high",
         [] {
             // Same front edge at z = 2, but the top is at 0.5, so it must act as a wall: the
             // range for z is the wall's, and the feet stay on the floor.
             Box("Step", {0, 0.25f, 6}, {10, 0.5f, 8});
         },
         1.55f, 1.61f, -0.02f, 0.03f},
        {"gentle slope", [] { Ramp(20); }, 5.0f, 6.1f, 1.2f, 1.6f},
        {"steep slope", [] { Ramp(60); }, 1.3f, 2.3f, -0.02f, 0.35f},
        {"trigger",
         [] {
             // The zone spans z = 2.5 to 3.5, right across the path, so only its trigger flag lets
             // the player reach z = 6.
             Box("Zone", {0, 1, 3}, {10, 2, 1}, 0, true);
         },
         5.9f, 6.1f, -0.02f, 0.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GameObject* o : engine().AllObjects()) Destroy(*o);
        Frames(1);
        Floor();
        c.build();
        CharacterController& player = Player({0, 0, 0});
        Walk(player, {0, 0, 2});
        Seconds(3);
        const Vector3 feet = player.transform().position();
        EXPECT_TRUE(player.isGrounded());
        EXPECT_GE(feet.z, c.minZ);
        EXPECT_LE(feet.z, c.maxZ);
        EXPECT_GE(feet.y, c.minY);
        EXPECT_LE(feet.y, c.maxY);
        EXPECT_NEAR(feet.x, 0, 0.01f);
    }
}

TEST_F(Walking, ControllerSlidesAlongAWallItMeetsAtAnAngle) {
    Floor();
    auto& wall = Box("Wall", {0, 1.5f, 3}, {20, 3, 0.2f});
    // Turned by 45°, the wall's forward is (0.71, 0, 0.71). Of a walk of 2 along +Z, the part
    // along the wall is (-1, 0, 1) per second. The capsule meets the wall at about z = 2.3 after
    // 1.15 s, which leaves 1.85 s of sliding and an x near -1.85, hence the limit of -1.5 below.
    wall.transform().SetRotation(Euler(0, 45, 0));
    CharacterController& player = Player({0, 0, 0});
    Walk(player, {0, 0, 2});
    Seconds(3);
    const Vector3 feet = player.transform().position();
    EXPECT_LT(feet.x, -1.5f);  // pushed along the wall, towards -X
    // Still on its near side, a radius and half the wall's thickness from its middle.
    EXPECT_LT(glm::dot(feet - Vector3(0, 0, 3), wall.transform().forward()), -0.49f);
    EXPECT_TRUE(Any(player.collisionFlags(), CollisionFlags::Sides));
}

TEST_F(Walking, ControllerFallsToTheFloorUnderGravity) {
    Floor();
    CharacterController& player = Player({0, 3, 0});
    // Zero speed still means a SimpleMove call each frame; no downward speed is passed in, so the
    // fall has to come from the controller itself.
    Walk(player, {0, 0, 0});
    Frames(1);
    EXPECT_FALSE(player.isGrounded());
    int frames = 1;
    // The limit of 200 frames (4 s) ends the loop if the player never lands. The expected 0.78 s
    // is 39 frames, and the tolerance of 0.06 s is three frames either way.
    while (!player.isGrounded() && frames < 200) {
        Frames(1);
        ++frames;
    }
    // From 3 units the fall takes sqrt(2 * 3 / 9.81) = 0.78 s.
    EXPECT_NEAR(frames * 0.02f, 0.78f, 0.06f);
    EXPECT_NEAR(player.transform().position().y, 0.0f, 0.03f);
    // Landing once is not enough: a second later it must still be grounded at the same height,
    // neither sinking nor hopping.
    Seconds(1);
    EXPECT_TRUE(player.isGrounded());
    EXPECT_NEAR(player.transform().position().y, 0.0f, 0.03f);
}

TEST_F(Walking, ControllerWalkingOffALedgeFallsAndLands) {
    // The terrace's top is at y = 1 and its edge at z = 2, so the player walks off after about one
    // second, and the drop of 1 unit takes about 0.45 s.
    Box("Terrace", {0, 0.5f, 0}, {4, 1, 4});
    Floor();
    CharacterController& player = Player({0, 1, 0});
    Walk(player, {0, 0, 2});
    Seconds(3);
    EXPECT_TRUE(player.isGrounded());
    EXPECT_NEAR(player.transform().position().y, 0.0f, 0.03f);
    EXPECT_GT(player.transform().position().z, 4.5f);
}

TEST_F(Walking, TransformIsTheTruthAndADisabledControllerStaysPut) {
    Floor();
    CharacterController& player = Player({0, 0, 0});
    Walker& walker = Walk(player, {2, 0, 0});
    Frames(10);
    // The teleport also sets x back to 0, so the 0.4 expected below is the ten frames after it
    // alone (10 * 0.02 * 2). A controller that kept a position of its own would end near x = 0.8,
    // or back at z = 0.
    player.transform().SetPosition({0, 0, 10});  // a teleport
    Frames(10);
    EXPECT_NEAR(player.transform().position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(player.transform().position().x, 0.4f, 0.02f);
    player.SetEnabled(false);
    // The new speed would show at once if the disabled controller still moved: ten frames at 5
    // make a whole unit. The same ten frames after it is enabled again carry it to about z = 4.
    walker.speed = {0, 0, 5};
    player.transform().SetPosition({3, 0, 3});
    Frames(10);
    EXPECT_EQ(player.transform().position(), Vector3(3, 0, 3));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 5, hit));  // nor is it there to be hit
    player.SetEnabled(true);
    Frames(10);
    EXPECT_GT(player.transform().position().z, 3.5f);
    EXPECT_TRUE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 5, hit));
}

TEST_F(Walking, NothingMovesWhileGameTimeStands) {
    Floor();
    // It starts in the air with a sideways speed, so both gravity and walking would show as a
    // change. The comparison is exact, since not even a tiny step is allowed.
    CharacterController& player = Player({0, 2, 0});
    Walk(player, {2, 0, 0});
    Time::timeScale = 0;
    Frames(20);
    // timeScale is static, not part of this scene, so it is put back before the check.
    Time::timeScale = 1;
    EXPECT_EQ(player.transform().position(), Vector3(0, 2, 0));
}

TEST_F(Walking, LayersTheMatrixSeparatesDoNotStopTheController) {
    Floor();
    Box("Glass", {0, 1.5f, 2.1f}, {10, 3, 0.2f}, 9);
    CharacterController& player = Player({0, 0, 0});
    player.gameObject().layer = 3;
    // With the layers colliding, the glass would hold the player at z = 1.6; passing through, it
    // gets to about 4. The fixture's destructor resets the matrix for later tests.
    Physics::IgnoreLayerCollision(3, 9);
    Walk(player, {0, 0, 2});
    Seconds(2);
    EXPECT_GT(player.transform().position().z, 3.5f);
}

// A walking speed far beyond any the game sets (a settings slider gone wrong, a bad profile) moves the
// capsule no farther than a move can go, and the player's position stays a number that the next frames can
// use.
TEST_F(Walking, AnAbsurdSpeedMovesTheCapsuleAFiniteWay) {
    // The squares of these speeds overflow a float (1e20 squared is 1e40, the limit about 3.4e38),
    // so a plain length or normalisation gives infinity or NaN. The diagonal of 3e38 is too long
    // for a float even as a length.
    const Vector3 speeds[] = {{1e30f, 0, 0}, {-3e38f, 0, 3e38f}, {1e20f, 0, 1e20f}, {0, 0, -1e25f}};
    for (const Vector3& speed : speeds) {
        SCOPED_TRACE(speed.x + speed.z);
        // The floor reaches 500 units each way, so a capsule that stays within the 40 allowed
        // below cannot run off its edge and spoil the height check.
        auto& floor = Floor(1000);
        CharacterController& player = Player({0, 0, 0});
        Walker& walker = Walk(player, speed);
        Frames(3);
        walker.speed = {1, 0, 0};
        Frames(3);  // and it walks on from there as ever
        const Vector3 at = player.transform().position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_LT(glm::length(at), 40.0f);
        EXPECT_NEAR(at.y, 0, 0.05f) << "still on the floor";
        for (GameObject* o : {&floor, &player.gameObject()}) Destroy(*o);
        Frames(1);
    }
}

// A player pressing into a house wall (0.2 units thick) for seconds, at any walking speed the settings allow
// (up to 3, and the joystick's corner on top), at frame rates from 60 down to 5, head-on or at a slant, stays
// on its side of the wall with the capsule at most a little inside it.
TEST_F(Walking, PressingIntoAWallAtWalkingSpeedsNeverPassesIt) {
    constexpr float kWallFront = 2.0f, kRadius = 0.4f;
    // The 4.3 covers 3 on both axes at once, 3 * sqrt(2) = 4.24. At 0.2 s a frame that is 0.86
    // units in one move, over four times the wall's thickness.
    for (float speed : {1.0f, 1.8f, 3.0f, 4.3f})
        for (float dt : {1.0f / 60, 1.0f / 20, 0.2f})
            for (float yaw : {0.0f, 30.0f, 70.0f}) {
                SCOPED_TRACE(testing::Message() << "speed " << speed << ", frame " << dt << ", yaw " << yaw);
                auto& floor = Floor(200);
                auto& wall = Box("Wall", {0, 2.5f, kWallFront + 0.1f}, {80, 5, 0.2f});
                CharacterController& player = Player({0, 0, 0});
                Walk(player, Vector3(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))) * speed);
                float deepest = -100;
                for (int i = 0; i < static_cast<int>(4 / dt); ++i) {
                    Step(1, dt);
                    // The farthest z of any frame is kept, not just the last, so a capsule that
                    // sinks in and is pushed out again is still caught. At rest it should stand at
                    // 1.6; the limit is 1.75.
                    deepest = std::max(deepest, player.transform().position().z);
                }
                EXPECT_LT(deepest, kWallFront - kRadius + 0.15f);
                for (GameObject* o : {&floor, &wall, &player.gameObject()}) Destroy(*o);
                Frames(1);
            }
}

// A grounded controller with nothing to do keeps the answer of its last look while nothing near it changes;
// whatever changes there, or any motion of its own, makes it look again, in the same frame.
TEST_F(Walking, AStandingControllerWakesOnInputPushesAndChangesNearIt) {
    struct Case {
        const char* name;
        std::function<void(GameObject& floor, GameObject& door, Walker& walker)> change;
        std::function<bool(const Vector3& feet)> expected;  // where the feet stand a second later
    };
    const auto fell = [](const Vector3& feet) { return feet.y < -1; };
    const Case cases[] = {
        {"nothing changes", [](GameObject&, GameObject&, Walker&) {},
         [](const Vector3& feet) { return feet == Vector3(0, 0, 0); }},
        {"it walks",
         [](GameObject&, GameObject&, Walker& w) {
             w.speed = {0, 0, 1};
         },
         [](const Vector3& feet) { return feet.z > 0.9f && std::abs(feet.y) < 0.02f; }},
        {"a door closes on it",
         [](GameObject&, GameObject& door, Walker&) {
             // The door now spans x = 0.35 to 0.55 and the capsule reaches 0.4, so they overlap by
             // 0.05 and the player has to give way towards -X.
             door.transform().SetPosition({0.45f, 1, 0});
         },
         [](const Vector3& feet) { return feet.x < -0.05f; }},
        {"a box appears in it",
         [](GameObject&, GameObject&, Walker&) {
             auto& box = GameObject::Create("Box");
             // The box's right face is at -0.6 + 0.3 = -0.3, which is 0.1 inside the capsule, so
             // the push goes towards +X.
             box.transform().SetPosition({-0.6f, 1, 0});
             box.AddComponent<BoxCollider>(Vector3(0.6f, 2, 2));
         },
         [](const Vector3& feet) { return feet.x > 0.05f; }},
        {"its floor goes down a step",
         [](GameObject& f, GameObject&, Walker&) {
             f.transform().SetPosition({0, -0.7f, 0});
         },
         [](const Vector3& feet) { return std::abs(feet.y + 0.2f) < 0.02f; }},
        {"its floor moves away",
         [](GameObject& f, GameObject&, Walker&) {
             f.transform().SetPosition({50, 0, 0});
         },
         fell},
        {"its floor is switched off", [](GameObject& f, GameObject&, Walker&) { f.SetActive(false); }, fell},
        {"its floor is destroyed", [](GameObject& f, GameObject&, Walker&) { Destroy(f); }, fell},
        {"its floor becomes a trigger",
         [](GameObject& f, GameObject&, Walker&) { f.GetComponent<Collider>()->isTrigger = true; }, fell},
        {"its floor takes a layer it passes through",
         [](GameObject& f, GameObject&, Walker&) { f.layer = 5; }, fell},
        {"the matrix separates it from its floor",
         [](GameObject&, GameObject&, Walker&) { Physics::IgnoreLayerCollision(6, 3); }, fell},
        {"it is put back up in the air",
         [](GameObject&, GameObject&, Walker& w) {
             w.transform().SetPosition({0, 0.5f, 0});
         },
         [](const Vector3& feet) { return std::abs(feet.y) < 0.02f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One case separates layers 3 and 6; without this reset the next player would fall through
        // its floor. The pair 5 and 6 is set again straight after, for the case that moves the
        // floor to layer 5.
        Physics::ResetSettings();
        Physics::IgnoreLayerCollision(5, 6);
        auto& floor = Box("Floor", {0, -0.5f, 0}, {6, 1, 6}, 3);
        auto& door = Box("Door", {1.8f, 1, 0}, {0.2f, 2, 2});
        door.AddComponent<Rigidbody>().isKinematic = true;
        CharacterController& player = Player({0, 0.01f, 0});
        player.gameObject().layer = 6;
        Walker& walker = Walk(player, {0, 0, 0});
        Seconds(1);
        ASSERT_TRUE(player.isGrounded());
        // Each change must meet a controller already at rest. The first second settles it from
        // 0.01 up, this puts it at exactly 0, and the next second must leave it there to the last
        // bit.
        player.transform().SetPosition({0, 0, 0});  // exactly on the floor
        Seconds(1);
        ASSERT_EQ(player.transform().position(), Vector3(0, 0, 0)) << "standing still";
        EXPECT_TRUE(player.isGrounded());
        EXPECT_EQ(player.collisionFlags(), CollisionFlags::Below);
        EXPECT_EQ(player.velocity(), Vector3(0, 0, 0));
        c.change(floor, door, walker);
        Seconds(1);
        const Vector3 feet = player.transform().position();
        EXPECT_TRUE(c.expected(feet)) << "the feet stand at " << feet.x << ", " << feet.y << ", " << feet.z;
        Destroy(player.gameObject());
        Destroy(door);
        // Looked up by name because one case has already destroyed the floor, and the reference
        // `floor` must not be used after that. The box exists in one case only.
        if (GameObject* left = GameObject::Find("Floor")) Destroy(*left);
        if (GameObject* box = GameObject::Find("Box")) Destroy(*box);
        Frames(1);
    }
}

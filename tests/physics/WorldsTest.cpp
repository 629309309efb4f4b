#include <gtest/gtest.h>

#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;

namespace {

// Two scenes, each with one box across the +Z axis at its own distance.
class Worlds : public PhysicsTest {
protected:
    Worlds() {
        engine().RegisterScene(0, "First", [](Scene&) { Box("FirstWall", {0, 0, 5}, {4, 4, 0.2f}); });
        engine().RegisterScene(1, "Second", [](Scene&) { Box("SecondWall", {0, 0, 7}, {4, 4, 0.2f}); });
    }
    // A crate with a body at `height` over a ground, both under one root, which the crate's parent is.
    static GameObject& CrateOnGround(float height) {
        GameObject& keeper = GameObject::Create("Keeper");
        Box("Ground", {0, -0.5f, 0}, {4, 1, 4}).transform().SetParent(&keeper.transform());
        auto& crate = Box("Crate", {0, height, 0}, {0.5f, 0.5f, 0.5f});
        crate.transform().SetParent(&keeper.transform());
        crate.AddComponent<Rigidbody>();
        return crate;
    }
    static std::string Hit(float y) {
        RaycastHit hit;
        return Physics::Raycast({0, y, 0}, {0, 0, 1}, 20, hit) ? hit.gameObject()->name : "";
    }
};

}  // namespace

TEST_F(Worlds, EachSceneHasItsWorldAndKeptObjectsMoveWithTheirScene) {
    ASSERT_TRUE(engine().LoadSceneNow(0));
    EXPECT_EQ(Hit(0), "FirstWall");
    // Kept across the load, in the same frame as the load (before any physics step sees the move).
    GameObject& kept = Box("Keeper", {0, 10, 3}, {1, 1, 0.2f});
    DontDestroyOnLoad(kept);
    ASSERT_TRUE(engine().LoadSceneNow(1));
    EXPECT_EQ(Hit(0), "SecondWall");
    EXPECT_EQ(Hit(10), "Keeper");  // the nearest of both worlds' hits
    Frames(2);
    EXPECT_EQ(Hit(10), "Keeper");
    ASSERT_TRUE(engine().LoadSceneNow(0));
    EXPECT_EQ(Hit(0), "FirstWall");
    EXPECT_EQ(Hit(10), "Keeper");
}

TEST_F(Worlds, AKeptBodyStillFallsAndTriggersInItsNewWorld) {
    ASSERT_TRUE(engine().LoadSceneNow(0));
    GameObject& crate = CrateOnGround(3);
    Listen(crate);
    DontDestroyOnLoad(crate.transform().parent()->gameObject());
    Frames(5);
    ASSERT_TRUE(engine().LoadSceneNow(1));
    Seconds(2);
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
    EXPECT_EQ(journal, physics_tests::Journal({"Crate: collision Ground"}));
}

// A kept body and the floor kept with it change world together at the next step, before any load: the body
// never falls through a floor that went ahead of it.
TEST_F(Worlds, AKeptBodyChangesWorldWithWhatItRestsOn) {
    ASSERT_TRUE(engine().LoadSceneNow(0));
    GameObject& crate = CrateOnGround(0.25f);
    Seconds(1);
    DontDestroyOnLoad(crate.transform().parent()->gameObject());
    Seconds(2);
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
}

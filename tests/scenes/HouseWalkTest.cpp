#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/house/DoorManaging.h"
#include "game/player/PlayerController.h"
#include "scenes/GreyBoxHouse.h"
#include "tests/scenes/SceneFixture.h"

namespace {

using engine::Vector3;

// Walks the player's own capsule along a path of floor points at walking speed, as the move stick would.
class PathWalker : public engine::Component {
    NV_COMPONENT(PathWalker, engine::Component)

public:
    std::vector<Vector3> path;
    std::size_t reached = 0;
    float speed = 1.8f;

protected:
    void Update() override {
        auto* capsule = GetComponent<engine::CharacterController>();
        Vector3 toNext{0, 0, 0};
        if (reached < path.size()) {
            toNext = path[reached] - transform().position();
            toNext.y = 0;
            if (glm::length(toNext) < 0.08f) {
                ++reached;
                toNext = {0, 0, 0};
            }
        }
        capsule->SimpleMove(glm::length(toNext) > 0 ? glm::normalize(toNext) * speed : toNext);
    }
};

struct Walk {
    const char* to;
    std::vector<Vector3> path;            // x, z of each point (y unused)
    float floorY;                         // the floor the walk ends on
    bool climbs;                          // over the stairs, whose volume the player controller notices
    bool throughTheBabyRoomDoor = false;  // opened first, as the player would
};

// From the start through the changing room and up the stairs to the bedroom's west side.
const std::vector<Vector3> kUpTheStairs = {{-2.6f, 0, 1.75f},  {-3.95f, 0, 1.75f}, {-3.9f, 0, -1.5f},
                                           {-4.35f, 0, -2.5f}, {-7.45f, 0, -2.5f}, {-7.45f, 0, -1.4f}};

std::vector<Vector3> UpTheStairsThen(std::initializer_list<Vector3> rest) {
    std::vector<Vector3> path = kUpTheStairs;
    path.insert(path.end(), rest);
    return path;
}

// From the start in the living room to where the tutorial's player stands to use each thing.
const Walk kWalks[] = {
    {"the milk bottle on the dining table", {{0.0f, 0, 0.9f}, {1.2f, 0, 0.4f}, {3.0f, 0, -0.65f}}, 0, false},
    {"the clown baby girl in the high chair", {{0.0f, 0, 0.9f}, {1.87f, 0, 0.25f}}, 0, false},
    {"the baby bed upstairs", UpTheStairsThen({{-5.6f, 0, 0.7f}}), scenes::GreyBoxHouse::kUpperFloorY, true},
};

// From the start to the rooms and the furniture that the chapters' hints name.
const Walk kHintedWalks[] = {
    {"the changing room's drawers",
     {{-2.6f, 0, 1.75f}, {-3.95f, 0, 1.75f}, {-4.6f, 0, 2.0f}, {-6.5f, 0, 3.3f}},
     0,
     false},
    {"the bedroom's drawers upstairs", UpTheStairsThen({{-7.0f, 0, 3.4f}}),
     scenes::GreyBoxHouse::kUpperFloorY, true},
    {"the gaming room's shelf upstairs",
     UpTheStairsThen({{-7.0f, 0, 3.5f},
                      {-4.5f, 0, 3.5f},
                      {-2.5f, 0, 3.5f},
                      {0.0f, 0, -0.4f},
                      {2.0f, 0, -0.4f},
                      {2.0f, 0, -2.0f},
                      {2.6f, 0, -2.1f}}),
     scenes::GreyBoxHouse::kUpperFloorY, true, true},
};

class HouseWalk : public scenes_tests::SceneTest {
protected:
    void WalkEach(std::span<const Walk> walks);
};

void HouseWalk::WalkEach(std::span<const Walk> walks) {
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.to);
        LoadTutorial();
        if (walk.throughTheBabyRoomDoor)
            Find("BabyRoomDoor")->GetComponent<game::DoorManaging>()->OpenTheDoor();
        engine::GameObject& body = *Find("Player");
        auto& player = *body.GetComponent<game::PlayerController>();
        player.SetEnabled(false);  // the walker moves the capsule instead
        auto& walker = body.AddComponent<PathWalker>();
        walker.path = walk.path;
        bool onStairs = false;
        for (int frame = 0; frame < 60 * 30 && walker.reached < walk.path.size(); ++frame) {
            Step();
            onStairs = onStairs || player.isOnStairs;
        }
        EXPECT_EQ(onStairs, walk.climbs);
        EXPECT_FALSE(player.isOnStairs) << "off the stairs at the end";
        ASSERT_EQ(walker.reached, walk.path.size())
            << "stuck at " << body.transform().position().x << ", " << body.transform().position().y << ", "
            << body.transform().position().z << " on the way to point " << walker.reached;
        Step(30);
        EXPECT_NEAR(body.transform().position().y, walk.floorY + 0.75f, 0.05f);
        Step(90);  // the babies' opening face blends end before the next load (see SceneBuildTest)
    }
}

TEST_F(HouseWalk, ThePlayerCanWalkFromTheStartToEveryThingTheTutorialUses) {
    WalkEach(kWalks);
}

TEST_F(HouseWalk, ThePlayerCanWalkFromTheStartToTheRoomsTheHintsName) {
    WalkEach(kHintedWalks);
}

// Out of the house, the player walks straight on for 20 s towards each side of the garden.
struct GardenWalk {
    const char* towards;
    Vector3 start;
    Vector3 farAway;
};

const GardenWalk kGardenWalks[] = {
    {"the east", {9, 0.76f, 0}, {60, 0, 0}},
    {"the north", {9, 0.76f, 0}, {9, 0, 60}},
    {"the south", {9, 0.76f, 0}, {9, 0, -60}},
    {"the west", {-10, 0.76f, 0}, {-60, 0, 0}},
};

TEST_F(HouseWalk, ThePlayerCannotWalkOffTheGarden) {
    for (const GardenWalk& walk : kGardenWalks) {
        SCOPED_TRACE(walk.towards);
        LoadTutorial();
        engine::GameObject& body = *Find("Player");
        body.GetComponent<game::PlayerController>()->SetEnabled(false);
        body.transform().SetPosition(walk.start);
        body.AddComponent<PathWalker>().path = {walk.farAway};
        Step(60 * 20);
        const Vector3 at = body.transform().position();
        EXPECT_NEAR(at.y, 0.75f, 0.05f) << "on the garden's ground at " << at.x << ", " << at.z;
        // The ground: x from -16 to 13, z from -12 to 14.
        EXPECT_TRUE(at.x > -16 && at.x < 13 && at.z > -12 && at.z < 14) << at.x << ", " << at.z;
        Step(90);
    }
}

}  // namespace

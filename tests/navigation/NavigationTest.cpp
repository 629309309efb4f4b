#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

GameObject& Box(const std::string& name, const Vector3& position, const Vector3& size) {
    auto& o = GameObject::Create(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>(size);
    return o;
}

// A floor of 20 x 20 with its top at y = 0 and a wall across the middle from x = -3 to 3.
void Room() {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {0, 1, 0}, {6, 2, 0.2f});
}

class Navigation : public testing_support::EngineTest {
protected:
    NavMeshAgent& Dog(const Vector3& at) {
        auto& o = GameObject::Create("Dog");
        o.transform().SetPosition(at);
        o.AddComponent<CapsuleCollider>(0.25f, 0.6f, 2);  // its own body is no obstacle
        auto& agent = o.AddComponent<NavMeshAgent>();
        agent.speed = 2;
        return agent;
    }
    // Frames of 1/50 s until the agent has no path (at most `seconds`); the remaining distance of each frame.
    std::vector<float> WalkOut(NavMeshAgent& agent, float seconds) {
        std::vector<float> remaining;
        for (int i = 0; i < static_cast<int>(seconds * 50) && agent.hasPath(); ++i) {
            Step(1, 0.02f);
            remaining.push_back(agent.remainingDistance());
        }
        return remaining;
    }
    static float Flat(const Vector3& a, const Vector3& b) {
        return glm::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
    }
};

}  // namespace

TEST_F(Navigation, AgentWalksAroundAWallToItsDestination) {
    Room();
    ASSERT_TRUE(NavMesh::Bake());
    NavMeshAgent& dog = Dog({0, 0, -3});
    ASSERT_TRUE(dog.SetDestination({0, 0, 3}));
    EXPECT_TRUE(dog.hasPath());
    EXPECT_FALSE(dog.pathPending());
    const float planned = dog.remainingDistance();
    EXPECT_GT(planned, 7.5f);  // around an end of the wall, not through it (6 straight)
    EXPECT_LT(planned, 9.5f);
    // It turns towards where it goes at its angular speed (120 degrees per second)...
    const Quaternion before = dog.transform().rotation();
    Step(1, 0.02f);
    std::vector<float> remaining{dog.remainingDistance()};
    EXPECT_NEAR(Angle(before, dog.transform().rotation()), 2.4f, 0.01f);
    // ... and, turning fast enough, faces its motion all the way.
    dog.angularSpeed = 100000;
    float widest = 0, facing = 1;
    while (dog.hasPath() && remaining.size() < 400) {
        Step(1, 0.02f);
        remaining.push_back(dog.remainingDistance());
        widest = std::max(widest, std::abs(dog.transform().position().x));
        if (glm::length(dog.velocity()) > 0)
            facing = std::min(facing, glm::dot(dog.transform().forward(), glm::normalize(dog.velocity())));
    }
    EXPECT_GT(widest, 3.0f);
    EXPECT_EQ(remaining.back(), 0.0f);
    for (std::size_t i = 1; i < remaining.size(); ++i) EXPECT_LE(remaining[i], remaining[i - 1] + 1e-4f) << i;
    EXPECT_NEAR(remaining.size() * 0.02f, planned / 2, 0.1f);  // at its speed of 2 units per second
    EXPECT_LT(Flat(dog.transform().position(), {0, 0, 3}), 0.05f);
    EXPECT_NEAR(dog.transform().position().y, 0.0f, 0.1f);
    EXPECT_GT(facing, 0.999f);
}

TEST_F(Navigation, AgentStopsAtItsStoppingDistanceAndWhileStopped) {
    Room();
    NavMeshAgent& dog = Dog({-5, 0, -5});
    dog.stoppingDistance = 1.5f;
    ASSERT_TRUE(dog.SetDestination({-5, 0, -1}));  // found by the mesh baked on first use
    dog.isStopped = true;
    Step(25, 0.02f);
    EXPECT_EQ(dog.transform().position(), Vector3(-5, 0, -5));
    EXPECT_NEAR(dog.remainingDistance(), 4.0f, 0.1f);
    dog.isStopped = false;
    WalkOut(dog, 5);
    EXPECT_FALSE(dog.hasPath());
    EXPECT_EQ(dog.remainingDistance(), 0.0f);
    EXPECT_NEAR(Flat(dog.transform().position(), {-5, 0, -1}), 1.5f, 0.05f);
}

TEST_F(Navigation, AgentMovedByCodePlansAgainFromWhereItStands) {
    Room();
    NavMeshAgent& dog = Dog({-5, 0, -5});
    ASSERT_TRUE(dog.SetDestination({5, 0, -5}));
    Step(25, 0.02f);
    dog.transform().SetPosition({0, 0, 1});  // teleported just behind the wall
    Step(1, 0.02f);
    EXPECT_GT(dog.remainingDistance(), 8.3f);  // round the wall's end: longer than the 7.8 straight
    WalkOut(dog, 20);
    EXPECT_LT(Flat(dog.transform().position(), {5, 0, -5}), 0.05f);
}

TEST_F(Navigation, DestinationsAndWarpsOffTheMeshAreRefused) {
    Room();
    NavMeshAgent& dog = Dog({-5, 0, -5});
    EXPECT_FALSE(dog.SetDestination({0, 30, 0}));
    EXPECT_FALSE(dog.hasPath());
    EXPECT_FALSE(dog.Warp({50, 0, 50}));
    EXPECT_EQ(dog.transform().position(), Vector3(-5, 0, -5));
    ASSERT_TRUE(dog.Warp({4, 0.5f, 4}));
    EXPECT_LT(Flat(dog.transform().position(), {4, 0, 4}), 0.05f);
    Vector3 onMesh;
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0.5f, 4}, 1, onMesh));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1, 0}, 0.05f, onMesh));  // inside the wall
}

TEST_F(Navigation, BodiesAndAgentsAreNotBakedIntoTheMesh) {
    Room();
    auto& crate = Box("Crate", {-5, 0.5f, 0}, {2, 1, 2});
    crate.AddComponent<Rigidbody>().isKinematic = true;
    Dog({-5, 0, 3});
    ASSERT_TRUE(NavMesh::Bake());
    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -3}, {-5, 0, 5}, corners));
    EXPECT_EQ(corners.size(), 2u);  // straight across where the crate and the dog stand
}

TEST_F(Navigation, AScenesMeshIsBakedWhenItLoads) {
    engine().RegisterScene(0, "Yard", [](Scene&) {
        Room();
        GameObject& dog = GameObject::Create("Dog");
        dog.transform().SetPosition({0, 0, -3});
        dog.AddComponent<NavMeshAgent>();
    });
    ASSERT_TRUE(engine().LoadSceneNow(0));
    Box("LateWall", {0, 1, -1.5f}, {19, 2, 0.2f});  // made after the bake: not in the mesh until the next one
    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, -0.5f}, corners));
    EXPECT_EQ(corners.size(), 2u);
    ASSERT_TRUE(NavMesh::Bake());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, -0.5f}, corners) &&
                 Flat(corners.back(), {0, 0, -0.5f}) < 0.1f);  // walled off now: no way to the point
}

TEST_F(Navigation, AnEmptySceneHasNoMesh) {
    EXPECT_FALSE(NavMesh::Bake());
    NavMeshAgent& dog = Dog({0, 0, 0});
    EXPECT_FALSE(dog.SetDestination({1, 0, 1}));
    EXPECT_FALSE(LoggedError("Nav mesh"));
}

TEST_F(Navigation, NothingWalksWhileGameTimeStands) {
    Room();
    NavMeshAgent& dog = Dog({-5, 0, -5});
    ASSERT_TRUE(dog.SetDestination({5, 0, -5}));
    Time::timeScale = 0;
    Step(30, 0.02f);
    Time::timeScale = 1;
    EXPECT_EQ(dog.transform().position(), Vector3(-5, 0, -5));
}

// A mesh baked ahead is taken only by the very geometry and settings it was baked from: after any change the
// scene's mesh is baked afresh, and agents never walk an old one.
TEST_F(Navigation, AMeshBakedAheadIsTakenOnlyByTheGeometryItWasBakedFrom) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool straight;  // whether the way from one side of the wall to the other is straight afterwards
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"the wall moved aside",
         [] {
             GameObject::Find("Wall")->transform().SetPosition({8, 1, 6});
         },
         true},
        {"the wall switched off", [] { GameObject::Find("Wall")->SetActive(false); }, true},
        {"the wall made narrower",
         [] {
             GameObject::Find("Wall")->GetComponent<BoxCollider>()->size = {0.5f, 2, 0.2f};
         },
         false},
        {"the agents made wider", [] { NavMesh::settings.agentRadius = 0.5f; }, false},
    };
    static std::deque<NavMeshBake> kept;  // the data of added meshes lives as long as the program
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMesh::settings = NavMeshBuildSettings{};
        Room();
        GameObject* const room[] = {GameObject::Find("Floor"), GameObject::Find("Wall")};
        auto ahead = NavMesh::BakeAhead(engine().activeScene());
        ASSERT_TRUE(ahead.ok()) << ahead.error();
        kept.push_back(std::move(ahead.value()));
        ASSERT_TRUE(NavMesh::AddBaked(std::vector<BakedNavMesh>{{kept.back().digest, kept.back().tile}}));
        c.change();
        const long bakes = NavMesh::recastBakes();
        ASSERT_TRUE(NavMesh::Bake());
        const bool unchanged = std::string(c.name) == "nothing changed";
        EXPECT_EQ(NavMesh::recastBakes(), bakes + (unchanged ? 0 : 1)) << "baked afresh only after a change";
        std::vector<Vector3> corners;
        ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, corners));
        EXPECT_EQ(corners.size() == 2, c.straight) << corners.size() << " corners";
        for (GameObject* o : room) Destroy(*o);
        Step(1, 0.02f);
    }
    NavMesh::settings = NavMeshBuildSettings{};
}

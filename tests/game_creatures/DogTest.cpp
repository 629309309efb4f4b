/*
 * Runs the dog through its start in a chapter, its patrol, the cutscene, the chase and catch, its
 * death and the state box. The fixture puts a dog on a baked floor. The tests then write its state
 * or move the player, run frames, and read back the animator bools, the agent's path and the
 * player's trials. A test that relies on a chapter's starting state runs that chapter before the
 * first frame, because Start may overwrite the state and the alive flag. Watch turns polling of
 * the pose into a list of changes, from which the patrol tests read arrivals and departures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Animator.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/DogStateComm.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::DogState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::vector<std::string> kDogBools = {"Idle_Sleep_Loop", "Run_Forward_RM",   "Walk_Forward",
                                            "Standing_Idle",   "Idle_Crouch_Loop", "Dog_Attack",
                                            "Dog_Death"};

// Distance on the ground plane. Height is dropped because the player's transform sits 0.76 above
// its feet: (6, 0.76, 4) and (6, 0, 4) count as the same place.
float Flat(const Vector3& a, const Vector3& b) {
    return glm::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

// A 30 x 30 garden with its top at y = 0, and the dog on it: animator, agent and the volume that catches.
class Dog : public HouseTest {
protected:
    // The garden has to exist before Bake, and the mesh before the agent that walks on it. The dog
    // component goes on last, when the animator, the agent and the trigger are already on the
    // body.
    Dog() {
        auto& ground = GameObject::Create("Garden");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>(Vector3(30, 1, 30));
        EXPECT_TRUE(engine::NavMesh::Bake());
        auto& body = GameObject::Create("Dog");
        body.transform().SetPosition({0, 0, 0});
        animator = body.AddComponent<engine::Animator>();
        agent = body.AddComponent<engine::NavMeshAgent>();
        agent->angularSpeed = 100000;
        auto& catchVolume = body.AddComponent<engine::SphereCollider>(0.6f, Vector3(0, 0.4f, 0));
        catchVolume.isTrigger = true;
        dog = body.AddComponent<game::DogControler>();
        dog->allAnimBoolsNames = kDogBools;
        player->patrolingDog = body.transform();
        gameOverPanel = GameObject::Create("GameOverPanel");
        gameOverPanel->SetActive(false);
        player->gameOverPanel = gameOverPanel;
    }
    void Points(const std::vector<Vector3>& at) {
        for (const Vector3& p : at) {
            auto& point = GameObject::Create("PatrolPoint");
            point.transform().SetPosition(p);
            dog->points.emplace_back(point.transform());
        }
    }
    // The one animator bool that is on, "" when none is.
    std::string Pose() const {
        // Bools that are on together are joined, as in "Walk_Forward+Standing_Idle". That equals
        // no single name, so a comparison with one pose also proves that the other bools are off.
        std::string on;
        for (const std::string& name : kDogBools)
            if (animator->GetBool(name)) on += (on.empty() ? "" : "+") + name;
        return on;
    }
    // Steps `seconds` of frames, noting each change of pose: its time, and the agent's destination.
    struct PoseChange {
        std::string pose;
        double time;
        Vector3 destination;
        Vector3 position;
    };
    std::vector<PoseChange> Watch(double seconds) {
        std::vector<PoseChange> changes;
        std::string pose = Pose();
        // Rounds to the nearest whole frame: a quotient of 349.9999 becomes 350, where plain
        // truncation would run one frame short.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) {
            Frames(1);
            // The pose is sampled once after a frame, so the one held at the call isn't noted, and
            // a bool that goes on and off inside one frame leaves no entry.
            if (Pose() == pose) continue;
            pose = Pose();
            changes.push_back(
                {pose, engine::Time::time(), agent->destination(), dog->transform().position()});
        }
        return changes;
    }
    // Within the last 256 changes of the animator.
    int TimesSet(const std::string& name) const {
        int n = 0;
        for (const auto& change : animator->changes()) n += change.name == name && change.value == "true";
        return n;
    }
    void PutPlayerAt(const Vector3& feet) { player->transform().SetPosition(feet + Vector3(0, 0.76f, 0)); }

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<game::DogControler> dog;
    engine::Ref<GameObject> gameOverPanel;
};

TEST_F(Dog, EachChapterStartsItsDogItsOwnWay) {
    struct Case {
        int chapter;
        DogState sceneState;
        bool sceneAlive;
        DogState state;
        bool alive;
    };
    // Chapter one forces sleeping and not alive, chapter two patroling and alive. For these two
    // the scene values are the opposite, so a Start that did nothing would fail. In chapters zero
    // and three the scene's own values have to survive.
    const Case cases[] = {
        {1, DogState::patroling, true, DogState::sleeping, false},
        {2, DogState::sleeping, false, DogState::patroling, true},
        {0, DogState::chasingPlayer, false, DogState::chasingPlayer, false},
        {3, DogState::patroling, true, DogState::patroling, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        RunChapter(c.chapter);
        auto& other = GameObject::Create("OtherDog").AddComponent<game::DogControler>();
        other.currentDogState = c.sceneState;
        other.dogIsAlive = c.sceneAlive;
        Step(1, 0);  // Start only
        EXPECT_EQ(other.currentDogState, c.state);
        EXPECT_EQ(other.dogIsAlive, c.alive);
        engine::Destroy(other.gameObject());
        Frames(1);
    }
}

// The seed makes the random pauses predictable: the test draws five numbers from the dog's range,
// seeds again, and the dog then has to draw the same five. This holds only while nothing else
// draws from Random between the second seeding and the fifth pause.
TEST_F(Dog, ThePatrolVisitsThePointsInOrderWithASeededPauseAtEachArrival) {
    RunChapter(2);
    const std::vector<Vector3> at = {{3, 0, 0}, {3, 0, 3}, {0, 0, 3}};
    Points(at);
    constexpr int kVisits = 5;
    constexpr unsigned kSeed = 2024;
    engine::Random::InitState(kSeed);
    std::vector<float> pauses;
    for (int i = 0; i < kVisits; ++i)
        pauses.push_back(
            engine::Random::Range(game::DogControler::kMinPatrolPause, game::DogControler::kMaxPatrolPause));
    engine::Random::InitState(kSeed);

    std::vector<int> visited;
    std::vector<double> arrivedAt, setOffAt;
    // An arrival shows as a change to idle and a departure as a change to walking, so entry i of
    // both lists encloses pause i. Five visits to three points include the wrap back to the first.
    for (const PoseChange& change : Watch(35)) {
        if (change.pose == "Standing_Idle") arrivedAt.push_back(change.time);
        if (change.pose != "Walk_Forward" || static_cast<int>(visited.size()) == kVisits) continue;
        setOffAt.push_back(change.time);
        int nearest = 0;
        for (int p = 0; p < 3; ++p)
            if (Flat(change.destination, at[p]) < Flat(change.destination, at[nearest])) nearest = p;
        visited.push_back(nearest);
    }
    EXPECT_FLOAT_EQ(agent->speed, game::DogControler::patrolSpeed);
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 0, 1));
    ASSERT_EQ(setOffAt.size(), static_cast<std::size_t>(kVisits));
    EXPECT_NEAR(arrivedAt[0], kFrame, 1e-6) << "no path at the start counts as arrived";
    for (int i = 0; i < kVisits; ++i) {
        SCOPED_TRACE(i);
        const double pause = setOffAt[i] - arrivedAt[i];
        // The dog can notice the end of a pause only on a frame, so the pause may last up to one
        // frame longer than drawn, but not shorter. The 1e-4 absorbs rounding.
        EXPECT_GE(pause, pauses[i] - 1e-4);
        EXPECT_LT(pause, pauses[i] + kFrame + 1e-4);
    }
}

TEST_F(Dog, WithNoPatrolPointsThePatrollingDogStandsIdleForever) {
    RunChapter(2);
    Frames(1);
    EXPECT_EQ(Pose(), "Standing_Idle");
    Seconds(20);
    EXPECT_EQ(Pose(), "Standing_Idle");
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(glm::length(dog->transform().position()), 1e-4);
}

TEST_F(Dog, TheCutSceneWakesChapterOnesDogToChaseAfterThreeAndThreeQuarterSeconds) {
    RunChapter(1);
    PutPlayerAt({10, 0, 0});
    Frames(10);
    EXPECT_EQ(Pose(), "");  // inert: not even its sleep pose
    EXPECT_FALSE(agent->hasPath());
    const double called = engine::Time::time();
    dog->TriggeredInSpecialCutScene();
    EXPECT_EQ(Pose(), "Idle_Crouch_Loop");
    // The times add up from the call: 0.95 + 0.05 = 1 s to the bark, then 2.7 more to 3.7 s with
    // the dog still asleep, and 0.05 more to 3.75 s, when state, alive flag and run pose change
    // together.
    Seconds(0.95);
    EXPECT_EQ(Played("dogBark"), 0);
    Seconds(0.05);
    EXPECT_EQ(Played("dogBark"), 1);
    EXPECT_NEAR(engine::AudioLog::Entries().back().time - called, 1.0, 1e-6);
    Seconds(2.7);
    EXPECT_EQ(dog->currentDogState, DogState::sleeping);
    EXPECT_FALSE(dog->dogIsAlive);
    Seconds(0.05);
    EXPECT_EQ(dog->currentDogState, DogState::chasingPlayer);
    EXPECT_TRUE(dog->dogIsAlive);
    EXPECT_EQ(Pose(), "Run_Forward_RM");
    Frames(1);  // its first chasing frame
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FLOAT_EQ(agent->speed, game::DogControler::chaseSpeed);
    EXPECT_LT(Flat(agent->destination(), {10, 0, 0}), 0.3f);
}

TEST_F(Dog, TheChaseFollowsThePlayerAndTheCatchRunsOneGameOver) {
    RunChapter(2);
    Frames(1);
    dog->currentDogState = DogState::chasingPlayer;
    PutPlayerAt({6, 0, 0});
    Frames(1);
    PutPlayerAt({6, 0, 4});  // it runs to where the player is now
    Frames(1);
    EXPECT_LT(Flat(agent->destination(), {6, 0, 4}), 0.3f);
    PutPlayerAt({4, 0, 0});
    // Measured with the dog already running, so the distance closed in one second is the chase
    // speed itself. The trials still at 3 afterwards show that no catch cut that second short.
    const float start = Flat(dog->transform().position(), {4, 0, 0});
    Seconds(1);
    EXPECT_NEAR(start - Flat(dog->transform().position(), {4, 0, 0}), game::DogControler::chaseSpeed, 0.1f);
    EXPECT_EQ(player->leftTrials, 3);
    Seconds(2);  // it has reached the player
    EXPECT_EQ(player->leftTrials, 2);
    EXPECT_TRUE(player->blockPlayer);
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_EQ(TimesSet("Dog_Attack"), 1);
}

// The catch goes by the tag, whatever the dog does; one game over at a time, on both sides.
TEST_F(Dog, ASecondCatchWhileTheGameOverRunsCountsForNeitherSide) {
    RunChapter(1);
    Frames(1);
    // Both fields are set after the first frame, because Start would put the dog of chapter one
    // back to sleeping and not alive.
    dog->dogIsAlive = true;  // awake (standing on its patrol): a sleeping or inert dog catches nobody
    dog->currentDogState = DogState::patroling;
    PutPlayerAt({0, 0, 0});
    Frames(1);
    EXPECT_EQ(player->leftTrials, 2);
    EXPECT_EQ(TimesSet("Dog_Attack"), 1);
    EXPECT_TRUE(agent->isStopped);

    // Out of the volume and back while the panel shows: neither a trial nor an attack.
    PutPlayerAt({5, 0, 0});
    // These frames let the trigger see the player leave. Without them the return would be no new
    // entry, and the unchanged counts would prove nothing.
    Frames(2);
    PutPlayerAt({0, 0, 0});
    Frames(2);
    EXPECT_EQ(player->leftTrials, 2);
    EXPECT_EQ(TimesSet("Dog_Attack"), 1);

    // Chapter one's game over puts the dog back and sets it chasing; a catch after that counts again.
    Seconds(3.5);
    EXPECT_FALSE(player->blockPlayer);
    EXPECT_EQ(dog->currentDogState, DogState::chasingPlayer);
    PutPlayerAt({5, 0, 0});
    Frames(1);
    player->transform().SetPosition(dog->transform().position() + Vector3(0, 0.76f, 0));
    Frames(2);
    EXPECT_EQ(player->leftTrials, 1);
    EXPECT_EQ(TimesSet("Dog_Attack"), 2);
}

TEST_F(Dog, ADeadDogPlaysItsDeathOnceAndItsPendingWalkNeverSetsOff) {
    RunChapter(2);
    Points({{3, 0, 0}});
    Frames(1);
    ASSERT_EQ(Pose(), "Standing_Idle");  // pausing, its walk to the point pending
    dog->currentDogState = DogState::dead;
    Frames(1);
    EXPECT_EQ(Pose(), "Dog_Death");
    EXPECT_FALSE(dog->dogIsAlive);
    dog->currentDogState = DogState::chasingPlayer;  // roused by the state box, say, while still dead
    // Long enough for the pending walk to come due: the next test relies on such a walk having run
    // within 4 s. Here its moment passes without a walk pose or a path.
    Seconds(5);
    EXPECT_EQ(TimesSet("Dog_Death"), 1);
    EXPECT_EQ(TimesSet("Walk_Forward"), 0);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(glm::length(dog->transform().position()), 1e-4);
}

TEST_F(Dog, AChaseThatBeganInAPauseBecomesTheWalkToTheNextPointOnceCalmed) {
    RunChapter(2);
    Points({{3, 0, 0}, {0, 0, 3}});
    PutPlayerAt({-10, 0, -10});
    Frames(1);
    dog->currentDogState = DogState::chasingPlayer;
    Seconds(4);  // the pending walk ran meanwhile
    EXPECT_TRUE(dog->isWalkingToPoint);
    dog->currentDogState = DogState::patroling;
    player->transform().SetPosition(kAway);
    // It goes on to where it last ran (the player), pauses there and walks on to the next patrol point.
    const std::vector<PoseChange> changes = Watch(20);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].pose, "Standing_Idle");
    EXPECT_LT(Flat(changes[0].position, {-10, 0, -10}), game::DogControler::kArrivalDistance + 0.1f);
    EXPECT_EQ(changes[1].pose, "Walk_Forward");
    // The pending walk used up the turn of the first point, (3, 0, 0), during the chase, so the
    // patrol goes on with the second. That is about 16.4 away from (-10, 0, -10), and the count of
    // two changes says that the dog doesn't arrive there within the 20 s.
    EXPECT_LT(Flat(changes[1].destination, {0, 0, 3}), 0.3f);
}

struct StateBoxCase {
    int chapter;
    DogState before;
    DogState after;
    Reports sent;
    bool barks;
};

TEST_F(Dog, TheStateBoxCalmsAChaseOrRousesTheDogInChaptersOneAndTwo) {
    // In chapters one and two a chase turns to patroling without a bark, and the other states
    // listed turn to chasing with one, even a dead dog's. Only the calming in chapter one sends a
    // report. Chapters zero and three leave state, reports and sound untouched.
    const StateBoxCase cases[] = {
        {1, DogState::chasingPlayer, DogState::patroling, {{1, 12, 0, 1}}, false},
        {1, DogState::sleeping, DogState::chasingPlayer, {}, true},
        {1, DogState::patroling, DogState::chasingPlayer, {}, true},
        {1, DogState::dead, DogState::chasingPlayer, {}, true},
        {2, DogState::chasingPlayer, DogState::patroling, {}, false},
        {2, DogState::patroling, DogState::chasingPlayer, {}, true},
        {0, DogState::chasingPlayer, DogState::chasingPlayer, {}, false},
        {3, DogState::patroling, DogState::patroling, {}, false},
    };
    auto& box = Volume("DogStateBox", {10, 1, 10}).AddComponent<game::DogStateComm>();
    box.dogScript = dog;
    Frames(1);
    for (const StateBoxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << static_cast<int>(c.before));
        RunChapter(c.chapter);
        reports.clear();
        engine::AudioLog::Clear();
        dog->dogIsAlive = false;  // holds the state still between the passes
        dog->currentDogState = c.before;
        PassThrough(box.gameObject());
        EXPECT_EQ(dog->currentDogState, c.after);
        EXPECT_EQ(reports, c.sent);
        // An assertion rather than an expectation, because back() below needs an entry and the log
        // could be empty without a bark.
        ASSERT_EQ(Played("dogBark"), c.barks ? 1 : 0);
        if (c.barks) {
            EXPECT_EQ(engine::AudioLog::Entries().back().object, "Dog");
        }
    }
}

// One body has the name without the tag, the other the tag without the name, and both go through
// both triggers. The trial comes off the fixture's player although the body caught is another
// object.
TEST_F(Dog, TheStateBoxGoesByTheNameAndTheCatchByTheTag) {
    RunChapter(1);
    auto& box = Volume("DogStateBox", {10, 1, 10}).AddComponent<game::DogStateComm>();
    box.dogScript = dog;
    auto& named = GameObject::Create("Player");  // named, but not tagged
    named.transform().SetPosition(kAway);
    named.AddComponent<engine::CharacterController>();
    auto& tagged = GameObject::Create("Courier");  // tagged, but not named
    tagged.tag = "Player";
    tagged.transform().SetPosition(kAway);
    tagged.AddComponent<engine::CharacterController>();
    Frames(1);
    dog->currentDogState = DogState::chasingPlayer;
    PassThrough(box.gameObject(), tagged);
    EXPECT_EQ(dog->currentDogState, DogState::chasingPlayer);
    PassThrough(box.gameObject(), named);
    EXPECT_EQ(dog->currentDogState, DogState::patroling);
    EXPECT_THAT(reports, ElementsAre(Report{1, 12, 0, 1}));

    dog->dogIsAlive = true;  // awake: a sleeping or inert dog catches nobody
    PassThrough(dog->gameObject(), named);
    EXPECT_EQ(player->leftTrials, 3);
    PassThrough(dog->gameObject(), tagged);
    EXPECT_EQ(player->leftTrials, 2);
}

}  // namespace
}  // namespace house_tests

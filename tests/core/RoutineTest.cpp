/*
 * Tests how coroutines started on a component advance, wait, fail and end. Starting a routine runs
 * it up to its first wait at once, and from there the frames resume it. The walker logs a word
 * after each wait, so the log shows in which frame a segment ran. The engine's routine count shows
 * whether ended routines were also removed, which the log alone cannot tell.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/core/Probe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class Walker : public Component {
    NV_COMPONENT(Walker, Component)

public:
    std::vector<std::string> log;
    bool flag = false;

    // Has two waits in all, one here and one in the child, so it needs two frames to finish.
    Routine Segments() {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame();
        log.push_back("child done");
    }
    Routine WaitGame(double s) {
        co_await Seconds(s);
        log.push_back("game");
    }
    Routine WaitReal(double s) {
        co_await RealSeconds(s);
        log.push_back("real");
    }
    Routine WaitFlag() {
        // The lambda reads the flag through this, so it may only be called while the walker
        // exists; a routine ends with its component.
        co_await Until([this] { return flag; });
        log.push_back("flag");
    }
    Routine WhileFlag() {
        co_await While([this] { return flag; });
        log.push_back("cleared");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    // The wait comes first, so the exception is thrown while a frame resumes the routine, not
    // inside StartRoutine.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("bad wire");
    }
    // The child's exception passes through the co_await into this routine and ends it, so the log
    // line is not reached.
    Routine ChildThrows() {
        co_await Throws();
        log.push_back("unreachable");
    }
    // The stop takes hold at the next wait, not in the middle of the segment: code up to that
    // co_await still runs.
    Routine StopsItself() {
        log.push_back("before");
        StopAllRoutines();
        co_await NextFrame();
        log.push_back("after");
    }
    Routine AwaitLoad(AsyncOperation op) {
        co_await op;
        log.push_back("loaded");
    }
};

class Routines : public testing_support::EngineTest {
protected:
    // Members are initialised after the base class, so the fixture is already built when this
    // creates the object.
    Walker& walker = GameObject::Create("Walker").AddComponent<Walker>();
};

}  // namespace

TEST_F(Routines, FirstSegmentRunsAtOnceAndNestedRoutinesRunInline) {
    walker.StartRoutine(walker.Segments());
    EXPECT_THAT(walker.log, ElementsAre("first"));
    Step();
    // The parent's second segment and the child's first run in the same frame; awaiting a child
    // costs no frame of its own.
    EXPECT_THAT(walker.log, ElementsAre("first", "second", "child"));
    Step();
    EXPECT_THAT(walker.log, ElementsAre("first", "second", "child", "child done", "after child"));
    EXPECT_EQ(engine().routineCount(), 0u);
}

TEST_F(Routines, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    struct Case {
        const char* name;
        bool real;
        float scale;
        bool resumedAfterOneSecond;
    };
    const Case cases[] = {
        {"game time, scale 1", false, 1.0f, true},    {"game time, scale 0", false, 0.0f, false},
        {"game time, scale 0.5", false, 0.5f, false}, {"real time, scale 0", true, 0.0f, true},
        {"real time, scale 1", true, 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        walker.log.clear();
        // A wait that did not end in its case, such as the one at scale 0, would otherwise write
        // into the log of a later case.
        walker.StopAllRoutines();
        Time::timeScale = c.scale;
        walker.StartRoutine(c.real ? walker.WaitReal(1.0) : walker.WaitGame(1.0));
        // Runs one second of frames whatever the scale. At scale 0.5 that gives only 0.5 s of game
        // time, so a 1 s game wait is still pending.
        RunFor(1.0);
        EXPECT_EQ(!walker.log.empty(), c.resumedAfterOneSecond);
    }
    // The scale is static and not part of the walker, so the test puts it back.
    Time::timeScale = 1.0f;
}

TEST_F(Routines, WaitOfOneSecondResumesInTheSixtiethFrame) {
    walker.StartRoutine(walker.WaitGame(1.0));
    // 59 frames of 1/60 s make about 0.983 s, one frame short.
    Step(59);
    EXPECT_TRUE(walker.log.empty());
    Step();
    EXPECT_THAT(walker.log, ElementsAre("game"));
}

// Float frame deltas add up in doubles with a rounding error that grows with the frame count; 0.02 s frames
// fall short of the exact time, so a wait of a thousand of them must not slip to the next frame.
TEST_F(Routines, AWaitOfNFramesWorthOfTimeEndsInFrameN) {
    struct Case {
        const char* name;
        float dt;
        int frames;
        double seconds;
        bool real;
    };
    const Case cases[] = {
        {"game time, 1/60 s frames", Engine::kDefaultDelta, 60, 1.0, false},
        {"game time, 0.02 s frames", 0.02f, 1000, 20.0, false},
        {"real time, 0.02 s frames", 0.02f, 1000, 20.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        walker.log.clear();
        walker.StartRoutine(c.real ? walker.WaitReal(c.seconds) : walker.WaitGame(c.seconds));
        // One frame short of the wait: 999 frames of 0.02 s are 19.98 s out of 20. The frame after
        // it must end the wait, despite the rounding.
        Step(c.frames - 1, c.dt);
        EXPECT_TRUE(walker.log.empty());
        Step(1, c.dt);
        EXPECT_EQ(walker.log.size(), 1u);
    }
}

TEST_F(Routines, UntilAndWhileCheckTheirConditionFromTheNextFrame) {
    // The condition already holds before the routine starts, and still the wait lasts until the
    // next frame.
    walker.flag = true;
    walker.StartRoutine(walker.WaitFlag());
    EXPECT_TRUE(walker.log.empty()) << "every wait lasts at least until the next frame";
    Step();
    EXPECT_THAT(walker.log, ElementsAre("flag"));
    walker.StartRoutine(walker.WhileFlag());
    // The flag is still true, so the While wait holds through all three frames.
    Step(3);
    EXPECT_THAT(walker.log, ElementsAre("flag"));
    walker.flag = false;
    Step();
    EXPECT_THAT(walker.log, ElementsAre("flag", "cleared"));
}

TEST_F(Routines, RoutinesEndOnStopDeactivationAndDestruction) {
    struct Case {
        const char* name;
        // Gets both the walker and the handle, so one signature serves every case; only
        // StopRoutine needs the handle.
        std::function<void(Walker&, RoutineHandle&)> end;
    };
    const Case cases[] = {
        {"StopRoutine", [](Walker& w, RoutineHandle& h) { w.StopRoutine(h); }},
        {"StopAllRoutines", [](Walker& w, RoutineHandle&) { w.StopAllRoutines(); }},
        {"deactivation", [](Walker& w, RoutineHandle&) { w.gameObject().SetActive(false); }},
        {"parent deactivation",
         [](Walker& w, RoutineHandle&) { w.transform().parent()->gameObject().SetActive(false); }},
        {"destruction", [](Walker& w, RoutineHandle&) { Destroy(w.gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = GameObject::Create("Parent");
        auto& w = GameObject::Create("W", &parent.transform()).AddComponent<Walker>();
        RoutineHandle h = w.StartRoutine(w.Forever());
        Step();
        ASSERT_THAT(w.log, ElementsAre("tick"));
        // Tells whether the walker survived. In the destruction case w dangles after the steps, so
        // the checks below go through this reference.
        Ref<Walker> ref(w);
        c.end(w, h);
        Step(3);
        if (ref) {
            EXPECT_THAT(ref->log, ElementsAre("tick"));
            // One case switches off the walker's object and another its parent, so both are
            // switched on again before looking for new ticks.
            ref->gameObject().SetActive(true);
            parent.SetActive(true);
            Step(2);
            EXPECT_THAT(ref->log, ElementsAre("tick")) << "reactivation does not bring a routine back";
        }
        EXPECT_EQ(engine().routineCount(), 0u);
        // Clears away this case's objects before the next case creates its own.
        Destroy(parent);
        Step();
    }
}

TEST_F(Routines, EveryRoutineOfADestroyedComponentEnds) {
    // Several routines on one component, so the destruction has to remove them all and not just
    // the first it finds.
    for (int i = 0; i < 4; ++i) walker.StartRoutine(walker.Forever());
    auto& other = GameObject::Create("Other").AddComponent<Walker>();
    other.StartRoutine(other.Forever());
    Step();
    Destroy(walker.gameObject());
    Step(3);
    EXPECT_EQ(engine().routineCount(), 1u) << "only the other walker's routine is left";
    // One tick in the frame before the destruction and three after it: the other walker did not
    // miss a frame.
    EXPECT_EQ(other.log.size(), 4u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    walker.gameObject().SetActive(false);
    // The returned handle converts to false when the start is refused, and nothing is added to the
    // engine's list.
    EXPECT_FALSE(walker.StartRoutine(walker.Forever()));
    EXPECT_EQ(engine().routineCount(), 0u);
}

TEST_F(Routines, AFaultEndsOnlyThatRoutine) {
    // Started before the endless routine, so the fault comes first in the frame and the other must
    // still get its tick.
    walker.StartRoutine(walker.ChildThrows());
    walker.StartRoutine(walker.Forever());
    Step(3);
    EXPECT_TRUE(LoggedError("Routine of Walker (Walker) failed: bad wire"));
    EXPECT_THAT(walker.log, ElementsAre("tick", "tick", "tick"));
    EXPECT_EQ(engine().routineCount(), 1u);
}

TEST_F(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    walker.StartRoutine(walker.StopsItself());
    Step(2);
    EXPECT_THAT(walker.log, ElementsAre("before"));
    // The stopped routine is also removed from the engine, not just left suspended.
    EXPECT_EQ(engine().routineCount(), 0u);
}

TEST_F(Routines, AwaitingAnAsynchronousLoadResumesAfterItCompletes) {
    engine().RegisterScene(1, "Menu", [](Scene&) {});
    struct Loader : Component {
        NV_COMPONENT(Loader, Component)
    public:
        bool done = false;
        std::uint64_t frame = 0;
        Routine Run() {
            co_await SceneManager::LoadSceneAsync(1);
            done = true;
            frame = Time::frameCount();
        }
    };
    auto& holder = GameObject::Create("Loader");
    // The load replaces the active scene, which would destroy this object and end the waiting
    // routine with it.
    DontDestroyOnLoad(holder);
    auto& loader = holder.AddComponent<Loader>();
    // Runs at once up to the co_await, so the load is already requested before the first frame.
    loader.StartRoutine(loader.Run());
    EXPECT_FALSE(loader.done);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1) << "the load completes in the next frame";
    EXPECT_TRUE(loader.done);
    // No frame ran before the Step, so 1 means that the routine resumed in the very frame that
    // completed the load.
    EXPECT_EQ(loader.frame, 1u);
}

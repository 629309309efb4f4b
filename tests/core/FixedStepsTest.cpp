// How many physics steps a frame runs: one per 1/50 s of game time, the remainder carried to the next frame,
// and never more than the engine's cap, whose excess is dropped rather than owed.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class StepCounter : public engine::EngineSystem {
public:
    void FixedStep(float) override { ++steps; }
    int steps = 0;
};

class FixedSteps : public testing_support::EngineTest {
protected:
    // The physics steps of one frame of `dt`.
    int StepsOf(float dt) {
        StepCounter& counter = engine().System<StepCounter>();
        const int before = counter.steps;
        Step(1, dt);
        return counter.steps - before;
    }
};

TEST_F(FixedSteps, AFrameRunsItsShareOfStepsAndALongFrameStopsAtTheCapWithoutOwingTheRest) {
    static_assert(engine::Engine::kMaxPhysicsStepsPerFrame == 10);
    struct Frame {
        float dt;
        int steps;
    };
    // In order: each frame's remainder carries into the next.
    const Frame frames[] = {
        {0.02f, 1}, {0.01f, 0}, {0.01f, 1},  // half a step waits for the next frame
        {0.2f, 10},                          // exactly the cap
        {0.3f, 10},                          // five steps too many: dropped
        {0.02f, 1},                          // nothing owed from the long frame
        {5.0f, 10}, {0.01f, 0}, {0.01f, 1},  // a stall drops its time, the carry starts afresh
    };
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << index++ << " of " << f.dt << " s");
        EXPECT_EQ(StepsOf(f.dt), f.steps);
    }
}

TEST_F(FixedSteps, NoStepRunsWhileTimeStandsStill) {
    engine::Time::timeScale = 0;
    EXPECT_EQ(StepsOf(1.0f), 0);
    engine::Time::timeScale = 1;
    EXPECT_EQ(StepsOf(0.02f), 1);  // the still frame left nothing behind
}

}  // namespace

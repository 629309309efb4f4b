/*
 * Starts tweens on transforms, steps the engine and checks poses, completion frames and callbacks.
 * The static calls on TweenSystem hand back a Tween that sets the ease and callback or kills the
 * tween early; the frames that follow move the transform until the duration is used up. The frame
 * length is a power of two, so adding it up leaves no rounding error and a test can name the exact
 * frame in which a tween ends. Callbacks capture locals by reference, so those locals have to
 * outlive the tween or its callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/presentation/TweenSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A frame of 1/64 s: tween durations of 0.25 s, 0.5 s and 1 s are whole numbers of frames.
constexpr float kDt = 1.0f / 64;
// Drops any fraction, so pass multiples of 1/64 s: 0.25 gives 16, 0.75 gives 48, but 0.01 gives 0.
constexpr int FramesOf(float seconds) {
    return static_cast<int>(seconds * 64);
}

// A component that only owns callbacks.
class Owner : public Component {
    NV_COMPONENT(Owner, Component)

public:
    Owner() = default;
};

class Tweens : public testing_support::EngineTest {
protected:
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).transform();
    }
};

// Compares plain numbers axis by axis, so angles of 0 and 360 count as different.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// One way to start a tween and how to verify it. duration must match the one passed inside start,
// since it sets how many frames are stepped, and read must use the same space the tween runs in.
struct EndPoseCase {
    const char* name;
    Vector3 startLocalEuler;
    std::function<Tween(Transform&)> start;
    float duration;
    // What to read off the transform at the end, and what it must be.
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
};

}  // namespace

TEST_F(Tweens, LandOnTheirTargetInTheFrameTheirDurationEnds) {
    // The transform sits under a parent at (10, 0, 0) turned 90 degrees, so world and local poses differ.
    const std::vector<EndPoseCase> cases = {
        {"move world",
         {0, 0, 0},
         [](Transform& t) {
             return TweenSystem::Move(t, {1, 2, 3}, 0.5f);
         },
         0.5f,
         [](const Transform& t) { return t.position(); },
         {1, 2, 3}},
        {"move local",
         {0, 0, 0},
         [](Transform& t) {
             return TweenSystem::Move(t, {1, 2, 3}, 0.5f, TweenSpace::Local);
         },
         0.5f,
         [](const Transform& t) { return t.localPosition(); },
         {1, 2, 3}},
        {"rotate world",
         {0, 0, 0},
         [](Transform& t) {
             return TweenSystem::Rotate(t, {0, 45, 0}, 1.0f);
         },
         1.0f,
         [](const Transform& t) { return t.eulerAngles(); },
         {0, 45, 0}},
        {"rotate local full past 360",
         {0, 300, 0},
         [](Transform& t) {
             // 300 + 90 makes 390, which reads back as 30.
             return TweenSystem::Rotate(t, t.localEulerAngles() + Vector3(0, 90, 0), 0.5f, TweenSpace::Local,
                                        RotateMode::Full);
         },
         0.5f,
         [](const Transform& t) { return t.localEulerAngles(); },
         {0, 30, 0}},
        {"scale",
         {0, 0, 0},
         [](Transform& t) {
             return TweenSystem::Scale(t, {2, 3, 4}, 0.25f);
         },
         0.25f,
         [](const Transform& t) { return t.localScale(); },
         {2, 3, 4}},
        {"zero duration",
         {0, 0, 0},
         [](Transform& t) {
             // Even a zero duration waits for the next frame instead of finishing inside the call.
             return TweenSystem::Move(t, {5, 5, 5}, 0.0f);
         },
         0.0f,
         [](const Transform& t) { return t.position(); },
         {5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make(std::string("Parent ") + c.name);
        parent.SetPosition({10, 0, 0});
        parent.SetRotation(Euler(0, 90, 0));
        Transform& t = Make(c.name, &parent);
        t.SetLocalEulerAngles(c.startLocalEuler);
        // 0 stands for not completed yet; this works because a completion happens in frame 1 at
        // the earliest.
        std::uint64_t completedIn = 0;
        const std::uint64_t startFrame = Time::frameCount();
        c.start(t).OnComplete([&] { completedIn = Time::frameCount(); });
        const int frames = FramesOf(c.duration);
        if (frames > 0) {
            // Stops one frame short to catch an early end: 0.25 s is 16 frames, so nothing may
            // complete in the first 15 and the step below must finish it.
            Step(frames - 1, kDt);
            EXPECT_EQ(completedIn, 0u) << "one frame before the end";
            EXPECT_TRUE(TweenSystem::IsTweening(t));
        }
        Step(1, kDt);
        EXPECT_EQ(completedIn, startFrame + static_cast<std::uint64_t>(std::max(frames, 1)));
        ExpectNear(c.read(t), c.expected, "end pose");
        EXPECT_FALSE(TweenSystem::IsTweening(t));
    }
}

TEST_F(Tweens, FollowTheirEaseHalfway) {
    struct Case {
        Ease ease;
        float halfway;  // share of the way done at half the duration
    };
    // Halfway values follow the curves: quadratic out gives 1 - 0.5 * 0.5 = 0.75 and cubic out 1 -
    // 0.125 = 0.875, which over 8 units are x = 6 and x = 7.
    for (const Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f}, Case{Ease::InQuad, 0.25f},
                         Case{Ease::InOutQuad, 0.5f}, Case{Ease::OutCubic, 0.875f}}) {
        Transform& t = Make("T");
        t.SetPosition({0, 0, 0});
        TweenSystem::Move(t, {8, 0, 0}, 1.0f).SetEase(c.ease);
        Step(FramesOf(0.5f), kDt);
        EXPECT_NEAR(t.position().x, 8 * c.halfway, 1e-3f) << static_cast<int>(c.ease);
        Step(FramesOf(0.5f), kDt);
        EXPECT_NEAR(t.position().x, 8, 1e-4f);
    }
    Transform& t = Make("Default");
    TweenSystem::Move(t, {8, 0, 0}, 1.0f);
    Step(FramesOf(0.5f), kDt);
    EXPECT_NEAR(t.position().x, 6, 1e-3f) << "out-quad unless told otherwise";
}

TEST_F(Tweens, TurnTheShortWayOrTheFullEulerWay) {
    struct Case {
        const char* name;
        float startYaw, targetYaw;
        RotateMode mode;
        float yawHalfway;  // read back in [0, 360)
    };
    // Shortest takes 0 to 270 as -90, so halfway is -45, read back as 315; Full covers all 270
    // degrees and passes 135. From 300 to 390 both ways are +90, so both modes pass 345.
    const Case cases[] = {
        {"shortest turns left", 0, 270, RotateMode::Shortest, 315},
        {"full turns right", 0, 270, RotateMode::Full, 135},
        {"full counts down", 270, 0, RotateMode::Full, 135},
        {"shortest across 360", 300, 390, RotateMode::Shortest, 345},
        {"full across 360", 300, 390, RotateMode::Full, 345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make(c.name);
        t.SetLocalEulerAngles({0, c.startYaw, 0});
        // Linear, so that half the time is half the angle; the default ease would be further
        // along.
        TweenSystem::Rotate(t, {0, c.targetYaw, 0}, 1.0f, TweenSpace::Local, c.mode).SetEase(Ease::Linear);
        Step(FramesOf(0.5f), kDt);
        EXPECT_NEAR(t.localEulerAngles().y, c.yawHalfway, 0.01f);
        Step(FramesOf(0.5f), kDt);
        // Measures the angle between rotations, because a target of 390 reads back as 30 and would
        // fail a comparison of numbers.
        EXPECT_NEAR(Angle(t.localRotation(), Euler(0, c.targetYaw, 0)), 0, 0.01f);
    }
}

TEST_F(Tweens, StandStillWhileTheTimeScaleIsZero) {
    Transform& t = Make("T");
    int completions = 0;
    TweenSystem::Move(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Step(FramesOf(0.25f), kDt);
    Time::timeScale = 0;
    Step(200, kDt);
    // A quarter of the way to 4 is 1, and 200 frozen frames add nothing.
    EXPECT_NEAR(t.position().x, 1, 1e-4f);
    EXPECT_EQ(completions, 0);
    Time::timeScale = 1;
    // 16 frames are done, and 47 more make 63 of the 64 needed.
    Step(FramesOf(0.75f) - 1, kDt);
    EXPECT_EQ(completions, 0);
    Step(1, kDt);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KilledOrDestroyedTargetsEndWithoutTheirCallback) {
    Transform& killed = Make("Killed");
    Transform& doomed = Make("Doomed");
    Transform& other = Make("Other");
    std::vector<std::string> calls;
    TweenSystem::Move(killed, {4, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("killed"); });
    TweenSystem::Rotate(killed, {0, 90, 0}, 1.0f).OnComplete([&] { calls.push_back("killed turn"); });
    TweenSystem::Move(doomed, {4, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("doomed"); });
    TweenSystem::Move(other, {4, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("other"); });
    Step(FramesOf(0.5f), kDt);
    const Vector3 stoppedAt = killed.position();
    // Both the move and the turn of this target count; tweens of the others go on.
    EXPECT_EQ(TweenSystem::KillTweens(killed), 2);
    Destroy(doomed.gameObject());
    Step(FramesOf(1.0f), kDt);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
    ExpectNear(killed.position(), stoppedAt, "a killed tween leaves the pose where it was");
    EXPECT_FALSE(TweenSystem::IsTweening(killed));
    EXPECT_EQ(engine().System<TweenSystem>().activeCount(), 0);
    EXPECT_FALSE(LoggedError("Doomed"));
}

TEST_F(Tweens, KillingWithCompletionLandsAndCallsBackAtOnceInStartOrder) {
    Transform& t = Make("T");
    std::vector<std::string> calls;
    TweenSystem::Move(t, {4, 0, 0}, 1.0f).OnComplete([&] {
        calls.push_back("move");
        // A tween started by a callback is not ended by the same kill.
        TweenSystem::Move(t, {0, 0, 0}, 1.0f).OnComplete([&] { calls.push_back("back"); });
    });
    TweenSystem::Scale(t, {2, 2, 2}, 1.0f).OnComplete([&] { calls.push_back("scale"); });
    Step(3, kDt);
    // Only three frames have passed, so landing comes from the kill and not from the duration. The
    // count of 2 leaves out the tween the move callback starts.
    EXPECT_EQ(TweenSystem::KillTweens(t, true), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "scale"}));
    // The new tween has not been advanced yet, so it has not moved the transform off the landing
    // point.
    ExpectNear(t.position(), {4, 0, 0}, "landed");
    ExpectNear(t.localScale(), {2, 2, 2}, "landed");
    EXPECT_TRUE(TweenSystem::IsTweening(t));
    Step(FramesOf(1.0f), kDt);
    EXPECT_EQ(calls.back(), "back");
}

TEST_F(Tweens, OneHandleKillsOnlyItsOwnTween) {
    Transform& t = Make("T");
    int moved = 0, turned = 0;
    Tween move = TweenSystem::Move(t, {4, 0, 0}, 0.5f).OnComplete([&] { ++moved; });
    TweenSystem::Rotate(t, {0, 90, 0}, 0.5f).OnComplete([&] { ++turned; });
    Step(2, kDt);
    EXPECT_TRUE(move.isActive());
    move.Kill();
    EXPECT_FALSE(move.isActive());
    move.Kill(true);  // an ended tween's handle does nothing
    // Makes 34 frames in total, enough for the turn's 32 to complete undisturbed.
    Step(FramesOf(0.5f), kDt);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(turned, 1);
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3f);
}

TEST_F(Tweens, ChainedLegsStartWhereTheLastOneEndedAndAddUp) {
    Transform& t = Make("Baby");
    std::vector<std::uint64_t> legEnds;
    TweenSystem::Move(t, {1, 0, 0}, 0.5f).OnComplete([&] {
        legEnds.push_back(Time::frameCount());
        TweenSystem::Move(t, {1, 0, 1}, 0.25f).OnComplete([&] { legEnds.push_back(Time::frameCount()); });
    });
    Step(FramesOf(0.75f), kDt);
    // The second leg starts in frame 32 but first advances in frame 33, so its 16 frames end at
    // 48.
    EXPECT_EQ(legEnds, (std::vector<std::uint64_t>{32, 48}));
    ExpectNear(t.position(), {1, 0, 1}, "second leg's end");
}

TEST_F(Tweens, ReadTheirStartPoseWhenFirstAdvanced) {
    // The pick-up pattern: the tween is asked for, then the item is re-parented keeping its world pose, in
    // the same frame. The glide must start from the new local pose, not jump.
    Transform& hand = Make("Hand");
    hand.SetPosition({0, 1, 0});
    Transform& item = Make("Item");
    item.SetPosition({3, 1, 0});
    TweenSystem::Move(item, {0, 0, 0}, 1.0f, TweenSpace::Local).SetEase(Ease::Linear);
    // Keeping world (3, 1, 0) under the hand at (0, 1, 0) makes the local pose (3, 0, 0), so
    // halfway is 1.5. A start read at the call would have been (3, 1, 0) and left y at 0.5.
    item.SetParent(&hand, true);
    Step(FramesOf(0.5f), kDt);
    ExpectNear(item.localPosition(), {1.5f, 0, 0}, "halfway from the re-parented pose");
}

TEST_F(Tweens, CallbacksOfADestroyedOwnerAreSkippedAndFaultsAreContained) {
    Transform& t = Make("Door");
    auto& owner = GameObject::Create("Owner").AddComponent<Owner>();
    int ownerCalls = 0, laterCalls = 0;
    // The callback is tied to owner, not to the door, so destroying the owner silences it although
    // the door lives on.
    TweenSystem::Move(t, {1, 0, 0}, 0.25f).OnComplete(owner, [&] { ++ownerCalls; });
    TweenSystem::Move(t, {1, 0, 0}, 0.25f).OnComplete([] { throw std::runtime_error("broken handler"); });
    // Started after the throwing one and due in the same frame, so its call shows that the
    // exception did not stop the others.
    TweenSystem::Scale(t, {2, 2, 2}, 0.25f).OnComplete([&] { ++laterCalls; });
    Destroy(owner.gameObject());
    Step(FramesOf(0.25f), kDt);
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(laterCalls, 1) << "a throwing callback ends only itself";
    // The log names both the tween's target and the exception's text.
    EXPECT_TRUE(LoggedError("Door"));
    EXPECT_TRUE(LoggedError("broken handler"));
}

/*
 * Plays timelines on a director frame by frame and checks which signals fire, in which frame and
 * in what order, along with the state and stop events the director reports. Signals are bound by
 * method name to a Recorder, which writes each call with its frame number into the journal the
 * fixture owns. Step is what moves time on, so Play alone fires nothing until the next frame.
 * Frame numbers in the journal are absolute; tests that write them out literally rely on the count
 * starting at 0 for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/presentation/TimelineSystem.h"
#include "tests/presentation/Recorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using presentation_tests::Journal;
using presentation_tests::Recorder;

namespace {

class Timelines : public testing_support::EngineTest {
protected:
    // The recorder gets the journal's address and the director goes back into the recorder,
    // because Halt stops the play from inside a signal.
    Timelines()
        : recorder_(GameObject::Create("Manager").AddComponent<Recorder>(&journal_)),
          director_(GameObject::Create("CutScene").AddComponent<PlayableDirector>()) {
        recorder_.director = Ref<PlayableDirector>(director_);
    }

    // One second: A at 0, B and C together at 0.5 (added C's way round to check the order kept), D at 0.75
    // and the end signal exactly at the duration.
    TimelineAsset FiveSignals() {
        TimelineAsset asset("CutSceneOne", 1.0);
        // End is listed first and must still fire last, so the asset has to order by time; B is
        // listed before C at the same time, so ties must keep the order of adding.
        for (auto [time, method] : {std::pair{1.0, "End"}, {0.0, "A"}, {0.5, "B"}, {0.75, "D"}, {0.5, "C"}})
            EXPECT_TRUE(asset.AddSignal(time, recorder_, method).ok());
        return asset;
    }

    Journal journal_;
    Recorder& recorder_;
    PlayableDirector& director_;
};

}  // namespace

TEST_F(Timelines, FireEachMarkerOnceInOrderIncludingSeveralInOneFrameAndTheEnd) {
    struct Case {
        float dt;
        Journal expected;
    };
    // A marker fires in the frame whose step reaches or passes its time. With 0.6 s steps, frame 1
    // reaches 0.6 and fires A, B and C, and frame 2 reaches 1.2 and fires D and End.
    const Case cases[] = {
        {0.25f, {"A@1", "B@2", "C@2", "D@3", "End@4"}},
        {0.6f, {"A@1", "B@1", "C@1", "D@2", "End@2"}},
        {2.0f, {"A@1", "B@1", "C@1", "D@1", "End@1"}},
        // 60 frames of a float 1/60 s overshoot the second: the end still fires, in frame 60.
        {1.0f / 60, {"A@1", "B@30", "C@30", "D@45", "End@60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        journal_.clear();
        const auto startFrame = Time::frameCount();
        int stops = 0;
        director_.OnStopped([&](PlayableDirector& d) {
            ++stops;
            EXPECT_EQ(&d, &director_);
        });
        director_.Play(FiveSignals());
        // Eighty frames outlast the slowest case, which needs 60, so a marker firing twice would
        // show up as well.
        Step(80, c.dt);
        Journal relative;
        // The frame count runs on from case to case, so absolute frames become frames since Play:
        // with a start at 80, "D@82" turns into "D@2".
        for (const auto& entry : journal_) {
            const auto at = entry.find('@');
            relative.push_back(entry.substr(0, at + 1) +
                               std::to_string(std::stoull(entry.substr(at + 1)) - startFrame));
        }
        EXPECT_EQ(relative, c.expected);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(director_.state(), PlayState::Stopped);
        EXPECT_DOUBLE_EQ(director_.time(), 0.0);
    }
}

TEST_F(Timelines, HoldKeepsPlayingAtTheEndUntilStopped) {
    director_.playableAsset = FiveSignals();
    director_.extrapolationMode = DirectorWrapMode::Hold;
    int stops = 0;
    director_.OnStopped([&](PlayableDirector&) { ++stops; });
    director_.Play();
    // Five seconds of stepping against a one-second asset: time stays pinned at 1.0, and only the
    // Stop below raises the stopped event.
    Step(20, 0.25f);
    EXPECT_EQ(journal_.size(), 5u) << "each marker once, also while holding";
    EXPECT_EQ(director_.state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director_.time(), 1.0);
    EXPECT_EQ(stops, 0);
    director_.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director_.state(), PlayState::Stopped);
}

TEST_F(Timelines, ActivationTrackShowsItsObjectInsideItsClipAndLeavesThePostPlaybackState) {
    struct Case {
        PostPlayback after;
        bool activeAfterwards;
    };
    // The clip runs past the one-second duration, so the object is shown when the play ends; it starts
    // hidden.
    for (const Case c : {Case{PostPlayback::LeaveAsIs, true}, Case{PostPlayback::Revert, false},
                         Case{PostPlayback::Active, true}, Case{PostPlayback::Inactive, false}}) {
        SCOPED_TRACE(static_cast<int>(c.after));
        auto& panel = GameObject::Create("BlackPanel");
        panel.SetActive(false);
        auto& guest = GameObject::Create("Guest");
        TimelineAsset asset("Show", 1.0);
        asset.AddActivation(panel, 0.5, 2.0, c.after);
        // Clips are given as start and end, and the end is outside the clip: the guest's 0 to 0.25
        // is already over at 0.25 s, and its 0.75 to 1.0 leaves it hidden when the play ends.
        asset.AddActivation(guest, 0.0, 0.25);
        asset.AddActivation(guest, 0.75, 1.0);
        director_.Play(asset);
        std::vector<std::pair<bool, bool>> seen;
        for (int frame = 0; frame < 4; ++frame) {
            Step(1, 0.25f);
            seen.emplace_back(panel.activeSelf(), guest.activeSelf());
        }
        const std::vector<std::pair<bool, bool>> expected = {{false, false}, {true, false}, {true, true}};
        // The fourth frame ends the play and applies c.after, so its row differs between cases and
        // is left out.
        EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 3), expected) << "at 0.25, 0.5 and 0.75 s";
        EXPECT_EQ(director_.state(), PlayState::Stopped);
        EXPECT_EQ(panel.activeSelf(), c.activeAfterwards);
        EXPECT_FALSE(guest.activeSelf()) << "left as the end (outside its clips) showed it";
        // Destruction completes at the end of a frame, so the step clears these objects before the
        // next case creates others with the same names.
        Destroy(panel);
        Destroy(guest);
        Step();
    }
}

TEST_F(Timelines, APausedOrFrozenTimelineHolds) {
    director_.Play(FiveSignals());
    Step(1, 0.25f);
    director_.Pause();
    Step(10, 0.25f);
    EXPECT_EQ(director_.state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(director_.time(), 0.25);
    EXPECT_EQ(journal_, Journal{"A@1"});

    director_.Play();  // resumes a paused play rather than starting again
    Time::timeScale = 0;
    Step(10, 0.25f);
    EXPECT_DOUBLE_EQ(director_.time(), 0.25);
    Time::timeScale = 1;
    Step(1, 0.25f);
    // Frames keep counting while the timeline stands still: 1 played, 10 paused and 10 at zero
    // time scale make 21, so the markers at 0.5 fire in frame 22.
    EXPECT_EQ(journal_, (Journal{"A@1", "B@22", "C@22"}));

    director_.gameObject().SetActive(false);
    Step(5, 0.25f);
    EXPECT_DOUBLE_EQ(director_.time(), 0.5) << "an inactive director stands still";
    director_.gameObject().SetActive(true);
    // Five inactive frames bring the count to 27; the two after it reach 0.75 and 1.0.
    Step(2, 0.25f);
    EXPECT_EQ(journal_.back(), "End@29");
}

TEST_F(Timelines, AHandlerThatStopsThePlayDropsTheMarkersStillDue) {
    TimelineAsset asset("Interrupted", 1.0);
    ASSERT_TRUE(asset.AddSignal(0.5, recorder_, "A").ok());
    // All three share one time, so the stop happens between two markers of the same frame: A is
    // already out, B is still waiting and must be dropped along with End.
    ASSERT_TRUE(asset.AddSignal(0.5, recorder_, "Halt").ok());
    ASSERT_TRUE(asset.AddSignal(0.5, recorder_, "B").ok());
    ASSERT_TRUE(asset.AddSignal(1.0, recorder_, "End").ok());
    int stops = 0;
    director_.OnStopped(recorder_, [&](PlayableDirector&) { ++stops; });
    director_.Play(asset);
    Step(8, 0.25f);
    EXPECT_EQ(journal_, (Journal{"A@2", "Halt@2"}));
    EXPECT_EQ(stops, 1);
    director_.Play();
    Step(8, 0.25f);
    EXPECT_EQ(journal_.size(), 4u) << "a new play fires its markers again";
}

TEST_F(Timelines, ADestroyedDirectorEndsSilentlyAndAnEmptyAssetEndsAtOnce) {
    int stops = 0;
    director_.OnStopped([&](PlayableDirector&) { ++stops; });
    director_.Play(FiveSignals());
    Step(1, 0.25f);
    Destroy(director_.gameObject());
    Step(8, 0.25f);
    EXPECT_EQ(journal_, (Journal{"A@1", "B@2", "C@2"}))
        << "it plays on until the end of the frame of Destroy";
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(engine().System<TimelineSystem>().playingDirectorCount(), 0);

    auto& other = GameObject::Create("Other").AddComponent<PlayableDirector>();
    other.Play();
    EXPECT_EQ(other.state(), PlayState::Playing);
    Step(1, 0.25f);
    EXPECT_EQ(other.state(), PlayState::Stopped);
}

TEST_F(Timelines, UnknownSignalNamesFailTheSceneBuildListingEachOfThem) {
    engine().RegisterScene(4, "Chapter", [](Scene& scene) {
        // No journal is needed, since the load fails and no signal gets to call a method.
        auto& manager = GameObject::Create("Manager").AddComponent<Recorder>(nullptr);
        auto& director = GameObject::Create("CutScene").AddComponent<PlayableDirector>();
        director.playableAsset = TimelineAsset("CutSceneTwo", 3.0);
        // The overload taking the scene leaves its failures to the scene build, so the builder
        // goes on and one load error can name both bad signals.
        director.playableAsset.AddSignal(1.0, scene, manager, "HandleCutSceneTwoEndEvent");
        director.playableAsset.AddSignal(2.0, scene, manager, "A");
        director.playableAsset.AddSignal(3.0, scene, manager, "SpawnTheDeadDog");
    });
    auto loaded = engine().LoadSceneNow(4);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find("HandleCutSceneTwoEndEvent"), std::string::npos);
    EXPECT_NE(loaded.error().find("SpawnTheDeadDog"), std::string::npos);
}

TEST_F(Timelines, SignalsCarryTheirArgumentToTheirMethods) {
    TimelineAsset asset("CutSceneOne", 1.0);
    // Added out of time order, with Lap ahead of Flag at 1.0, so the journal shows both the
    // sorting and the kept tie.
    ASSERT_TRUE(asset.AddSignal(1.0, recorder_, "Lap", 7).ok());
    ASSERT_TRUE(asset.AddSignal(0.0, recorder_, "Weigh", 0.5f).ok());
    ASSERT_TRUE(asset.AddSignal(0.5, recorder_, "Say", "Lights out").ok());
    ASSERT_TRUE(asset.AddSignal(1.0, recorder_, "Flag", true).ok());
    director_.Play(asset);
    Step(6, 0.25f);
    EXPECT_EQ(journal_, (Journal{"Weigh(0.5)@1", "Say(Lights out)@2", "Lap(7)@4", "Flag(true)@4"}));
}

TEST_F(Timelines, SignalsWithAnArgumentTheirMethodDoesNotTakeFailTheSceneBuild) {
    engine().RegisterScene(4, "Chapter", [](Scene& scene) {
        auto& manager = GameObject::Create("Manager").AddComponent<Recorder>(nullptr);
        auto& director = GameObject::Create("CutScene").AddComponent<PlayableDirector>();
        director.playableAsset = TimelineAsset("CutSceneTwo", 3.0);
        director.playableAsset.AddSignal(1.0, scene, manager, "Weigh", "heavy");
        director.playableAsset.AddSignal(2.0, scene, manager, "Weigh", 0.5f);
        director.playableAsset.AddSignal(3.0, scene, manager, "Flag");
    });
    auto loaded = engine().LoadSceneNow(4);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(
        loaded.error().find("'Weigh' on Recorder of 'Manager' takes a float, the binding gives a string"),
        std::string::npos);
    EXPECT_NE(
        loaded.error().find("'Flag' on Recorder of 'Manager' takes a bool, the binding gives no argument"),
        std::string::npos);
}

TEST_F(Timelines, PlayOnAwakeStartsInTheFirstFrameAndSignalsBeyondTheDurationAreReported) {
    engine().RegisterScene(2, "Tutorial", [this](Scene& scene) {
        // The fixture's objects go with the scene they were made in; this one belongs to the tutorial.
        auto& manager = GameObject::Create("TutoSceneManager").AddComponent<Recorder>(&journal_);
        auto& director = GameObject::Create("Intro").AddComponent<PlayableDirector>();
        director.playOnAwake = true;
        director.playableAsset = TimelineAsset("Intro", 0.5);
        director.playableAsset.AddSignal(0.0, scene, manager, "A");
        director.playableAsset.AddSignal(0.75, scene, manager, "B");
    });
    ASSERT_TRUE(engine().LoadSceneNow(2).ok());
    // Four frames reach 1.0 s, past B's 0.75, but the asset ends at 0.5, so B has no frame to fire
    // in. Loading does not advance the frame count, hence A in frame 1.
    Step(4, 0.25f);
    EXPECT_EQ(journal_, Journal{"A@1"});
    EXPECT_TRUE(engine::Log::Contains("never fires"));
}

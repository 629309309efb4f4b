/*
 * Checks an Animator that holds typed parameters, keeps a bounded history of what was set or
 * played, and fires clip events as time is stepped forward. The fixture puts the animator and a
 * Recorder on one object; events call the recorder's methods by name, and it notes each call with
 * its step number in a journal the tests compare. A clip is added before events are bound to it,
 * and its events fire once Play is followed by steps. A refused binding comes back as a failed
 * result, or fails the scene's load when bound through a Scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "tests/presentation/Recorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using presentation_tests::Journal;
using presentation_tests::Recorder;

namespace {

class Animators : public testing_support::EngineTest {
protected:
    Animators()
        : object_(GameObject::Create("Baby")),
          animator_(object_.AddComponent<Animator>()),
          recorder_(object_.AddComponent<Recorder>(&journal_)) {}

    // Flattens the history to "name=value" strings, oldest first, so one comparison covers names,
    // values and order.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        for (const auto& c : animator_.changes()) out.push_back(c.name + "=" + c.value);
        return out;
    }

    // Members initialise in this order, not the constructor's: object_ must stay first, because
    // both AddComponent calls go through it.
    GameObject& object_;
    Animator& animator_;
    Journal journal_;
    Recorder& recorder_;
};

}  // namespace

TEST_F(Animators, KeepTypedParametersAndRecordEverySetInOrder) {
    // Setting false on a parameter that already reads false is still recorded: the history holds
    // sets, not differences.
    for (const char* pose : {"SitOnTable", "LayOnChangeDesk", "StayOnGround"}) animator_.SetBool(pose, false);
    animator_.SetBool("StayOnGround", true);
    animator_.SetInteger("Step", 3);
    animator_.SetFloat("Speed", 0.5f);
    animator_.SetTrigger("Open");
    animator_.Play("Idle");
    EXPECT_EQ(Changes(), (std::vector<std::string>{"SitOnTable=false", "LayOnChangeDesk=false",
                                                   "StayOnGround=false", "StayOnGround=true", "Step=3",
                                                   "Speed=0.5", "Open=set", "Idle=play"}));
    EXPECT_TRUE(animator_.GetBool("StayOnGround"));
    EXPECT_FALSE(animator_.GetBool("SitOnTable"));
    EXPECT_FALSE(animator_.GetBool("NeverSet")) << "a parameter never set reads as its default";
    EXPECT_EQ(animator_.GetInteger("Step"), 3);
    EXPECT_FLOAT_EQ(animator_.GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(animator_.GetTrigger("Open")) << "nothing consumes a trigger here";
    animator_.ResetTrigger("Open");
    EXPECT_FALSE(animator_.GetTrigger("Open"));
    EXPECT_EQ(animator_.currentState(), "Idle");

    // Emptied so that the check below proves the refused set left no entry.
    animator_.ClearChanges();
    animator_.SetInteger("StayOnGround", 1);
    EXPECT_TRUE(animator_.GetBool("StayOnGround")) << "a set of another type is refused";
    EXPECT_TRUE(animator_.changes().empty());
    EXPECT_TRUE(Log::Contains("'StayOnGround' is a bool"));
}

TEST_F(Animators, KeepOnlyTheLatestChanges) {
    // The last i is 999, which is odd, so the newest value is "false".
    for (int i = 0; i < 1000; ++i) animator_.SetBool("Run_Forward_RM", i % 2 == 0);
    ASSERT_EQ(animator_.changes().size(), Animator::kChangeHistory);
    EXPECT_EQ(animator_.changes().back().value, "false");

    // Once the history is full, each change takes the oldest one's place: read back oldest first, in order,
    // whatever names came before.
    for (int i = 0; i < 1000; ++i) animator_.SetInteger(i % 3 == 0 ? "Idle_Crouch_Loop_Count" : "Step", i);
    const auto changes = animator_.changes();
    ASSERT_EQ(changes.size(), Animator::kChangeHistory);
    for (std::size_t k = 0; k < changes.size(); ++k) {
        // The history holds the last kChangeHistory sets: k = 0 is set 1000 - kChangeHistory, and
        // the last k is set 999, a multiple of 3 and so under the long name.
        const int i = 1000 - static_cast<int>(Animator::kChangeHistory) + static_cast<int>(k);
        EXPECT_EQ(changes[k].name, i % 3 == 0 ? "Idle_Crouch_Loop_Count" : "Step") << k;
        EXPECT_EQ(changes[k].value, std::to_string(i)) << k;
    }
}

TEST_F(Animators, PlayAClipWhoseEventsCallTheirMethodsOncePerPass) {
    animator_.AddClip("Swing", 1.0f);
    // Bound out of time order on purpose: they fire by their time in the clip. An event exactly at
    // the clip's length is accepted too.
    ASSERT_TRUE(animator_.AddEvent("Swing", 0.5f, recorder_, "B").ok());
    ASSERT_TRUE(animator_.AddEvent("Swing", 0.0f, recorder_, "A").ok());
    ASSERT_TRUE(animator_.AddEvent("Swing", 1.0f, recorder_, "End").ok());
    animator_.AddClip("Ring", 0.5f, true);
    ASSERT_TRUE(animator_.AddEvent("Ring", 0.25f, recorder_, "C").ok());

    animator_.Play("Swing");
    // Steps end at 0.25, 0.5, 0.75 and 1.0, so A at 0 fires in step 1, B in step 2 and End in step
    // 4. The two extra steps show that nothing repeats.
    Step(6, 0.25f);
    EXPECT_EQ(journal_, (Journal{"A@1", "B@2", "End@4"}));
    EXPECT_FALSE(animator_.isPlayingClip());
    EXPECT_EQ(animator_.currentState(), "Swing");

    journal_.clear();
    animator_.Play("Ring");
    // The count runs on from the six steps above: step 7 reaches 0.25, step 8 ends the lap at 0.5,
    // and step 9 reaches 0.25 again.
    Step(4, 0.25f);
    EXPECT_EQ(journal_, (Journal{"C@7", "C@9"})) << "a looping clip fires again each lap";
    animator_.SetEnabled(false);
    Step(4, 0.25f);
    EXPECT_EQ(journal_.size(), 2u) << "a disabled animator stands still";
    animator_.SetEnabled(true);
    animator_.Play("NoClip");
    Step(4, 0.25f);
    EXPECT_EQ(journal_.size(), 2u) << "a state without a clip ends the clip";
}

TEST_F(Animators, EventsCarryTheirArgumentAndOneOfTheWrongTypeIsRefused) {
    animator_.AddClip("Explode", 1.0f);
    ASSERT_TRUE(animator_.AddEvent("Explode", 0.5f, recorder_, "Flag", false).ok());
    ASSERT_TRUE(animator_.AddEvent("Explode", 0.0f, recorder_, "Say", "Run").ok());
    ASSERT_TRUE(animator_.AddEvent("Explode", 1.0f, recorder_, "Lap", 2).ok());
    // A float is not narrowed to the int that Lap takes. The refused event is not kept either, or
    // the journal below would show a second Lap at step 2.
    auto wrong = animator_.AddEvent("Explode", 0.5f, recorder_, "Lap", 2.5f);
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(
        wrong.error(),
        "animator of 'Baby': method 'Lap' on Recorder of 'Baby' takes an int, the binding gives a float");

    animator_.Play("Explode");
    Step(6, 0.25f);
    EXPECT_EQ(journal_, (Journal{"Say(Run)@1", "Flag(false)@2", "Lap(2)@4"}));

    engine().RegisterScene(3, "Chapter", [](Scene& scene) {
        auto& o = GameObject::Create("Monster");
        auto& animator = o.AddComponent<Animator>();
        auto& target = o.AddComponent<Recorder>(nullptr);
        animator.AddClip("Explode", 2.0f);
        // The result is not looked at here: a binding made through the scene reports its failure
        // in LoadSceneNow's error. A bool is not converted to a float.
        animator.AddEvent("Explode", 1.0f, scene, target, "Weigh", true);
    });
    auto loaded = engine().LoadSceneNow(3);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find("'Weigh' on Recorder of 'Monster' takes a float, the binding gives a bool"),
              std::string::npos);
}

TEST_F(Animators, RefuseEventsOutsideTheirClipAndFailTheBuildOnUnknownNames) {
    animator_.AddClip("Swing", 1.0f);
    // Each line breaks one rule: a time past the clip's 1.0 length, a clip never added, a method
    // the recorder does not have.
    EXPECT_FALSE(animator_.AddEvent("Swing", 1.5f, recorder_, "A").ok());
    EXPECT_FALSE(animator_.AddEvent("Missing", 0.5f, recorder_, "A").ok());
    EXPECT_FALSE(animator_.AddEvent("Swing", 0.5f, recorder_, "Nope").ok());

    engine().RegisterScene(3, "Chapter", [](Scene& scene) {
        auto& o = GameObject::Create("Monster");
        auto& animator = o.AddComponent<Animator>();
        auto& target = o.AddComponent<Recorder>(nullptr);
        animator.AddClip("Explode", 2.0f);
        // The clip exists and 1.0 lies within its 2.0 length, so the method's name alone fails the
        // load.
        animator.AddEvent("Explode", 1.0f, scene, target, "SwitchHorrorMode");
    });
    auto loaded = engine().LoadSceneNow(3);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find("SwitchHorrorMode"), std::string::npos);
}

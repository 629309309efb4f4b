/*
 * Drives the invisible volumes and script spots that move the chapters along, and compares the
 * reports they send. A test picks a chapter and step with RunChapter, then either passes an object
 * through a volume or calls a spot's trigger function directly. What happens depends on the
 * chapter, the step and the trigger's own index together, hence the two tables of cases. The dog
 * volume changes the dog's state instead of reporting, and the debug overlay is tested on its own
 * at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/chapters/DebugTextEvents.h"
#include "game/chapters/SpecialBoxTriggers.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/creatures/DogControler.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::DogState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerVolumes : public HouseTest {
protected:
    // Returns a started volume: until the frame has run, boxCollider is not set, and the tests
    // read it.
    game::SpecialBoxTriggers& Box(int index) {
        auto& box = Volume("BoxTrigger", {0, 1, 0}).AddComponent<game::SpecialBoxTriggers>();
        box.index = index;
        Frames(1);  // it takes its collider when it starts
        return box;
    }
};

struct VolumeCase {
    int chapter;
    int index;
    int step;
    Reports sent;  // on each of two passes
    bool staysOn;  // the volume's collider after the passes
};

// GoogleTest finds this by its name and argument type and uses it to describe a failing case in
// words instead of raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* os) {
    *os << "chapter " << c.chapter << ", volume " << c.index << ", step " << c.step;
}

// WithParamInterface adds only the parameter, because the fixture already brings GoogleTest's own
// Test base.
class EveryVolume : public TriggerVolumes, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(EveryVolume, SendsItsPairOnEveryPassWhereItsChapterAndStepSaySo) {
    const VolumeCase& c = GetParam();
    RunChapter(c.chapter, c.step);
    auto& box = Box(c.index);
    PassThrough(box.gameObject());
    EXPECT_EQ(reports, c.sent);
    reports.clear();
    PassThrough(box.gameObject());
    // A volume that turns its collider off is silent on the second pass. Chapter one's volume 1 at
    // step 19 sends {1, 11, 0, 19} once and goes off; at step 18 it sends nothing and stays on for
    // later.
    EXPECT_EQ(reports, c.staysOn ? c.sent : Reports{}) << "second pass";
    EXPECT_EQ(box.boxCollider->enabled(), c.staysOn);
}

INSTANTIATE_TEST_SUITE_P(
    HouseVolumes, EveryVolume,
    ::testing::Values(VolumeCase{3, 1, 1, {{3, 0, 0, 1}}, true}, VolumeCase{3, 2, 4, {{3, 6, 1, 4}}, true},
                      VolumeCase{3, 3, 1, {}, true}, VolumeCase{2, 1, 8, {{2, 4, 0, 8}}, true},
                      VolumeCase{2, 2, 9, {{2, 5, 0, 9}}, true}, VolumeCase{2, 3, 11, {{2, 5, 2, 11}}, true},
                      VolumeCase{2, 4, 1, {}, true}, VolumeCase{1, 1, 19, {{1, 11, 0, 19}}, false},
                      VolumeCase{1, 1, 18, {}, true}, VolumeCase{1, 3, 16, {{1, 9, 0, 16}}, true},
                      VolumeCase{1, 3, 15, {}, true}, VolumeCase{1, 4, 1, {}, true},
                      VolumeCase{0, 1, 1, {}, true}, VolumeCase{0, 2, 1, {}, true}),
    [](const ::testing::TestParamInfo<VolumeCase>& p) {
        // Test names must be unique and hold only letters, digits and underscores. The step is
        // needed in them: chapter one's volume 1 appears at both 19 and 18.
        const VolumeCase& c = p.param;
        return "Chapter" + std::to_string(c.chapter) + "Volume" + std::to_string(c.index) + "AtStep" +
               std::to_string(c.step);
    });

TEST_F(TriggerVolumes, OnlyAnObjectNamedPlayerSetsAVolumeOff) {
    RunChapter(2);
    auto& box = Box(1);
    auto& stranger = GameObject::Create("Neighbour");
    // The stranger has the player's tag and a character controller, so the object's name is all
    // that is left to turn it away.
    stranger.tag = "Player";
    stranger.AddComponent<engine::CharacterController>();
    PassThrough(box.gameObject(), stranger);
    EXPECT_THAT(reports, IsEmpty());
    PassThrough(box.gameObject());
    // The last number follows the chapter's current step: 1 here, where the table ran the same
    // volume at step 8.
    EXPECT_THAT(reports, ElementsAre(Report{2, 4, 0, 1}));
}

TEST_F(TriggerVolumes, ChapterOnesDogVolumeSendsTheDogPatrollingThenChasingInTurn) {
    RunChapter(1);
    auto& dog = GameObject::Create("Dog").AddComponent<game::DogControler>();
    one->dogController = dog;  // the volume reaches the dog through chapter one's manager
    auto& box = Box(2);
    std::vector<DogState> states;
    // Each pass gives the dog one order and flips the next one: patrol, chase, patrol.
    for (int pass = 0; pass < 3; ++pass) {
        PassThrough(box.gameObject());
        states.push_back(dog.currentDogState);
    }
    EXPECT_THAT(states, ElementsAre(DogState::patroling, DogState::chasingPlayer, DogState::patroling));
    // False means the next order would be to chase, as the third pass has just sent the dog
    // patrolling.
    EXPECT_FALSE(box.nextDogStatePatrol);
    EXPECT_THAT(reports, IsEmpty());

    // Outside chapter one the same volume leaves the dog alone.
    RunChapter(2);
    PassThrough(box.gameObject());
    // Had the volume acted, its turn was to set chasingPlayer, so an unchanged state proves that
    // the pass was ignored.
    EXPECT_EQ(dog.currentDogState, DogState::patroling);
}

struct SpotCase {
    const char* what;
    int chapter;
    int step;
    int triggerIndex;
    Reports sent;
    bool retired;         // alreadyTriggered, and the spot off the interactable layer where it says
    bool layerChanges;    // the spot moves to layer 0
    bool partnerRetired;  // so does its partner
};

TEST_F(TriggerVolumes, EachScriptSpotRunsItsChapterStepAndRetiresOnlyWhenItCounts) {
    // Chapter one looks at the step alone: at 15, spots 3 and 1 both retire. Chapter two looks at
    // the index too: spot 2 works at step 1 and retires its partner, while spot 3 reports at each
    // step tried but retires only at 6, keeping its layer.
    const SpotCase cases[] = {
        {"chapter one's door at its step, any spot", 1, 15, 3, {}, true, true, false},
        {"chapter one's locks at the step", 1, 15, 1, {}, true, true, false},
        {"chapter one, another step", 1, 14, 1, {}, false, false, false},
        {"chapter two's window at step 1", 2, 1, 2, {{2, 0, 0, 1}}, true, true, true},
        {"chapter two's window later", 2, 2, 2, {}, false, false, false},
        {"chapter two's steak at its step", 2, 6, 3, {{2, 2, 0, 6}}, true, false, false},
        {"chapter two's steak too early", 2, 5, 3, {{2, 2, 0, 5}}, false, false, false},
        {"chapter two's steak at step 1", 2, 1, 3, {{2, 2, 0, 1}}, false, false, false},
        {"chapter two's locks", 2, 1, 1, {}, false, false, false},
        {"the tutorial", 0, 15, 1, {}, false, false, false},
        {"chapter three", 3, 15, 2, {}, false, false, false},
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunChapter(c.chapter, c.step);
        reports.clear();
        auto& spot = GameObject::Create("Spot").AddComponent<game::SpecialScriptTrigger>();
        auto& partner = GameObject::Create("PartnerSpot");
        // Both start on layer 8, so a move to layer 0 shows on either one separately.
        spot.gameObject().layer = partner.layer = 8;
        spot.triggerIndex = c.triggerIndex;
        spot.otherScriptTrigger = partner;
        spot.TriggerDesiredFunction();
        EXPECT_EQ(reports, c.sent);
        EXPECT_EQ(spot.alreadyTriggered, c.retired);
        EXPECT_EQ(spot.gameObject().layer, c.layerChanges ? 0 : 8);
        EXPECT_EQ(partner.layer, c.partnerRetired ? 0 : 8);
        // Every case builds a fresh pair, so the old one is removed and a frame run before the
        // next.
        engine::Destroy(spot.gameObject());
        engine::Destroy(partner);
        Frames(1);
    }
}

TEST_F(TriggerVolumes, ASteakSpotUsedTooEarlyStaysUsableForItsStep) {
    RunChapter(2, 5);
    auto& spot = GameObject::Create("SteakSpot").AddComponent<game::SpecialScriptTrigger>();
    spot.triggerIndex = 3;
    spot.TriggerDesiredFunction();
    EXPECT_FALSE(spot.alreadyTriggered);
    // The step is moved by hand so that the very same spot gets its second try. Both tries are
    // reported, with steps 5 and 6, but only the second retires it.
    two->levelStepCount = 6;
    spot.TriggerDesiredFunction();
    EXPECT_TRUE(spot.alreadyTriggered);
    EXPECT_THAT(reports, ElementsAre(Report{2, 2, 0, 5}, Report{2, 2, 0, 6}));
}

TEST_F(TriggerVolumes, TheDebugOverlayWritesOnlyTheLineItHas) {
    auto& overlay = GameObject::Create("DebugText").AddComponent<game::DebugTextEvents>();
    auto& second = GameObject::Create("DebugText (1)").AddComponent<game::DebugTextEvents>();
    // The first overlay made holds the shared Instance, and a later one does not take it over.
    EXPECT_EQ(game::DebugTextEvents::Instance.get(), &overlay);
    EXPECT_NE(game::DebugTextEvents::Instance.get(), &second);
    for (const char* line : {"Line0", "Line1"})
        overlay.debugText.emplace_back(GameObject::Create(line).AddComponent<engine::Text>("-"));
    overlay.SetDebugTextContent(1, "dog: patroling");
    EXPECT_EQ(overlay.debugText[0]->text(), "-");
    EXPECT_EQ(overlay.debugText[1]->text(), "dog: patroling");
    // With two lines the valid indices are 0 and 1, so these are the nearest misses on each side;
    // neither may alter a line.
    for (int outside : {2, -1}) {
        overlay.SetDebugTextContent(outside, "nowhere");
        EXPECT_EQ(overlay.debugText[0]->text(), "-");
        EXPECT_EQ(overlay.debugText[1]->text(), "dog: patroling");
    }
    EXPECT_TRUE(engine::Log::Contains("has no line 2"));
}

}  // namespace
}  // namespace house_tests

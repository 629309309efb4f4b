// The baby's needs: feeding, the diaper change and the healing, with what each shows, plays and reports in
// each chapter, and what it does without a chapter manager or a player.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioToolkit.h"
#include "game/shared/ScenePlayer.h"
#include "tests/support/BabiesFixture.h"

using namespace engine;
using game::FaceExpression;

namespace game_babies_tests {
namespace {

// "Chapter1Step9", for the names of the table rows.
template <class Row>
std::string ChapterAndStep(const testing::TestParamInfo<Row>& info) {
    // Test names must be unique within a suite, so two rows of one table may not share both
    // chapter and step.
    return "Chapter" + std::to_string(info.param.chapter) + "Step" + std::to_string(info.param.step);
}

class BabyNeedsTest : public BabiesTest {
protected:
    // gtest builds the fixture anew for each test, so the sounds whose plays are counted are
    // registered every time.
    BabyNeedsTest() {
        AudioCatalogue::Register("PickingItem", 0.5f);
        AudioCatalogue::Register("BabyLaugh", 2);
        AudioCatalogue::Register("FartAfterEat", 1);
    }
    // The returned Ref turns false once its object is destroyed, which is how the tests see that
    // an item was consumed.
    Ref<GameObject> Item(const std::string& name) { return &GameObject::Create(name); }
};

// One meal: where the story stands, and what the baby is expected to report, show and play. A
// report reads chapter, group, stone, so {1, 5, 1} is chapter one's pair (5, 1).
struct Feeding {
    int chapter;
    int step;
    std::vector<Report> sent;
    bool farts;
    FaceExpression face;
    bool laughs;  // on the head, 1 s later
};

class FeedingTest : public BabyNeedsTest, public testing::WithParamInterface<Feeding> {};

// Hunger, the eating particles, the pick-up sound and the loss of the bottle are the same in every
// row; the report, fart, face and laugh depend on chapter and step.
TEST_P(FeedingTest, ConsumesTheBottleAndReactsByChapter) {
    const Feeding& row = GetParam();
    ChapterAt(row.chapter, row.step);
    baby->isHungry = true;
    Ref<GameObject> bottle = Item("MilkBottle");

    baby->FeedTheBabyWithMilk(bottle);
    EXPECT_FALSE(baby->isHungry);
    EXPECT_TRUE(baby->eatingFoodParticlesSystem->isPlaying());
    EXPECT_EQ(PlaysOf("PickingItem").size(), 1u);
    EXPECT_EQ(reports, row.sent);
    EXPECT_EQ(baby->isFarting, row.farts);
    EXPECT_EQ(baby->fartParticlesSystem->isPlaying(), row.farts);
    EXPECT_EQ(PlaysOf("FartAfterEat").size(), row.farts ? 1u : 0u);
    EXPECT_EQ(baby->currentFaceExpression, row.face);
    EXPECT_FALSE(baby->loopFaceAnimation);

    const std::vector<AudioLogEntry> laughs = PlaysOf("BabyLaugh");
    // Has to be an ASSERT: laughs[0] is read below and would be out of range if no laugh was
    // logged.
    ASSERT_EQ(laughs.size(), row.laughs ? 1u : 0u);
    if (row.laughs) {
        EXPECT_EQ(laughs[0].place, AudioPlace::Attached);
        EXPECT_EQ(laughs[0].object, "HeadRig");
        EXPECT_EQ(laughs[0].volume, 100);
        // The play is logged during the call with its delay, before anything is heard. The two
        // waits bracket the start: silent at 0.95 s, playing at 1.05 s.
        EXPECT_EQ(laughs[0].delay, 1);
        EXPECT_EQ(laughs[0].startTime, 0);
        Seconds(0.95);
        EXPECT_FALSE(AudioToolkit::IsPlaying("BabyLaugh"));
        Seconds(0.1);
        EXPECT_TRUE(AudioToolkit::IsPlaying("BabyLaugh"));
    }
    // The bottle is destroyed with the frame and not inside the call, so the Ref is tested only
    // after one more step.
    Frames(1);
    EXPECT_FALSE(bottle);
}

// Chapter one's steps 8 and 10 enclose step 9, the only one of the three that reacts, while the
// tutorial reacts the same at steps 1 and 3.
INSTANTIATE_TEST_SUITE_P(Chapters, FeedingTest,
                         testing::Values(Feeding{0, 1, {{0, 0, 1}}, false, FaceExpression::normalSmile, true},
                                         Feeding{0, 3, {{0, 0, 1}}, false, FaceExpression::normalSmile, true},
                                         Feeding{1, 9, {{1, 5, 1}}, true, FaceExpression::bigSmile, true},
                                         Feeding{1, 8, {}, false, FaceExpression::neutral, false},
                                         Feeding{1, 10, {}, false, FaceExpression::neutral, false},
                                         // Chapter two's own milestone makes the baby smile.
                                         Feeding{2, 12, {{2, 6, 0}}, false, FaceExpression::neutral, false},
                                         Feeding{2, 11, {}, false, FaceExpression::neutral, false},
                                         Feeding{3, 9, {}, false, FaceExpression::neutral, false}),
                         ChapterAndStep<Feeding>);

struct DiaperChange {
    int chapter;
    int step;
    std::vector<Report> sent;
    bool laughs;  // plainly, at once
};

class DiaperChangeTest : public BabyNeedsTest, public testing::WithParamInterface<DiaperChange> {};

// The baby is made to fart first, with ASSERTs, so that the cleared flag and the stopped particles
// below are real changes.
TEST_P(DiaperChangeTest, StopsTheFartConsumesTheDiaperAndReportsInChapterOne) {
    const DiaperChange& row = GetParam();
    ChapterAt(row.chapter, row.step);
    baby->MakeTheBabyFart(true);
    ASSERT_TRUE(baby->isFarting);
    ASSERT_TRUE(baby->fartParticlesSystem->isPlaying());
    Ref<GameObject> diaper = Item("Diaper");

    baby->ChangeTheBabyDiapers(diaper);
    EXPECT_FALSE(baby->isFarting);
    EXPECT_FALSE(baby->fartParticlesSystem->isPlaying());
    EXPECT_TRUE(baby->changingDiaperParticlesSystem->isPlaying());
    EXPECT_EQ(PlaysOf("PickingItem").size(), 1u);
    EXPECT_EQ(reports, row.sent);
    const std::vector<AudioLogEntry> laughs = PlaysOf("BabyLaugh");
    ASSERT_EQ(laughs.size(), row.laughs ? 1u : 0u);
    if (row.laughs) {
        // Unlike the laugh after a meal, this one is not attached to the head and has no delay.
        EXPECT_EQ(laughs[0].place, AudioPlace::Global);
        EXPECT_EQ(laughs[0].delay, 0);
    }
    Frames(1);
    EXPECT_FALSE(diaper);
}

// Chapter one appears at steps 3 and 20 with the same outcome: the baby reports the change
// whatever the step, and leaves it to the manager to take or drop it.
INSTANTIATE_TEST_SUITE_P(Chapters, DiaperChangeTest,
                         testing::Values(DiaperChange{0, 2, {}, false}, DiaperChange{1, 3, {{1, 5, 4}}, true},
                                         DiaperChange{1, 20, {{1, 5, 4}}, true},
                                         DiaperChange{2, 1, {}, false}, DiaperChange{3, 1, {}, false}),
                         ChapterAndStep<DiaperChange>);

// Joins the two needs: here the fart comes from the meal itself and not from a direct call, and
// the change then ends it. The reports must come in that order.
TEST_F(BabyNeedsTest, TheChapterOneMealAtStepNineMakesTheBabyNeedAChange) {
    ChapterAt(1, 9);
    baby->isHungry = true;
    baby->FeedTheBabyWithMilk(Item("MilkBottle"));
    ASSERT_TRUE(baby->isFarting);
    baby->ChangeTheBabyDiapers(Item("Diaper"));
    EXPECT_EQ(reports, (std::vector<Report>{{1, 5, 1}, {1, 5, 4}}));
    EXPECT_FALSE(baby->isFarting);
}

struct Healing {
    int chapter;
    int step;
    bool
        drops;  // every chapter but three; in chapter three the manager carries the healed baby off at step 9
};

class HealingTest : public BabyNeedsTest, public testing::WithParamInterface<Healing> {};

// The baby is held, in its horror look and with the looping horror face, so that each thing the
// healing ends is there to be ended.
TEST_P(HealingTest, EndsTheHorrorSmilesAndDropsTheBabyOutsideChapterThree) {
    const Healing& row = GetParam();
    ChapterAt(row.chapter, row.step);
    PickUpFully();
    baby->ControlHorrorMode(true);
    baby->ActivateAFaceExpression(FaceExpression::horror);

    baby->HealBabyWithMagicWand();
    EXPECT_TRUE(baby->babyHealingParticlesSystem->isPlaying());
    EXPECT_FALSE(baby->isInHorror);
    EXPECT_EQ(baby->currentFaceExpression, FaceExpression::normalSmile);
    EXPECT_FALSE(baby->loopFaceAnimation);
    // A drop shows in three ways that must agree: no parent, loose bodies, and no longer picked.
    // In chapter three all three stay as they were, so the baby remains in the hand.
    EXPECT_EQ(babyObject->transform().parent() == nullptr, row.drops);
    EXPECT_EQ(AllBodiesLoose(), row.drops);
    EXPECT_EQ(baby->IS_PICKED(), !row.drops);
    if (row.drops) {
        EXPECT_FALSE(hand->hand().handlingAnItem());
    }
    // Healing sends no report of its own in any of these chapters.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(LoggedError("empty reference"));
}

INSTANTIATE_TEST_SUITE_P(Chapters, HealingTest,
                         testing::Values(Healing{0, 1, true}, Healing{1, 9, true}, Healing{2, 9, true},
                                         Healing{3, 9, false}, Healing{3, 4, false}),
                         ChapterAndStep<Healing>);

// Absent managers: whatever the baby would report is dropped, and the rest of the reaction still happens
// where it does not depend on the manager's step.
TEST_F(BabyNeedsTest, WithoutChapterManagersNothingIsReportedAndNothingFails) {
    RemoveChapterManagers();
    // The four chapters run in one test without a reset, so the play counts at the end are totals
    // over all of them.
    for (int chapter = 0; chapter < 4; ++chapter) {
        SetChapter(chapter);
        baby->isHungry = true;
        baby->FeedTheBabyWithMilk(Item("MilkBottle"));
        baby->MakeTheBabyFart(true);
        baby->ChangeTheBabyDiapers(Item("Diaper"));
        baby->ControlHorrorMode(true);
        baby->HealBabyWithMagicWand();
        EXPECT_FALSE(baby->isHungry);
        EXPECT_FALSE(baby->isInHorror);
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(LoggedError("empty reference"));
    // The tutorial's smile and laugh need no manager; chapter one's meal needs its step, so it has none;
    // chapter one's diaper change laughs all the same.
    EXPECT_EQ(PlaysOf("BabyLaugh").size(), 2u);
    // The baby was made to fart in each of the four passes, yet this sound is absent: it belongs
    // to chapter one's meal and not to MakeTheBabyFart.
    EXPECT_EQ(PlaysOf("FartAfterEat").size(), 0u);
}

// The chapter's reaction depends on the player, so without one the meal and the change bring no
// report, no laugh and no new face, in place of an error.
TEST_F(BabyNeedsTest, WithoutAPlayerNoChapterReacts) {
    game::PlayerController::instance = nullptr;
    game::ScenePlayer::Clear();  // as the things below the player see it
    baby->isHungry = true;
    baby->FeedTheBabyWithMilk(Item("MilkBottle"));
    baby->MakeTheBabyFart(true);
    baby->ChangeTheBabyDiapers(Item("Diaper"));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(PlaysOf("BabyLaugh").empty());
    EXPECT_EQ(baby->currentFaceExpression, FaceExpression::neutral);
    EXPECT_FALSE(LoggedError("empty reference"));
}

// The flag and the particles switch together in both directions, which the diaper change relies on
// to end the need.
TEST_F(BabyNeedsTest, MakeTheBabyFartSwitchesTheNeedAndTheParticles) {
    baby->MakeTheBabyFart(true);
    EXPECT_TRUE(baby->isFarting);
    EXPECT_TRUE(baby->fartParticlesSystem->isPlaying());
    baby->MakeTheBabyFart(false);
    EXPECT_FALSE(baby->isFarting);
    EXPECT_FALSE(baby->fartParticlesSystem->isPlaying());
}

}  // namespace
}  // namespace game_babies_tests

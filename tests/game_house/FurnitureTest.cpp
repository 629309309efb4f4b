// The furniture's reports per chapter, the bear on the big bed, the baby bed's head-follower switch in
// chapter two, and the sofa: seating, the camera's field of view, the blocked player and the delayed report.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/audio/AudioCatalogue.h"
#include "engine/presentation/VirtualCamera.h"
#include "game/house/BabyBedManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/BigBedManaging.h"
#include "game/house/ChangingTableManaging.h"
#include "game/house/SofaManaging.h"
#include "game/shared/HandGlide.h"
#include "game/shared/ScenePlayer.h"
#include "tests/support/BabiesFixture.h"

using namespace engine;

namespace game_babies_tests {
namespace {

// Adds a sofa and the player's camera to the babies' scene. The pointers own nothing: they refer
// to objects that belong to the scene or the rig, and stay valid only while those live.
class FurnitureTest : public BabiesTest {
protected:
    FurnitureTest() {
        AudioCatalogue::Register("PickingItem", 0.5f);
        // The rig's camera opens narrower than the sofa's standing-up view, so that a view merely restored
        // shows.
        playerBody = &playerRig.body();
        lens = playerRig.rig.camera->gameObject().GetComponent<VirtualCamera>();
        lens->fieldOfView = 45;
        rigHand = hand;
        standUpButton = playerRig.canvas.watchingTVButton.get();
        sofaObject = &GameObject::Create("Sofa");
        sofaObject->layer = kInteractLayer;
        sofa = &sofaObject->AddComponent<game::SofaManaging>();
    }

public:
    // Public because the lambdas in the table below are not members of the fixture and couldn't
    // reach its protected fields.
    game::BabyController& Baby() { return *baby; }
    game::SofaManaging& Sofa() { return *sofa; }
    Transform& PlayerBody() { return playerBody->transform(); }
    void Wait(double seconds) { Seconds(seconds); }

protected:
    GameObject* playerBody = nullptr;
    VirtualCamera* lens = nullptr;
    game::InteractionManager* rigHand = nullptr;
    GameObject* standUpButton = nullptr;
    GameObject* sofaObject = nullptr;
    game::SofaManaging* sofa = nullptr;
};

// What each piece sends, by chapter (tutorial, one, two, three), after the act that ends its use.
struct Reporting {
    const char* name;
    std::function<void(FurnitureTest&, GameObject&)> act;
    // Indexed by the chapter number, 0 to 3. An empty entry means that the piece has to stay
    // silent in that chapter, which for the baby chair is the whole row.
    std::array<std::optional<Report>, 4> sent;
};

const Reporting kReporting[] = {
    {"BigBed",
     [](FurnitureTest&, GameObject& o) {
         o.AddComponent<game::BigBedManaging>().PutBearOnBed(GameObject::Create("Bear").transform());
     },
     {std::nullopt, Report{1, 9, 1}, Report{2, 5, 1}, std::nullopt}},
    {"BabyBed",
     [](FurnitureTest& t, GameObject& o) {
         o.AddComponent<game::BabyBedManaging>().PutTheBabyInBed(t.Baby());
     },
     {Report{0, 1, 0}, std::nullopt, Report{2, 6, 1}, std::nullopt}},
    {"ChangingTable",
     [](FurnitureTest& t, GameObject& o) {
         o.AddComponent<game::ChangingTableManaging>().PutBabyOnChangingDesk(t.Baby());
     },
     {std::nullopt, Report{1, 5, 2}, std::nullopt, std::nullopt}},
    {"BabyChair",
     [](FurnitureTest& t, GameObject& o) {
         o.AddComponent<game::BabyChairManaging>().PutDownTheBaby(t.Baby());
     },
     {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    {"Sofa",
     [](FurnitureTest& t, GameObject&) {
         t.Sofa().WatchTVOnSofa(t.PlayerBody());
         t.Wait(2.01);  // the report comes 1 to 2 s after sitting down
     },
     {std::nullopt, Report{1, 13, 0}, Report{2, 7, 0}, std::nullopt}},
};

class FurnitureReportTest : public FurnitureTest, public testing::WithParamInterface<Reporting> {};

TEST_P(FurnitureReportTest, SendsItsPairInTheChaptersOfTheTable) {
    const Reporting& row = GetParam();
    for (int chapter = 0; chapter < 4; ++chapter) {
        reports.clear();
        SetChapter(chapter);
        GameObject& furniture = GameObject::Create(row.name);
        row.act(*this, furniture);
        // Holds one report or none, and the whole log is compared with it, so a report sent twice
        // or an additional pair fails as well as a missing one.
        std::vector<Report> expected;
        if (row.sent[chapter]) expected.push_back(*row.sent[chapter]);
        EXPECT_EQ(reports, expected) << row.name << " in chapter " << chapter;
    }
}

TEST_P(FurnitureReportTest, WithoutChapterManagersReportsNothingAndNothingFails) {
    RemoveChapterManagers();
    // A chapter in which the big bed, the changing table and the sofa have something to send, so
    // these rows do reach the point where a manager is wanted. The log is searched too, because an
    // empty reference may be logged instead of stopping the test.
    SetChapter(1);
    GameObject& furniture = GameObject::Create(GetParam().name);
    GetParam().act(*this, furniture);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(LoggedError("empty reference"));
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Furniture, FurnitureReportTest, testing::ValuesIn(kReporting),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(FurnitureTest, TheBabyBedSwitchesTheHeadFollowerOffInChapterTwoOnly) {
    auto& bed = GameObject::Create("BabyBed").AddComponent<game::BabyBedManaging>();
    for (int chapter = 0; chapter < 4; ++chapter) {
        SetChapter(chapter);
        // Sets the weight back to 1 before the baby is put down. Otherwise the 0 from chapter two
        // would carry over and chapter three would fail.
        baby->ControlRigTargetFollower(1);
        bed.PutTheBabyInBed(*baby);
        EXPECT_EQ(headFollower->weight(), chapter == 2 ? 0 : 1) << "chapter " << chapter;
    }
}

TEST_F(FurnitureTest, TheBearLeavesTheHandForThePillowOfTheBed) {
    GameObject& bedObject = GameObject::Create("BigBed");
    // The bed is moved and turned so that local and world coordinates differ. A bear placed by
    // world values would miss the pillow, which is checked in the bed's local space.
    bedObject.transform().SetPosition({-3, 0.5f, 4});
    bedObject.transform().SetEulerAngles({0, 90, 0});
    auto& bed = bedObject.AddComponent<game::BigBedManaging>();
    Transform& bear = GameObject::Create("Bear").transform();
    game::HandGlide::Into(bear, *babyPos, {0.1f, 0, 0.2f}, {0, 30, 0}, 0.25f);
    Seconds(0.1);  // still gliding into the hand

    bed.PutBearOnBed(bear);
    EXPECT_EQ(bear.parent(), &bedObject.transform());
    Seconds(0.3);
    EXPECT_THAT(bear.localPosition(), NearPoint(Vector3(0.45f, 0.41f, 0.95f), 1e-4f));
    EXPECT_THAT(bear.localRotation(), NearRotation(Vector3(0, -145, 0)));
    // The glide into the hand would have ended 0.15 s after the bear was put down. Half a second
    // more shows that neither this glide nor another one pulls the bear off the pillow.
    Seconds(0.5);
    EXPECT_THAT(bear.localPosition(), NearPoint(Vector3(0.45f, 0.41f, 0.95f), 1e-4f));
}

TEST_F(FurnitureTest, SittingGlidesIntoTheSeatNarrowsTheViewAndBlocksThePlayer) {
    Transform& body = playerBody->transform();
    sofa->WatchTVOnSofa(body);
    EXPECT_EQ(sofaObject->layer, 0);
    EXPECT_EQ(lens->fieldOfView, 30) << "at once";
    EXPECT_TRUE(player->isWatchingTV);
    // The glide takes about a second: the body isn't in the seat after 0.5 s and has arrived after
    // 0.5 + 0.55 = 1.05 s. The view, in contrast, has changed within the call.
    Seconds(0.5);
    EXPECT_THAT(body.position(), testing::Not(NearPoint(game::SofaManaging::seatPosition, 1e-2f)));
    Seconds(0.55);
    EXPECT_THAT(body.position(), NearPoint(game::SofaManaging::seatPosition, 1e-4f));
    EXPECT_THAT(body.rotation(), NearRotation(game::SofaManaging::seatEulers));
    EXPECT_THAT(body.GetChild(0).localRotation(), NearRotation(game::SofaManaging::cameraLocalEulers));
}

TEST_F(FurnitureTest, StandingUpRestoresTheViewWhereTheSeatIsAndStillReportsLater) {
    SetChapter(1);
    standUpButton->SetActive(true);
    rigHand->isSittingOnSofa = true;
    sofa->WatchTVOnSofa(playerBody->transform());
    // Longer than the glide, so the body is in the seat when it gets up, and standing up leaves it
    // there. The further second brings the time since sitting down to 2.1 s, past the latest
    // moment for the report.
    Seconds(1.1);
    sofa->GetOutOfSofa(playerBody->transform());
    EXPECT_EQ(lens->fieldOfView, 60) << "60, not the 45 it had before";
    EXPECT_FALSE(player->isWatchingTV);
    EXPECT_EQ(sofaObject->layer, kInteractLayer);
    EXPECT_FALSE(standUpButton->activeSelf());
    EXPECT_THAT(playerBody->transform().position(), NearPoint(game::SofaManaging::seatPosition, 1e-4f));
    Seconds(1);
    EXPECT_EQ(reports, std::vector<Report>{Report(1, 13, 0)});
}

TEST_F(FurnitureTest, TheSofaReportComesBetweenOneAndTwoSecondsAfterSittingDown) {
    SetChapter(2);
    // The delay may differ from one seating to the next, so several are tried. Nothing may come by
    // 0.99 s, and the report has to be there by 0.99 + 1.02 = 2.01 s. Getting up at once doesn't
    // cancel it.
    for (int seating = 0; seating < 5; ++seating) {
        reports.clear();
        sofa->WatchTVOnSofa(playerBody->transform());
        sofa->GetOutOfSofa(playerBody->transform());
        Seconds(0.99);
        EXPECT_TRUE(reports.empty());
        Seconds(1.02);
        EXPECT_EQ(reports, std::vector<Report>{Report(2, 7, 0)});
    }
}

TEST_F(FurnitureTest, EachSeatingSendsItsOwnReport) {
    SetChapter(1);
    sofa->WatchTVOnSofa(playerBody->transform());
    sofa->GetOutOfSofa(playerBody->transform());
    sofa->WatchTVOnSofa(playerBody->transform());
    // Counted from the second seating, so both delays have run out. Two reports show that sitting
    // down again neither replaces nor restarts the first one.
    Seconds(2.01);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(FurnitureTest, TheSofaWorksWithoutAPlayerController) {
    // Both ways to the player are emptied, the static instance and the ScenePlayer entry. The view
    // still has to reach 60, so the camera doesn't depend on the controller.
    game::PlayerController::instance = nullptr;
    game::ScenePlayer::Clear();  // as the sofa sees it
    sofa->WatchTVOnSofa(playerBody->transform());
    sofa->GetOutOfSofa(playerBody->transform());
    EXPECT_EQ(lens->fieldOfView, 60);
    EXPECT_FALSE(LoggedError("empty reference"));
}

}  // namespace
}  // namespace game_babies_tests

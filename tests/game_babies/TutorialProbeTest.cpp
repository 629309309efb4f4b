// The baby's and the baby bed's reports reach the tutorial's real manager: it moves its step counter on and
// records the milestone events, the rows for the meal and the bedtime.
#include <gtest/gtest.h>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "game/house/BabyBedManaging.h"
#include "game/shared/RunningChapter.h"
#include "tests/support/BabiesFixture.h"

using namespace engine;

namespace game_babies_tests {
namespace {

std::vector<std::string> MilestoneEvents() {
    std::vector<std::string> values;
    const auto& analytics = dynamic_cast<const SimulatedAnalytics&>(Sdk::analytics());
    for (const AnalyticsEvent& e : analytics.events())
        if (e.name == "Milestones_00") values.push_back(e.value.value_or(""));
    return values;
}

TEST_F(BabiesTest, TheTutorialTakesTheMealAndTheBedtime) {
    GameObject& managerObject = GameObject::Create("TutoManager");
    managerObject.SetActive(false);  // its intro stays out of the way
    auto& tutorial = managerObject.AddComponent<game::TutoSceneManager>();
    game::TutoSceneManager::instance = &tutorial;
    game::RunningChapter::Set(0, &tutorial);  // it never wakes to take its place
    tutorial.levelStepCount = 2;              // the bottle is in the hand
    SetChapter(0);

    baby->isHungry = true;
    baby->FeedTheBabyWithMilk(&GameObject::Create("MilkBottle"));
    EXPECT_EQ(tutorial.levelStepCount, 3);
    PickUpFully();
    GameObject::Create("BabyBed").AddComponent<game::BabyBedManaging>().PutTheBabyInBed(*baby);
    EXPECT_EQ(tutorial.levelStepCount, 4);
    EXPECT_EQ(MilestoneEvents(),
              (std::vector<std::string>{"groupIndex=0;stoneIndex=1;", "groupIndex=1;stoneIndex=0;"}));
}

}  // namespace
}  // namespace game_babies_tests

// Chapter one's screwdriver springs its scare on the first tiger wherever the player left it: a tiger picked
// up and dropped lies on its own, out of the holder it came in (the drop takes the empty holder away), and
// the pick still hides it and dims the lights.
#include <gtest/gtest.h>

#include "game/chapters/SceneOneManager.h"
#include "game/house/SmartHomeManaging.h"
#include "game/player/InteractionManager.h"
#include "scenes/GameScenes.h"
#include "tests/support/ScenePlayFixture.h"

namespace {

using ScrewdriverScare = testing_support::ScenePlay;

TEST_F(ScrewdriverScare, HidesTheFirstTigerDroppedOutOfItsHolderAndDimsTheLights) {
    Start(scenes::kChapterOneScene.buildIndex);
    game::SceneOneManager& chapter = *game::SceneOneManager::instance;
    chapter.levelStepCount = 14;
    chapter.TriggerSurpriseBoxOpeningEvt();  // as the box's use: the first tiger out, the screwdrivers shown
    Play("wait 0.1");
    ASSERT_EQ(chapter.levelStepCount, 15);
    engine::GameObject* tiger = Find("FirstTigerMonster/TigerModel");
    ASSERT_NE(tiger, nullptr);
    TakeIntoHand(*tiger);
    Play("press Drop");
    Play("wait 1");
    ASSERT_FALSE(interaction().hand().handlingAnItem());
    ASSERT_EQ(tiger->transform().parent(), nullptr) << "the tiger lies out of its holder";

    engine::GameObject* screwdriver = Find("ScrewDriver");
    ASSERT_NE(screwdriver, nullptr);
    TakeIntoHand(*screwdriver);
    EXPECT_FALSE(tiger->activeSelf()) << "the scare hides the first tiger where it lies";
    EXPECT_FALSE(chapter.smartHomeManager->homeLightsAreON) << "the lights are dimmed";
    EXPECT_FALSE(LoggedError(""));
}

}  // namespace

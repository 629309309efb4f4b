/*
 * Checks what the main menu scene sets up for ratings and social links. The rating pop-ups and
 * their manager live in the persistent scene, so loading the menu a second time must neither
 * duplicate nor replace them. The buttons that depend on such managers are looked up in both the
 * menu and the tutorial.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/services/GameServicesManager.h"
#include "game/services/NewRatingManager.h"
#include "game/services/RateUsBtnManager.h"
#include "game/services/SocialMediaBtns.h"
#include "tests/scenes/SceneFixture.h"

namespace {

class MenuServices : public scenes_tests::SceneTest {
protected:
    void VisitMenu() {
        auto loaded = engine().LoadSceneNow(scenes::kMainMenuScene.buildIndex);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        Step();
    }
    // Counts by name in the persistent scene alone, so a copy made by a second visit would show as
    // 2.
    int Count(const std::string& name) {
        return static_cast<int>(engine().persistentScene().FindAll(name).size());
    }
};

TEST_F(MenuServices, TheRatingPopUpsAreMadeOncePerRunUnderThePersistentManagerAndStartHidden) {
    VisitMenu();
    ASSERT_NE(game::NewRatingManager::Instance.get(), nullptr);
    const auto& manager = *game::NewRatingManager::Instance;
    ASSERT_TRUE(manager._ratingUICanvasObj && manager._beggingUICanvasObj && manager._gpBeggingUICanvasObj);
    EXPECT_EQ(manager._starsImages.size(), 5u);
    EXPECT_FALSE(manager._ratingUICanvasObj->activeSelf());
    EXPECT_FALSE(manager._gpBeggingUICanvasObj->activeSelf());
    VisitMenu();
    EXPECT_EQ(Count("RatingUICanvas"), 1);
    EXPECT_EQ(Count("GameServicesManager"), 1);
    // Compares addresses: the manager from the first visit must still be the instance, not an
    // equal one made anew.
    EXPECT_EQ(game::NewRatingManager::Instance.get(), &manager);
}

TEST_F(MenuServices, TheMenusAndThePausePanelsButtonsWaitDisabledForTheirManagers) {
    for (const int index : {scenes::kMainMenuScene.buildIndex, scenes::kTutorialScene.buildIndex}) {
        auto loaded = engine().LoadSceneNow(index);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        for (const char* name : {"RateUsBtn", "YoutubeBtn", "DiscordBtn", "TwitterBtn"}) {
            engine::GameObject* object = Find(name);
            ASSERT_NE(object, nullptr) << name << " in scene " << index;
            // It is the Button component that is off; the object itself is still found by name.
            EXPECT_FALSE(object->GetComponent<engine::Button>()->enabled()) << name << " in scene " << index;
        }
        EXPECT_NE(Find("RateUsBtn")->GetComponent<game::RateUsBtnManager>(), nullptr);
        EXPECT_NE(Find("TwitterBtn")->GetComponent<game::SocialMediaBtns>(), nullptr);
    }
}

}  // namespace

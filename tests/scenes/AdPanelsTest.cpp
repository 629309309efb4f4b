/*
 * Loads four scenes one after another in the same engine and checks after each load whether
 * AutoInterstiPanelUI::Instance refers to a panel, and to the one on the expected object. Scenes
 * with a panel then have its hidden state, overlay, text and sorting order checked.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "game/services/AutoInterstiPanelUI.h"
#include "scenes/AdPanels.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_tests {
namespace {

using game::AutoInterstiPanelUI;

// Each chapter scene registers its own countdown panel, hidden, over every control of the chapter; the
// tutorial never counts down.
TEST_F(SceneTest, ChapterScenesCarryTheirOwnHiddenCountdownPanel) {
    struct Case {
        int buildIndex;
        bool hasPanel;
    };
    // The tutorial comes first, so its missing panel is checked before any chapter has set
    // Instance.
    const Case cases[] = {{scenes::kTutorialScene.buildIndex, false},
                          {scenes::kChapterOneScene.buildIndex, true},
                          {scenes::kChapterTwoScene.buildIndex, true},
                          {scenes::kChapterOneScene.buildIndex, true}};  // a reload registers the new one
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buildIndex);
        auto loaded = engine().LoadSceneNow(c.buildIndex);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        Step();
        AutoInterstiPanelUI* panel = AutoInterstiPanelUI::Instance.get();
        // An assertion, because the lines below dereference the panel; the tutorial passes with
        // null and goes on to the next case.
        ASSERT_EQ(panel != nullptr, c.hasPanel);
        if (!panel) continue;
        // Compares addresses, so a panel on any other object fails even if it looks the same.
        EXPECT_EQ(&panel->gameObject(), Find("AutoAdsCanvas"));
        EXPECT_FALSE(panel->_AutoAdsCountdownPanelObj->activeSelf());
        EXPECT_NE(panel->_AutoAdsCountdownPanelObj->GetComponent<engine::ScreenOverlay>(), nullptr);
        EXPECT_EQ(panel->_adTimeCounterText->text(), "   AD IN 5 SECONDS");
        // Strictly greater: an equal order would not guarantee that the panel is drawn over the
        // chapter's canvas.
        EXPECT_GT(panel->gameObject().GetComponent<engine::Canvas>()->sortingOrder,
                  Find("Canvas")->GetComponent<engine::Canvas>()->sortingOrder);
    }
}

}  // namespace
}  // namespace scenes_tests

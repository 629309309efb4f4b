#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/chapters/DebugTextEvents.h"
#include "scenes/DebugOverlay.h"
#include "tests/scenes/SceneFixture.h"

using game::DebugTextEvents;

namespace {

class DebugOverlay : public scenes_tests::SceneTest {};

}  // namespace

// Each chapter scene holds its overlay: `Instance` is that scene's, once the scene before it has gone, and a
// call through it writes the one line it names, on a canvas over every other.
TEST_F(DebugOverlay, EveryChapterSceneHoldsTheOverlayThatItsInstanceReaches) {
    for (const scenes::GameScene& chapter : {scenes::kTutorialScene, scenes::kChapterOneScene,
                                             scenes::kChapterTwoScene, scenes::kChapterThreeScene}) {
        SCOPED_TRACE(chapter.name);
        ASSERT_TRUE(engine().LoadSceneNow(chapter.buildIndex).ok());
        Step();
        engine::GameObject* overlay = Find("DebugTextCanvas/DebugText");
        ASSERT_NE(overlay, nullptr);
        ASSERT_EQ(DebugTextEvents::Instance.get(), overlay->GetComponent<DebugTextEvents>());
        EXPECT_EQ(Find("DebugTextCanvas")->GetComponent<engine::Canvas>()->sortingOrder,
                  scenes::kDebugTextCanvasSortingOrder);
        DebugTextEvents& debug = *DebugTextEvents::Instance;
        ASSERT_EQ(debug.debugText.size(), static_cast<std::size_t>(scenes::kDebugTextLines));
        debug.SetDebugTextContent(1, "dog: patroling");
        for (int i = 0; i < scenes::kDebugTextLines; ++i)
            EXPECT_EQ(debug.debugText[static_cast<std::size_t>(i)]->text(), i == 1 ? "dog: patroling" : "");
    }
}

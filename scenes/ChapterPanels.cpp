/*
 * Builds the four panels on the player's canvas, fills in the caller's texts and returns
 * references, so a manager can switch the panels without searching for them by name. The debug
 * overlay is made in the same call but is not returned, so a second call would build it again.
 */
#include "scenes/ChapterPanels.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "scenes/DebugOverlay.h"
#include "scenes/TouchCanvas.h"

namespace scenes {

ChapterPanels BuildChapterPanels(const TouchCanvas& canvas, const ChapterPanelTexts& texts) {
    engine::Transform& root = canvas.canvas->transform();
    ChapterPanels panels;
    engine::Transform& intro = AddPanel("IntroPanel", root, true);
    AddLabel("Title", intro, texts.introTitle.c_str());
    AddLabel("Text", intro, texts.introText.c_str());
    panels.introPanel = &intro.gameObject();
    panels.instructionsPanel = &AddPanel("InstructionsPanel", root, true).gameObject();
    engine::Transform& win = AddPanel("LevelWinPanel", root, false);
    AddLabel("Text", win, texts.winText.c_str());
    win.gameObject().AddComponent<engine::ScreenOverlay>();
    panels.levelWinPanel = &win.gameObject();
    engine::Transform& black = AddPanel("BlackPanelForAnim", root, false);
    // The Image is used without a null check, so AddPanel has to supply one.
    black.gameObject().GetComponent<engine::Image>()->color = engine::Color::Black();
    panels.blackPanelForAnim = &black.gameObject();
    BuildDebugOverlay();
    return panels;
}

}  // namespace scenes

#pragma once
// The panels a chapter manager drives, on the player's canvas: the intro panel (shown at the start), the
// objective list's panel, the win panel and the black overlay that cut scenes show (both hidden). The win
// panel fills the screen (ScreenOverlay): the controls beneath it take no touch while it is shown. Every
// chapter scene gets its debug overlay with them (DebugOverlay.h).
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace scenes {

struct TouchCanvas;

struct ChapterPanelTexts {
    std::string introTitle;
    std::string introText;
    std::string winText;
};

struct ChapterPanels {
    engine::Ref<engine::GameObject> introPanel;
    engine::Ref<engine::GameObject> instructionsPanel;
    engine::Ref<engine::GameObject> levelWinPanel;
    engine::Ref<engine::GameObject> blackPanelForAnim;
};

ChapterPanels BuildChapterPanels(const TouchCanvas& canvas, const ChapterPanelTexts& texts);

}  // namespace scenes

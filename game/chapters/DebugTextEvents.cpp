/*
 * Keeps a scene-wide handle on the first overlay to wake and writes a text into one of its lines
 * by index.
 */
#include "game/chapters/DebugTextEvents.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

void DebugTextEvents::Awake() {
    if (!Instance) Instance = this;
}

void DebugTextEvents::SetDebugTextContent(int index, std::string text) {
    // With three lines, 0 to 2 pass; -1 is stopped here, before the unsigned cast below could turn
    // it into a huge index.
    if (index < 0 || index >= static_cast<int>(debugText.size())) {
        engine::Log::Warning(name() + ": the debug overlay has no line " + std::to_string(index) +
                             " (it has " + std::to_string(debugText.size()) + ")");
        return;
    }
    engine::Text* line = debugText[static_cast<std::size_t>(index)].get();
    if (!line) {
        engine::Log::Warning(name() + ": debug line " + std::to_string(index) + " has no text");
        return;
    }
    line->SetText(std::move(text));
}

}  // namespace game

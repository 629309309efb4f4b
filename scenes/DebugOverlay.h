#pragma once
// The chapter scenes' debug overlay: `DebugTextEvents` on a canvas of its own, drawn over every other canvas
// and taking no touch, with a few empty text lines. No game code writes to it; a scene's overlay is
// `DebugTextEvents::Instance`, where a developer's code or a binding finds it.
namespace game {
class DebugTextEvents;
}

namespace scenes {

inline constexpr int kDebugTextCanvasSortingOrder = 110;  // over the internet pop-up (100)
inline constexpr int kDebugTextLines = 4;

game::DebugTextEvents& BuildDebugOverlay();

}  // namespace scenes

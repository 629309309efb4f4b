#pragma once
// What the screen shows, as lines the console prints and a person or a script can grep:
//     [screen] Canvas/MainPanel
//     [screen] Canvas/MainPanel/Title: "Norvask 3"
//     [screen] Canvas/MainPanel/PlayButton [button]
//     [screen] Canvas/Rig/InteractButton [touch Jump]
//     [screen] PromotionCanvas/MoreGamesPanel/MoreGamesSpot0 [button] [picture moregames-one.png 8x8]
//     [prompt] "Open the Door"
//     [hand] milkBottle
// A panel (a child of a canvas) is listed while it is active; under it every shown text (its plain text, tags
// removed), button, toggle, slider, touch control and loaded picture. Hidden objects and everything under
// them are left out.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class ScreenProbe;

class ScreenReport {
public:
    static std::vector<std::string> Lines(engine::Engine& engine, const ScreenProbe* probe);
};

}  // namespace app

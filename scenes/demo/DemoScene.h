#pragma once
// The demo scene: a canvas with a main panel (title, status text, a button) and a hidden details panel (a
// text, a "Ping" touch button and its counter), driven by DemoPanelController. walkthroughs/demo.txt plays
// it.
#include <string_view>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

inline constexpr std::string_view kDemoSceneName = "Demo_Scene";
inline constexpr std::string_view kDemoLink = "https://norvask.example/demo";

void BuildDemoScene(engine::Scene& scene);
void RegisterDemoScene(engine::Engine& engine, int buildIndex);

}  // namespace scenes

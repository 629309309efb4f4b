#pragma once
// The game's build list: which scene builder stands at which build index, under which name. The chapter
// managers and the main menu load scenes by these indices.
#include <string_view>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

struct GameScene {
    int buildIndex;
    std::string_view name;
};

// The consent scene starts the game and loads the main menu (scenes/MainMenuScene); chapter three ends in it.
inline constexpr GameScene kFirstScene{0, "Consent_Scene"};
inline constexpr GameScene kMainMenuScene{1, "MainMenu"};
inline constexpr GameScene kTutorialScene{2, "Tuto_Scene"};
inline constexpr GameScene kChapterOneScene{3, "Level_1"};
inline constexpr GameScene kChapterTwoScene{4, "Level_2"};
inline constexpr GameScene kChapterThreeScene{5, "Level_3"};

void RegisterGameScenes(engine::Engine& engine);

}  // namespace scenes

/*
 * Ties each build index and scene name to the function that builds the scene, with every builder
 * wrapped in SceneWiring::Checked.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "scenes/ChapterOneScene.h"
#include "scenes/ChapterThreeScene.h"
#include "scenes/ChapterTwoScene.h"
#include "scenes/ConsentScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneWiring.h"
#include "scenes/TutorialScene.h"

namespace scenes {

// The builders are passed as functions and not called here, so registering creates no scene
// objects. A new scene needs its constant in the header and a call here.
void RegisterGameScenes(engine::Engine& engine) {
    // The name is a string_view, which does not turn into a std::string by itself, hence the
    // explicit copy.
    engine.RegisterScene(kFirstScene.buildIndex, std::string(kFirstScene.name),
                         SceneWiring::Checked(BuildConsentScene));
    engine.RegisterScene(kMainMenuScene.buildIndex, std::string(kMainMenuScene.name),
                         SceneWiring::Checked(BuildMainMenuScene));
    engine.RegisterScene(kTutorialScene.buildIndex, std::string(kTutorialScene.name),
                         SceneWiring::Checked(BuildTutorialScene));
    engine.RegisterScene(kChapterOneScene.buildIndex, std::string(kChapterOneScene.name),
                         SceneWiring::Checked(BuildChapterOneScene));
    engine.RegisterScene(kChapterTwoScene.buildIndex, std::string(kChapterTwoScene.name),
                         SceneWiring::Checked(BuildChapterTwoScene));
    engine.RegisterScene(kChapterThreeScene.buildIndex, std::string(kChapterThreeScene.name),
                         SceneWiring::Checked(BuildChapterThreeScene));
}

}  // namespace scenes

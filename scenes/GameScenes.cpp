#include "scenes/GameScenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/services/AfterConsentsSystemsInitializers.h"
#include "game/services/EventsSystemManager.h"
#include "scenes/ChapterOneScene.h"
#include "scenes/ChapterThreeScene.h"
#include "scenes/ChapterTwoScene.h"
#include "scenes/ConsentScene.h"
#include "scenes/GameAudio.h"
#include "scenes/RemoteServices.h"
#include "scenes/SceneWiring.h"
#include "scenes/StartFlowStandIn.h"
#include "scenes/TutorialScene.h"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(kFirstScene.buildIndex, std::string(kFirstScene.name),
                         SceneWiring::Checked(BuildConsentScene));
    engine.RegisterScene(kMainMenuScene.buildIndex, std::string(kMainMenuScene.name),
                         SceneWiring::Checked(BuildMainMenuPlaceholder));
    engine.RegisterScene(kTutorialScene.buildIndex, std::string(kTutorialScene.name),
                         SceneWiring::Checked(BuildTutorialScene));
    engine.RegisterScene(kChapterOneScene.buildIndex, std::string(kChapterOneScene.name),
                         SceneWiring::Checked(BuildChapterOneScene));
    engine.RegisterScene(kChapterTwoScene.buildIndex, std::string(kChapterTwoScene.name),
                         SceneWiring::Checked(BuildChapterTwoScene));
    engine.RegisterScene(kChapterThreeScene.buildIndex, std::string(kChapterThreeScene.name),
                         SceneWiring::Checked(BuildChapterThreeScene));
}

void BuildMainMenuPlaceholder(engine::Scene& /*scene*/) {
    // A run started here (a walkthrough of the remote services) has not passed through the consent scene.
    if (!game::EventsSystemManager::instance) BuildRemoteServices();
    auto& menu = engine::GameObject::Create("StartFlow").AddComponent<StartFlowStandIn>();
    auto& startUp = engine::GameObject::Create("AfterConsentsSystemsInitializers")
                        .AddComponent<game::AfterConsentsSystemsInitializers>();
    startUp.startMainMenuFlow = [flow = engine::Ref<StartFlowStandIn>(menu)] {
        if (auto* live = flow.get()) live->StartMainMenuFlow();
    };
}

}  // namespace scenes

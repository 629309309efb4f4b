/*
 * Builds the tutorial by calling the shared scene builders and joining their results. The canvas
 * comes early because the player rig, the chapter panels, the story caption and the pause buttons
 * take it. The house supplies the fixtures and the root that later steps use, and the panels go
 * into the manager's fields. The manager must exist before the babies and the timeline, which both
 * take it. Validation runs at the end, over the finished scene.
 */
#include "scenes/TutorialScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/DogStateComm.h"
#include "game/house/BabyChairManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "scenes/Babies.h"
#include "scenes/CarriedThing.h"
#include "scenes/ChapterPanels.h"
#include "scenes/GameAudio.h"
#include "scenes/GreyBox.h"
#include "scenes/GreyBoxHouse.h"
#include "scenes/ObjectiveList.h"
#include "scenes/PauseServiceButtons.h"
#include "scenes/PlayerRig.h"
#include "scenes/PromotionPanels.h"
#include "scenes/SceneLayers.h"
#include "scenes/SceneWiring.h"
#include "scenes/TouchCanvas.h"

namespace scenes {
namespace {

using engine::Vector3;

// Validate compares the manager's group count with the number of entries here, so a new objective
// changes both sides together. The second entry has a title and no steps.
const std::vector<ObjectiveLine> kObjectives = {
    {"Feed the baby", {"Pick up the milk bottle", "Feed the clown baby girl"}},
    {"Put the baby to bed", {}},
};

game::MilkBottleManaging& BuildMilkBottle() {
    constexpr Vector3 kSize{0.08f, 0.22f, 0.08f};
    // Half the height is added to the table top, 0.22 / 2 = 0.11, so that the bottle stands on the
    // table instead of sinking into it.
    return CarriedThing<game::MilkBottleManaging>("MilkBottle", nullptr,
                                                  GreyBoxHouse::kDiningTableTop + Vector3(0, kSize.y / 2, 0),
                                                  kSize, "MilkBottle");
}

// The intro timeline shows the story caption over the house, then hands the player the controls.
engine::PlayableDirector& BuildTimeline(engine::Scene& scene, const TouchCanvas& canvas,
                                        game::TutoSceneManager& manager) {
    engine::Transform& caption = AddPanel("IntroStoryPanel", canvas.canvas->transform(), false);
    AddLabel("Text", caption, "The babies are hungry and it is nearly bedtime. Look after them.");
    auto& director = engine::GameObject::Create("TutorialTimeline").AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset intro("TutorialIntro", kTutorialTimelineSeconds);
    // The caption is created hidden and shows from 0 to 6.0 - 0.5 = 5.5 s. Inactive keeps it
    // hidden once the timeline is over, so it is gone half a second before the player gets the
    // controls.
    intro.AddActivation(caption.gameObject(), 0, kTutorialTimelineSeconds - 0.5,
                        engine::PostPlayback::Inactive);
    // The handler is found by its name in a string, so renaming the method means changing this
    // text too; the compiler does not connect them.
    intro.AddSignal(kTutorialTimelineSeconds, scene, manager, "HandleOnTutorialTimeLineEndEvt");
    // The asset is moved into the director, so tracks and signals have to be added before this
    // line.
    director.playableAsset = std::move(intro);
    return director;
}

// The wired fields are checked by the pass the scene is registered with; this adds what code finds by name.
void Validate(engine::Scene& scene, const game::TutoSceneManager& manager) {
    SceneWiring wiring(scene);
    if (manager.allGroups.size() != kObjectives.size())
        scene.ReportError("the tutorial needs its objective lines");
    RequirePlayerRig(wiring);
}

}  // namespace

void BuildTutorialScene(engine::Scene& scene) {
    RegisterGameAudio();
    const GreyBoxHouse house = BuildGreyBoxHouse();
    const TouchCanvas canvas = BuildTouchCanvas(scene);
    BuildPlayerRig(scene, canvas, {GreyBoxHouse::kPlayerStart, GreyBoxHouse::kPlayerStartYaw, 0});
    const ChapterPanels panels = BuildChapterPanels(canvas, {"Tutorial", "Your first night with the babies.",
                                                             "Well done! The babies are fed and in bed."});
    BuildMilkBottle();
    // The guard dog belongs to chapters one and two; in the tutorial's garden it would only cost a trial.
    if (house.fixtures.dog) house.fixtures.dog->gameObject().SetActive(false);
    // Both fixtures are optional: a house built without them passes through here unchanged.
    if (house.fixtures.dogStateBox) house.fixtures.dogStateBox->gameObject().SetActive(false);

    auto& manager = engine::GameObject::Create("TutoSceneManager").AddComponent<game::TutoSceneManager>();
    manager.allGroups = BuildObjectiveList(panels.instructionsPanel->transform(), kObjectives);
    manager.introPanel = panels.introPanel;
    manager.instructionsPanel = panels.instructionsPanel;
    manager.levelWinPanel = panels.levelWinPanel;
    manager.blackPanelForAnim = panels.blackPanelForAnim;
    manager.touchControlsRig = canvas.touchControlsRig;
    BuildBabiesAtHome(house, manager);
    // The timeline's end signal targets the manager, and the manager keeps a reference to the
    // director, so the two are tied in both directions here.
    manager.tutorialTimeLine = &BuildTimeline(scene, canvas, manager);
    BuildNextChapterTV(scene, *house.root);
    BuildPauseServiceButtons(scene, canvas.pausePanel);
    Validate(scene, manager);
}

}  // namespace scenes

/*
 * Builds the first-person player: a body that carries movement, footsteps and sound, and a child
 * camera that carries the interaction component and the anchors for held things. `BuildPlayerRig`
 * makes the body, then the camera, then connects the interaction to the touch canvas, which must
 * be built beforehand. The controller is filled last because it needs the camera's transform.
 */
#include "scenes/PlayerRig.h"

#include "scenes/SceneWiring.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "game/player/FootstepsSoundsPlayer.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/FallGuard.h"
#include "scenes/GreyBox.h"
#include "scenes/SceneLayers.h"
#include "scenes/SceneWiring.h"
#include "scenes/TouchCanvas.h"

namespace scenes {
namespace {

using engine::Vector3;

constexpr float kCapsuleHeight = 1.5f;
constexpr float kCapsuleRadius = 0.3f;
// Measured from the body's origin: a body placed at height 1 has its camera at 1.7.
constexpr Vector3 kCameraOffset{0, 0.7f, 0};
// Look range: 70 degrees up and down; the turn is free.
constexpr engine::Vector2 kPitchRange{-70, 70};

void AddBody(engine::GameObject& body) {
    auto& controller = body.AddComponent<engine::CharacterController>();
    controller.height = kCapsuleHeight;
    controller.radius = kCapsuleRadius;
    auto& footsteps = body.AddComponent<game::FootstepsSoundsPlayer>();
    // Clip 0 is never drawn; the other four alternate.
    for (const char* clip : {"Footstep_0", "Footstep_1", "Footstep_2", "Footstep_3", "Footstep_4"})
        footsteps.footSteps.emplace_back(clip, 0.35f);
    body.AddComponent<engine::AudioSource>().volume = 0.6f;
    // Whatever falls out of the scene comes back within the player's reach.
    body.AddComponent<game::FallGuard>();
}

// Returns the interaction component because it sits on the camera object: its transform is the
// camera's, which is how the caller gets at the camera.
game::InteractionManager& AddCamera(engine::GameObject& body) {
    engine::GameObject& camera = GreyBox::Node("PlayerCamera", &body.transform(), kCameraOffset);
    camera.tag = engine::Camera::kMainCameraTag;
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::VirtualCamera>().fieldOfView = 60;
    auto& interaction = camera.AddComponent<game::InteractionManager>();
    // The anchors sit low and ahead so that what glides into the hand is in view, below the look-at ray.
    interaction.milkBottlePos =
        &GreyBox::Node("MilkBottlePos", &camera.transform(), {0.22f, -0.42f, 0.95f}).transform();
    interaction.babyPos = &GreyBox::Node("BabyPos", &camera.transform(), {0, -0.2f, 0.45f}).transform();
    interaction.diaperPos =
        &GreyBox::Node("DiaperPos", &camera.transform(), {0.2f, -0.38f, 0.6f}).transform();
    // Like the other anchors, a child of the camera, so a held thing follows the look up and down
    // as well as the turn.
    interaction.monsterPos = &GreyBox::Node("MonsterPos", &camera.transform(), {0, -0.3f, 0.6f}).transform();
    return interaction;
}

void WireInteraction(engine::Scene& scene, game::InteractionManager& interaction, const TouchCanvas& canvas) {
    interaction.touchControlsRig = canvas.touchControlsRig;
    interaction.pausePanel = canvas.pausePanel;
    // The mask holds this one layer, so an object must be on it to be picked out by the look.
    interaction.interactLayers = engine::LayerMask::Of({SceneLayers::interactable});
    interaction.interactButton = canvas.interactButton;
    interaction.handImageObj = canvas.handImage;
    interaction.cursorTargetSprite = canvas.crosshair;
    interaction.dropItemButton = canvas.dropItemButton;
    interaction.watchingTVButton = canvas.watchingTVButton;
    interaction.interactionDesc = canvas.interactionDesc;
    // The canvas must supply both pause panel buttons, as they are used directly. A bind that
    // yields nothing just leaves its button without this click.
    if (auto b = scene.Bind(interaction, "OnResumeGameBtnClick")) canvas.resumeButton->AddBinding(*b);
    if (auto b = scene.Bind(interaction, "OnGoToMainMenuBtnClick")) canvas.mainMenuButton->AddBinding(*b);
}

}  // namespace

// Declares the names and tags that other code looks up, each with the one who needs it. "Player"
// and the main camera tag must match what the functions here set, so change them together;
// "Detection Target" and the stairs tag are not set by the rig's own steps.
void RequirePlayerRig(SceneWiring& wiring) {
    wiring.RequireObject("Player", "the trigger volumes");
    wiring.RequireObject("Detection Target", "the baby");
    wiring.RequireTag(SceneLayers::stairsTag, "the player controller");
    wiring.RequireTag(engine::Camera::kMainCameraTag, "the baby's head");
}

PlayerRig BuildPlayerRig(engine::Scene& scene, const TouchCanvas& canvas, const PlayerRigOptions& options) {
    SceneLayers::ApplyLayerMatrix();
    // The starting rotation is a yaw alone, so the body stays upright; looking up and down is
    // limited separately by the pitch range.
    engine::GameObject& body = GreyBox::Node("Player", nullptr, options.position, {0, options.yaw, 0});
    body.tag = SceneLayers::playerTag;
    body.layer = SceneLayers::player;
    auto& player = body.AddComponent<game::PlayerController>();
    AddBody(body);
    // The camera is the body's first child: the sofa and the chapters reach the camera rig that way.
    auto& interaction = AddCamera(body);
    WireInteraction(scene, interaction, canvas);

    player.levelNumber = options.levelNumber;
    // Both this and the last member returned are the camera's transform, taken through the
    // interaction component.
    player.cameraTransform = &interaction.transform();
    player.clampXaxis = kPitchRange;
    player.gameOverPanel = canvas.gameOverPanel;
    player.leftTrialsTxt = canvas.leftTrialsText;
    return {&player, &interaction, &interaction.transform()};
}

}  // namespace scenes

/*
 * Assembles chapter three in code: the house, canvas, player and panels come first, then one
 * manager, and then a row of helpers that create the props and store references to them in the
 * manager's fields. Timeline signals reach the manager and the secret room's controller through
 * handler names given as strings, so the compiler does not notice a renamed handler or a field
 * left unset. Order matters, because the helpers need the house, the canvas and the manager to
 * exist, and the closing check reads lists that the helpers have filled.
 */
#include "scenes/ChapterThreeScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/babies/BabyController.h"
#include "game/chapters/CardSliderManaging.h"
#include "game/chapters/ChapterThreePoses.h"
#include "game/chapters/HintsManagerSCThree.h"
#include "game/chapters/InvisibleShield.h"
#include "game/chapters/PCScreenRecording.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SecretPCManager.h"
#include "game/chapters/SecretPictureManaging.h"
#include "game/chapters/SecretRoomController.h"
#include "game/chapters/TheSecretDoor.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/DogStateComm.h"
#include "game/creatures/MonsterManaging.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/items/SecretCardManaging.h"
#include "game/player/PlayerController.h"
#include "scenes/AdPanels.h"
#include "scenes/Babies.h"
#include "scenes/BaseballBat.h"
#include "scenes/BigBedroom.h"
#include "scenes/CarriedThing.h"
#include "scenes/ChapterPanels.h"
#include "scenes/GameAudio.h"
#include "scenes/GreyBox.h"
#include "scenes/GreyBoxHouse.h"
#include "scenes/HintPanels.h"
#include "scenes/ObjectiveList.h"
#include "scenes/PlayerRig.h"
#include "scenes/SceneLayers.h"
#include "scenes/SceneWiring.h"
#include "scenes/TouchCanvas.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Manager = game::SceneThreeManager;

// Each entry is a headline with its sub-steps, and an empty list means a line without any.
// BuildObjectiveList turns the entries into manager.allGroups, and Validate expects one group for
// each entry.
const std::vector<ObjectiveLine> kObjectives = {
    {"Find out what is wrong", {"Go out to the front of the house", "Pick up the bear toy in the bedroom"}},
    {"Break the secret picture and slide the key card", {}},
    {"Go into the secret room", {}},
    {"Find out the secret",
     {"Play the recording", "Put out the fire and take the magic wand", "Leave the secret room"}},
    {"Break the neighbours' cage with the magic wand", {}},
    {"Heal the three babies with the magic wand", {}},
    {"Welcome mother home",
     {"Open or close the entry door", "Go to the computer in the gaming room",
      "Open or close the entry door for mother"}},
};

// Where things stand, in the house's space (GreyBoxHouse.h).
constexpr Vector3 kCage{0.9f, GreyBoxHouse::kUpperFloorY, 0.6f};
// On the upstairs hall's north wall, at a height where `goto` finds them under the roof.
constexpr Vector3 kSecretPicture{-1.0f, GreyBoxHouse::kUpperFloorY + 1.0f, 4.43f};
constexpr Vector3 kCardReader{-1.0f, GreyBoxHouse::kUpperFloorY + 1.0f, 4.47f};
constexpr Vector3 kSecretDoor{-2.3f, GreyBoxHouse::kUpperFloorY + 1.05f, 4.47f};
// The card is 0.01 thick, so with its centre 0.01 above the table top its underside clears the top
// by 0.005 instead of starting inside it.
constexpr Vector3 kKeyCard = GreyBoxHouse::kDiningTableTop + Vector3(-0.3f, 0.01f, 0);
// The volume the last steps wait for after the first door: at the gaming room's computer.
constexpr BoxTriggerPlace kAtTheComputer{{3.9f, GreyBoxHouse::kUpperFloorY + 1, -2.05f}, {1.0f, 2, 1.6f}};
// The secret room, in the north-west garden.
constexpr Vector3 kRoom{-10, 0, 9};
// Half the room's side: around kRoom the walls stand at x -12 and -8 and at z 7 and 11. Walls and
// exit door are placed from this value, but the furniture's offsets in BuildSecretRoom are plain
// numbers and do not follow it.
constexpr float kRoomHalf = 2;
constexpr float kRoomWallHeight = 2.5f;

GameObject& Figure(const std::string& name, Transform* parent, const Vector3& at, const char* material) {
    GameObject& figure = GreyBox::Node(name, parent, at);
    figure.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    return figure;
}

// Something the look-at ray finds: a box collider on the interactable layer (or `layer`).
GameObject& Usable(const std::string& name, Transform* parent, const Vector3& at, const Vector3& size,
                   const char* material, int layer = SceneLayers::interactable) {
    // The layer, not the collider, decides whether the ray can pick the object: the shields and
    // the card reader pass defaultLayer and keep their box without being offered to the player.
    GameObject& object = Figure(name, parent, at, material);
    object.AddComponent<engine::BoxCollider>(size);
    object.layer = layer;
    return object;
}

// One tiger of the horror surprise: its holder and, under it, the model with the monster and its bursts.
engine::Prefab HorrorTiger() {
    // The lambda captures nothing, so a tiger is built from constants and new nodes, with no tie
    // to BuildHorror's locals. The monster component sits on the model, 0.15 above the holder, so
    // code that is given the holder has to look below it to find the monster.
    return {"HorrorTiger", [](GameObject& holder) {
                GameObject& model = GreyBox::Node("HorrorTiger_Model", &holder.transform(), {0, 0.15f, 0});
                model.AddComponent<engine::Animator>();
                model.AddComponent<engine::AudioSource>().clip = engine::AudioClip("TigerGrowl", 1.5f);
                auto& monster = model.AddComponent<game::MonsterManaging>();
                monster.afterPickUpLayer = SceneLayers::carried;
                monster.interactLayer = SceneLayers::carried;  // never picked here
                auto& body =
                    GreyBox::Node("TigerBody", &model.transform()).AddComponent<engine::MeshRenderer>();
                body.SetMaterial("TigerFurHorror");
                for (const char* burst : {"BurstVFX", "SparksVFX"}) {
                    GameObject& effect = GreyBox::Node(burst, &model.transform());
                    monster.deathVFXs.emplace_back(effect.AddComponent<engine::ParticleSystem>());
                    effect.SetActive(false);
                }
            }};
}

// The wall's own renderer goes into meshesToDisable, which gives the shield something to hide.
// triggerAMileStone keeps its default here, while the cage, which is built without this helper,
// sets it to true.
game::InvisibleShield& Shield(const std::string& name, Transform* parent, const Vector3& at,
                              const Vector3& size) {
    GameObject& wall = Usable(name, parent, at, size, "ShieldGlass", SceneLayers::defaultLayer);
    auto& shield = wall.AddComponent<game::InvisibleShield>();
    shield.meshesToDisable = {*wall.GetComponent<engine::MeshRenderer>()};
    return shield;
}

void BuildHouseProps(const GreyBoxHouse& house, Manager& manager) {
    Transform& root = *house.root;
    manager.babiesOnBedParentTR = BuildBearAndBigBed(house);
    BuildBaseballBat(house);
    auto& card = CarriedThing<game::SecretCardManaging>("SecretKeyCard", &root, kKeyCard,
                                                        {0.09f, 0.01f, 0.06f}, "KeyCard");
    manager.secretKeyCard = card.gameObject();
    manager.secretPicture =
        Usable("Picture_02-SECRET", &root, kSecretPicture, {0.9f, 0.7f, 0.04f}, "Painting");
    manager.secretPicture->AddComponent<game::SecretPictureManaging>();
    // Behind the picture (and smaller), out of the ray's reach until the picture is broken.
    GameObject& reader = Usable("CardSliderMachine", &root, kCardReader, {0.15f, 0.25f, 0.05f}, "Steel",
                                SceneLayers::defaultLayer);
    auto& slider = reader.AddComponent<game::CardSliderManaging>();
    slider.colorBtns = Figure("ColorBtns", &reader.transform(), {0, 0, 0.01f}, "GlowGreen");
    slider.drawersToClose = house.fixtures.drawers;
    manager.cardSliderMachine = reader;
    GameObject& door = Usable("TheSecretEntryDoor", &root, kSecretDoor, {0.9f, 2.1f, 0.05f}, "DoorWood");
    // Access starts off, so some later step has to turn it on before the door lets the player in.
    // isEntryDoor keeps its default here; the exit door sets it to false.
    door.AddComponent<game::TheSecretDoor>().accessIsON = false;
    manager.theSecretEntryDoor = door;

    // The cage stands on the hall's floor; it becomes a shield when the player is out of the secret room.
    GameObject& cage = Figure("CageWithNeighbors", &root, kCage, "Steel");
    // The box is 1.2 high with its centre raised by 0.6, so it runs from the cage's origin on the
    // floor up to 1.2. Without the offset its lower half would sink into the floor.
    cage.AddComponent<engine::BoxCollider>(Vector3(1.2f, 1.2f, 1.2f), Vector3(0, 0.6f, 0));
    for (const Vector3& at : {Vector3(-0.4f, 0.9f, -0.3f), Vector3(0.4f, 0.9f, -0.3f)})
        Figure("Neighbour", &cage.transform(), at, "GuestClothes");
    auto& cageShield = cage.AddComponent<game::InvisibleShield>();
    cageShield.triggerAMileStone = true;
    cageShield.meshesToDisable = {*cage.GetComponent<engine::MeshRenderer>()};
    manager.CageWithNeighbors = cage;
}

void BuildHorror(const GreyBoxHouse& house, Manager& manager) {
    Transform& root = *house.root;
    // The manager gets the house's normal lights and, from the loop below, one red twin for each
    // in the same order. The twins start switched off.
    manager.normalRoofLights = house.fixtures.internalHomeLights;
    Transform& red = GreyBox::Node("RedRoofLights", &root).transform();
    for (const auto& light : house.fixtures.internalHomeLights) {
        GameObject& lamp =
            GreyBox::Node("Red" + light->gameObject().name, &red, light->transform().position());
        auto& bulb = lamp.AddComponent<engine::Light>();
        bulb.color = engine::Color{1, 0, 0, 1};
        lamp.SetActive(false);
        manager.redRoofLights.emplace_back(bulb);
    }
    // The place comes from the game code's own scaredPlayerPosition, so the shield and that pose
    // move together when the constant changes. As a Figure it has no collider and blocks nobody by
    // itself.
    manager.prisonShield =
        Figure("PrisonShield", &root, game::ChapterThreePoses::scaredPlayerPosition, "ShieldGlass");
    manager.horrorTigerPrefab = HorrorTiger();
    Transform& route = GreyBox::Node("WayPointsForBabies", &root).transform();
    // The name is put together before the new element is added, so size() gives 0, 1 and 2 and the
    // nodes become WayPoint_0 to WayPoint_2. Validate expects exactly three, so adding a point
    // means changing that check too.
    for (const Vector3& at :
         {Vector3(-3.0f, 2.6f, 2.0f), Vector3(-3.0f, 2.6f, 0.0f), Vector3(-2.0f, 2.6f, -2.0f)})
        manager.wayPointsForBabies.emplace_back(
            GreyBox::Node("WayPoint_" + std::to_string(manager.wayPointsForBabies.size()), &route, at)
                .transform());
    GameObject& decorations = GreyBox::Node("HorrorDecorations", &root);
    for (const auto& [name, at] :
         {std::pair{"Pumpkin", Vector3(-0.5f, 0.2f, 3.9f)}, std::pair{"Skull", Vector3(4.7f, 0.95f, 1.3f)}})
        Figure(name, &decorations.transform(), at, "Horror");
    manager.horrorDecorations = decorations;
    Transform& shields = GreyBox::Node("RoomShieldsWalls", &root).transform();
    manager.roomShieldsWalls = {
        Shield("InvisibleShield_Front", &shields, {-10.0f, 1.5f, -3.0f}, {2, 3.0f, 0.1f}).gameObject(),
        Shield("InvisibleShield_Back", &shields, {10.0f, 1.5f, 6.0f}, {0.1f, 3.0f, 2}).gameObject()};
    GameObject& light = GreyBox::Node("SpecialSceneThreeLight", &root, {9.4f, 2.5f, -0.5f});
    light.AddComponent<engine::Light>().color = engine::Color{0.6f, 0.2f, 1, 1};
    manager.specialSceneThreeLight = light;
    manager.fakeDeadDog = Figure("FakeDeadDog", &root, {8.2f, 0.2f, -0.6f}, "DogFur");
    manager.awakeningAnim = GreyBox::Node("AwakeningAnim", &root, {-1.65f, 0.6f, 3.4f});
    manager.awakeningAnim->AddComponent<engine::Animator>().SetBool("WakeUp", true);
    manager.awakeningAnim->SetActive(false);
    Transform& heal = GreyBox::Node("BabyHealWayPoints", &root).transform();
    for (const Vector3& at : {Vector3(9.0f, 1.5f, 0.5f), Vector3(3.0f, 1.0f, 1.5f)})
        manager.babyHealWayPoints.emplace_back(
            GreyBox::Node("HealWayPoint_" + std::to_string(manager.babyHealWayPoints.size()), &heal, at)
                .transform());
}

// The room's walls, its computer, drawers, extinguisher, wand, fire and doors.
void BuildSecretRoom(engine::Scene& scene, const TouchCanvas& canvas, Manager& manager) {
    // The null parent puts the room at the scene's top level, so moving the house's root would
    // leave it behind. Its contents are placed relative to this node: the target at 0.5, 0.76, 0
    // stands at -9.5, 0.76, 9 in the world.
    GameObject& room = GreyBox::Node("TheSecretRoom", nullptr, kRoom);
    Transform& r = room.transform();
    const float h = kRoomWallHeight / 2;
    GreyBox::Box("RoomWall_North", &r, {0, h, kRoomHalf}, {2 * kRoomHalf, kRoomWallHeight, 0.1f});
    GreyBox::Box("RoomWall_South", &r, {0, h, -kRoomHalf}, {2 * kRoomHalf, kRoomWallHeight, 0.1f});
    GreyBox::Box("RoomWall_West", &r, {-kRoomHalf, h, 0}, {0.1f, kRoomWallHeight, 2 * kRoomHalf});
    GreyBox::Box("RoomWall_East", &r, {kRoomHalf, h, 0}, {0.1f, kRoomWallHeight, 2 * kRoomHalf});
    // Made before the computer because the two refer to each other: the PC takes this controller
    // as its secretRoomScript, and the controller then takes the PC as its computerPcManager.
    auto& controller = room.AddComponent<game::SecretRoomController>();
    manager.secretRoomTargetTR = GreyBox::Node("SecretRoomTarget", &r, {0.5f, 0.76f, 0}).transform();

    GameObject& computer = Usable("SecretPC", &r, {-1.6f, 0.9f, 0}, {0.5f, 0.5f, 0.6f}, "Steel");
    auto& pc = computer.AddComponent<game::SecretPCManager>();
    pc.secretRoomScript = controller;
    pc.computerUnitObj = Figure("ComputerUnit", &computer.transform(), {0, -0.4f, 0.2f}, "Steel");
    pc.computerCollider = *computer.GetComponent<engine::BoxCollider>();
    // The computer's box is 0.5 wide, so its side is 0.25 from the centre. At 0.26 the screen sits
    // 0.01 in front of the side that faces the room's middle.
    GreyBox::Node("PCScreen", &computer.transform(), {0.26f, 0.1f, 0})
        .AddComponent<game::PCScreenRecording>();
    controller.computerPcManager = pc;
    GameObject& fire = GreyBox::Node("SecretFire", &computer.transform(), {0, 0.3f, 0});
    controller.fireVFX = fire.AddComponent<engine::ParticleSystem>();
    auto& alarm = GreyBox::Node("FireAlarm", &r, {0, 2.2f, 0}).AddComponent<engine::AudioSource>();
    alarm.clip = engine::AudioClip("FireAlarm", 2.0f);
    alarm.loop = true;
    controller.fireAlarmPlayer = alarm;

    GameObject& drawers = Figure("SecretRoomDrawers", &r, {1.5f, 0.4f, 1.6f}, "Wood");
    controller.drawersParentGO = drawers;
    constexpr Vector3 kCanister{0.15f, 0.5f, 0.15f};
    GameObject& canister = Usable("FireExtinguisher", &r, {-1.0f, 0.3f, -1.2f}, kCanister, "ExtinguisherRed");
    AddPickUpVolume(canister, kCanister);
    canister.AddComponent<engine::Rigidbody>().mass = 3;
    auto& extinguisher = canister.AddComponent<game::ExtinguisherManaging>();
    extinguisher.icedWaterThrowVFX =
        GreyBox::Node("IcedWaterThrowVFX", &extinguisher.transform(), {0, 0.2f, 0.2f})
            .AddComponent<engine::ParticleSystem>();
    extinguisher.nonInteractableLayer = SceneLayers::carried;
    controller.fireExtinguisher = extinguisher.gameObject();
    // A table in the room's south-west corner holds the wand.
    GreyBox::StandingBox("WandTable", &r, {-1.0f, 0, 1.2f}, {0.6f, 0.75f, 0.6f}, "Wood");
    constexpr Vector3 kWand{0.05f, 0.05f, 0.4f};
    GameObject& wandObject = Usable("MagicWand", &r, {-1.0f, 0.8f, 1.2f}, kWand, "WandGold");
    AddPickUpVolume(wandObject, kWand);
    // Gravity does not move a kinematic body, so the wand stays where it is put. Its centre is at
    // 0.8 and it is 0.05 thick, so its underside is at 0.775, just above the 0.75 high table.
    wandObject.AddComponent<engine::Rigidbody>().isKinematic = true;
    wandObject.AddComponent<engine::AudioSource>().clip = engine::AudioClip("WandSlap", 0.4f);
    auto& wand = wandObject.AddComponent<game::MagicOrbManaging>();
    wand.nonInteractableLayer = SceneLayers::carried;
    wand.slappingVFX =
        GreyBox::Node("SlappingVFX", &wandObject.transform()).AddComponent<engine::ParticleSystem>();
    // Controller and manager share this one object, so switching it off through either reference
    // changes it for both.
    controller.magicWandGO = wandObject;
    manager.theMagicWand = wandObject;
    // The door is 0.05 thick and centred at 1.94, so it spans 1.915 to 1.965, while the east
    // wall's inner face is at 1.95. It therefore stands 0.035 out of the wall, where the look-at
    // ray meets it first.
    GameObject& exit =
        Usable("TheSecretExitDoor", &r, {kRoomHalf - 0.06f, 1.05f, 0}, {0.05f, 2.1f, 0.9f}, "DoorWood");
    auto& exitDoor = exit.AddComponent<game::TheSecretDoor>();
    exitDoor.isEntryDoor = false;
    controller.exitDoor = exitDoor;

    // The recording: its screen over the player's controls while it plays; the drawers and the
    // extinguisher come out near its end.
    Transform& screen = AddPanel("RecordingUI", canvas.canvas->transform(), false);
    AddLabel("Text", screen, "A voice on the recording: the wand heals what the house has cursed.");
    controller.recordingUIGO = screen.gameObject();
    auto& director = GameObject::Create("CutSceneRecording").AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset recording("CutSceneRecording", kRecordingSeconds);
    // The activation runs one second past the timeline's end and leaves the panel as it is, so the
    // screen is still up when the end signal fires. Closing it is up to the code that handles that
    // signal.
    recording.AddActivation(screen.gameObject(), 0, kRecordingSeconds + 1, engine::PostPlayback::LeaveAsIs);
    // The handler is found by its name in the string, so renaming either method in the controller
    // needs the same change here.
    recording.AddSignal(kRecordingShowsTheRoomAt, scene, controller, "ShowUpTheOtherElements");
    recording.AddSignal(kRecordingSeconds, scene, controller, "HandleTimeLineEndedEvt");
    director.playableAsset = std::move(recording);
    controller.cutSceneOne = director;
    manager.theSecretRoom = room;
}

// Makes a hidden caption panel and a director whose timeline shows it. The caption goes off half a
// second before the end, so a 6 s scene shows it until 5.5, and seconds has to be above 0.5 for it
// to show at all. The asset is moved into the director, so callers add their signals to the
// returned director's playableAsset.
engine::PlayableDirector& CutScene(const TouchCanvas& canvas, const char* name, const char* caption,
                                   double seconds) {
    Transform& captionPanel =
        AddPanel((std::string(name) + "Caption").c_str(), canvas.canvas->transform(), false);
    AddLabel("Text", captionPanel, caption);
    auto& director = GameObject::Create(name).AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset cut(name, seconds);
    cut.AddActivation(captionPanel.gameObject(), 0, seconds - 0.5, engine::PostPlayback::Inactive);
    director.playableAsset = std::move(cut);
    return director;
}

void BuildCutScenes(engine::Scene& scene, const TouchCanvas& canvas, Manager& manager) {
    auto& last = CutScene(canvas, "LastCutScene", "The babies are behind you.", kLastCutSceneSeconds);
    last.playableAsset.AddSignal(kBabiesBehindPlayerAt, scene, manager, "PlaceScaryBabiesBehindPlayer");
    // The end signal uses the same constant as the timeline's length, so a changed length moves
    // both and the handler still runs at the very end.
    last.playableAsset.AddSignal(kLastCutSceneSeconds, scene, manager, "OnLastCutSceneEndEvent");
    manager.lastCutScene = last;
    auto& mother = CutScene(canvas, "LastMotherCutScene", "Mother is home.", kMotherCutSceneSeconds);
    mother.playableAsset.AddSignal(kMotherCutSceneSeconds, scene, manager,
                                   "HandleLastMotherCutSceneEndEvent");
    manager.lastMotherCutScene = mother;
}

void BuildBabies(Manager& manager) {
    manager.clownBabyGirl = &BuildBaby(BabyModel::clownBabyGirl, {kBabiesOnBed, {}, "StayOnGround"});
    // The boy starts at kCage, the cage's own position, so changing that constant moves the cage
    // and the boy together.
    manager.clownBabyBoy = &BuildBaby(BabyModel::clownBabyBoy, {kCage, {}, "StayOnGround"});
    manager.blueBabyGirl = &BuildBaby(BabyModel::blueBabyGirl, {kBabiesOnBed, {}, "StayOnGround"});
}

// The black panel that covers the passages into and out of the secret room.
engine::Ref<GameObject> BuildBlackPanel(const TouchCanvas& canvas) {
    // Separate from the blackPanelForAnim that BuildChapterPanels makes, so hiding the cut scenes'
    // black panel does not uncover a passage that is still under way.
    Transform& panel = AddPanel("TheBlackPanel", canvas.canvas->transform(), false);
    return panel.gameObject();
}

// Reads lists that the other builders fill, so it has to run after them. The objective count is
// taken from kObjectives, but the number in its message is typed in and has to be changed by hand.
// The picture is looked up by name, so a new name in BuildHouseProps is needed here too.
void Validate(engine::Scene& scene, const Manager& manager) {
    SceneWiring wiring(scene);
    if (manager.allGroups.size() != kObjectives.size())
        scene.ReportError("chapter three needs its 7 objective lines");
    if (manager.wayPointsForBabies.size() != 3)
        scene.ReportError("chapter three needs the girls' 3 way points");
    if (manager.babyHealWayPoints.size() != 2) scene.ReportError("chapter three needs its 2 heal way points");
    RequirePlayerRig(wiring);
    wiring.RequireObject("Picture_02-SECRET", "the secret picture");
}

}  // namespace

void BuildChapterThreeScene(engine::Scene& scene) {
    RegisterGameAudio();
    const GreyBoxHouse house = BuildGreyBoxHouse();
    // The guard dog belongs to chapters one and two.
    house.fixtures.dog->gameObject().SetActive(false);
    house.fixtures.dogStateBox->gameObject().SetActive(false);
    // Built ahead of the player's rig, the panels, the hints, the recording's screen and the
    // captions, because their builders take the canvas.
    const TouchCanvas canvas = BuildTouchCanvas(scene);
    const PlayerRig player =
        BuildPlayerRig(scene, canvas, {GreyBoxHouse::kPlayerStart, GreyBoxHouse::kPlayerStartYaw, 3});
    const ChapterPanels panels = BuildChapterPanels(
        canvas, {"Chapter Three", "A baby cries upstairs. Something is wrong with the house.",
                 "Well done! Mother is home and the babies are safe."});
    panels.instructionsPanel->SetActive(false);  // shown when the player stands up
    // The controls start switched off. The manager gets the same rig below, so they can be brought
    // back through its reference.
    canvas.touchControlsRig->SetActive(false);
    BuildAdPanels();

    // Created before the helpers below, which write into its fields. The cut scenes' signals are
    // also bound to this very object, so it has to exist before BuildCutScenes runs.
    auto& manager = GameObject::Create("SceneThreeManager").AddComponent<Manager>();
    manager.allGroups = BuildObjectiveList(panels.instructionsPanel->transform(), kObjectives);
    manager.introPanel = panels.introPanel;
    manager.instructionsPanel = panels.instructionsPanel;
    manager.levelWinPanel = panels.levelWinPanel;
    manager.blackPanelForAnim = panels.blackPanelForAnim;
    manager.touchControlsRig = canvas.touchControlsRig;
    manager.homeEntryDoor = house.fixtures.homeEntryDoor;
    PlaceBoxTrigger(house.fixtures, 2, kAtTheComputer);
    manager.sofaScript = house.sofa;
    manager.theBlackPanel = BuildBlackPanel(canvas);
    BuildHintPanels<game::HintsManagerSCThree>(scene, canvas, "HintsManagerSCThree");
    BuildHouseProps(house, manager);
    BuildHorror(house, manager);
    BuildSecretRoom(scene, canvas, manager);
    BuildBabies(manager);
    BuildCutScenes(scene, canvas, manager);
    Validate(scene, manager);
}

}  // namespace scenes

/*
 * Builds all of chapter two's objects in code and connects them. The house, touch canvas and
 * player rig come first, then the props, and last the manager, which is handed references to them.
 * The prop builders fill one Props struct that WireHouse and BuildCutScenes read, so both have to
 * run after those builders. The cut scenes and the tigers' surprises are timelines whose signals
 * name the methods to call as strings. A final check reports wiring that did not come out as
 * expected.
 */
#include "scenes/ChapterTwoScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/babies/BabyController.h"
#include "game/chapters/HintsManagerSCTwo.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/SpecialBoxTriggers.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BigBedManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/BearToyManaging.h"
#include "game/items/MedicineManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/items/SteakManaging.h"
#include "game/player/PlayerController.h"
#include "game/shared/Layers.h"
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
using Manager = game::SceneTwoManager;

// Each entry is a main line followed by its sub-lines, and empty braces mean a line without any.
// The list becomes manager.allGroups in this order.
const std::vector<ObjectiveLine> kObjectives = {
    {"Look through the front window", {}},
    {"Get a treat ready for the dog",
     {"Pick up the steak", "Put the steak on the kitchen desk",
      "Take the medicine from the bedroom's first drawer", "Merge the medicine with the steak"}},
    {"Throw the steak to the dog from the back door", {}},
    {"Take the baseball bat", {}},
    {"Go out to the front of the house", {}},
    {"Find the babies",
     {"Look in the back garden", "Put the bear toy on the big bed", "Search the garden by the dog's kennel"}},
    {"Look after the babies",
     {"Feed the blue baby girl", "Put a baby to bed", "Switch a light", "Open or close the entry door"}},
    {"Sit on the sofa and rest", {}},
};

// Where things stand, in the house's space (GreyBoxHouse.h).
constexpr Vector3 kCage{0.9f, GreyBoxHouse::kUpperFloorY, 0.6f};
// Three things hang on this point: the bowl stands exactly on it, the dead dog at x 7.2 + 0.8 =
// 8.0 and the cut scene's dog at x 7.2 + 1.5 = 8.7. Moving it moves them together.
constexpr Vector3 kOutsideBackDoor{7.2f, 0, -0.6f};
// Where the babies' search leads after the bear: round the dog's kennel in the back garden's far corner.
constexpr BoxTriggerPlace kByTheKennel{{10.0f, 1, -8.5f}, {4, 2, 4}};

// Adds a mesh renderer and nothing else, so a figure gets no collider or script here. The
// reference comes back so that the caller can keep it in Props or switch it off.
GameObject& Figure(const std::string& name, Transform* parent, const Vector3& at, const char* material) {
    GameObject& figure = GreyBox::Node(name, parent, at);
    figure.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    return figure;
}

// A surprise tiger monster: its holder node and, under it, the model with the monster component, its eyes,
// its two bursts and the timeline that springs it on the player when the fridge lets it out.
GameObject& SurpriseTiger(engine::Scene& scene, const std::string& name, Transform* parent,
                          const Vector3& at) {
    // Callers get the holder, not the model, so props.tigers and later the manager refer to the
    // outer node. Switching the holder off or on takes the model, its eyes and its effects with
    // it.
    GameObject& holder = GreyBox::Node(name, parent, at);
    GameObject& model = GreyBox::Node(name + "_Model", &holder.transform(), {0, 0.15f, 0});
    model.layer = SceneLayers::interactable;
    model.AddComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.45f));
    // Kinematic, so gravity and collisions do not push the tiger about; it moves only when a
    // script or an animation moves it.
    model.AddComponent<engine::Rigidbody>().isKinematic = true;
    model.AddComponent<engine::Animator>();
    model.AddComponent<engine::AudioSource>().clip = engine::AudioClip("TigerGrowl", 1.5f);
    auto& monster = model.AddComponent<game::MonsterManaging>();
    monster.afterPickUpLayer = SceneLayers::carried;
    monster.interactLayer = SceneLayers::interactable;
    monster.normalMat = engine::Material("TigerFur");
    monster.horrorMat = engine::Material("TigerFurHorror");
    // The body starts with the same material as normalMat, so the tiger looks ordinary until the
    // horror signal reaches the monster component.
    auto& body = GreyBox::Node("TigerBody", &model.transform()).AddComponent<engine::SkinnedMeshRenderer>(0);
    body.SetMaterial("TigerFur");
    monster.meshRenderer = body;
    monster.eyesMeshRenderer = GreyBox::Node("TigerEyes", &model.transform(), {0, 0.1f, 0.2f})
                                   .AddComponent<engine::SkinnedMeshRenderer>(0);
    GameObject& eyes = GreyBox::Node("RedEyes", &model.transform(), {0, 0.1f, 0.22f});
    eyes.AddComponent<engine::MeshRenderer>().SetMaterial("GlowRed");
    // The red eyes start hidden. The monster keeps the reference, since it has to find them while
    // they are inactive.
    eyes.SetActive(false);
    monster.redEyes = eyes;
    // Both effects are put in deathVFXs and then switched off. A particle system on an inactive
    // object does not run, so the object must be switched on before its burst can be seen.
    for (const char* burst : {"BurstVFX", "SparksVFX"}) {
        GameObject& effect = GreyBox::Node(burst, &model.transform());
        monster.deathVFXs.emplace_back(effect.AddComponent<engine::ParticleSystem>());
        effect.SetActive(false);
    }
    auto& director = model.AddComponent<engine::PlayableDirector>();
    // The timeline starts by itself when the model wakes, so the signal times below count from
    // that moment and not from a call to play it.
    director.playOnAwake = true;
    // The timeline is exactly as long as its last signal's time: horror look at 0.5 s, move at 1.0
    // s, explode call at 2.0 s. A later signal would need a longer timeline.
    engine::TimelineAsset surprise(name + "Surprise", kTigerExplodeCallAt);
    surprise.AddSignal(kTigerHorrorAt, scene, monster, "SwitchHorrorMode", true);
    // The method names are plain strings, so the compiler does not notice when a handler of the
    // monster is renamed; change them here too. The argument is made a std::string so that it is
    // not passed as a char pointer.
    surprise.AddSignal(kTigerMoveAt, scene, monster, "StartMovingSpecialMove", std::string("SpecialMove"));
    // The 2.0 is the place on the timeline, while the 10.0 of kTigerExplodeDelay is the argument
    // handed to the method. Changing one does not shift the other.
    surprise.AddSignal(kTigerExplodeCallAt, scene, monster, "ExplodeTheMonster", kTigerExplodeDelay);
    director.playableAsset = std::move(surprise);
    return holder;
}

// Carries references from the prop builders to WireHouse and BuildCutScenes. It is a local of
// BuildChapterTwoScene, so whatever the chapter needs while it runs has to be copied to the
// manager before the build ends.
struct Props {
    engine::Ref<Transform> babiesOnBed;
    engine::Ref<GameObject> cage;
    engine::Ref<GameObject> obscurer;
    engine::Ref<GameObject> sleepingAnim;
    engine::Ref<GameObject> awakening;
    engine::Ref<GameObject> royaleMage;
    engine::Ref<GameObject> hauntedHouse;
    engine::Ref<GameObject> decorations;
    engine::Ref<GameObject> deadDog;
    engine::Ref<GameObject> cutSceneDog;
    engine::Ref<GameObject> steakBowl;
    engine::Ref<engine::AudioSource> witch;
    std::vector<engine::Ref<GameObject>> tigers;
};

// Stores only the tigers in Props. The steak, the milk bottle and the medicine are built and left
// in the scene, because WireHouse hands none of them to the manager. The house must already have
// its kitchen desk and the bedroom drawer with its move target, as both are dereferenced.
void BuildKitchenProps(engine::Scene& scene, const GreyBoxHouse& house, Props& props) {
    Transform& root = *house.root;
    house.kitchenDesk->layer = SceneLayers::interactable;  // the steak is put on it
    CarriedThing<game::SteakManaging>("Steak", &root, GreyBoxHouse::kDiningTableTop + Vector3(0.2f, 0.03f, 0),
                                      {0.2f, 0.05f, 0.15f}, "RawMeat");
    CarriedThing<game::MilkBottleManaging>("MilkBottle", &root, {4.7f, 1.01f, 2.6f}, {0.08f, 0.22f, 0.08f},
                                           "MilkBottle");
    // The medicine lies in the bedroom's first drawer and comes out with it.
    CarriedThingInDrawer<game::MedicineManaging>("MedicineBox",
                                                 *house.fixtures.bedroomFirstDrawer->moveTargetTR,
                                                 kInsideChestDrawer, {0.12f, 0.06f, 0.08f}, "MedicineBox");
    GameObject& fridgeTigers = GreyBox::Node("SurpriseTigerMonsters", &root);
    // The number in the name is the list's size before the new tiger is added, so the two become
    // SurpriseTiger_0 at x 0.7 and SurpriseTiger_1 at x 1.7, a metre apart. Their timelines take
    // their names from these.
    for (const Vector3& at : {Vector3(0.7f, 0, -1.2f), Vector3(1.7f, 0, -1.2f)})
        props.tigers.emplace_back(SurpriseTiger(scene, "SurpriseTiger_" + std::to_string(props.tigers.size()),
                                                &fridgeTigers.transform(), at));
}

// Builds the bat and fills the part of Props for the living room and the front garden. Of what it
// stores there, only the waking figure is switched off here.
void BuildLivingRoomProps(const GreyBoxHouse& house, Props& props) {
    Transform& root = *house.root;
    BuildBaseballBat(house);
    // A picture over the front windows, not a wall.
    props.obscurer = Figure("WindowsBigObscurer", &root, {-0.1f, 1.45f, -3.25f}, "Shadow");
    GameObject& sleeping = GreyBox::Node("SleepingAnim", &root, {-1.65f, 0.6f, 3.4f});
    sleeping.AddComponent<engine::Animator>().SetBool("Sleep", true);
    props.sleepingAnim = sleeping;
    // Stands at the same position as the sleeping node, so swapping which of the two is active
    // reads as one figure waking up. With both active they would overlap.
    GameObject& awakening = GreyBox::Node("AwakeningAnim", &root, {-1.65f, 0.6f, 3.4f});
    awakening.AddComponent<engine::Animator>().SetBool("WakeUp", true);
    awakening.SetActive(false);
    props.awakening = awakening;
    // The source gets no clip here; the manager receives the laugh separately as witchLaugh.
    props.witch =
        &GreyBox::Node("WitchAudioPlayer", &root, {-1.0f, 1.5f, -2.5f}).AddComponent<engine::AudioSource>();
    // The royal mage laughs in the front garden until the player stands up; the haunted house stands there
    // until the babies come back.
    props.royaleMage = Figure("RoyaleMage", &root, {-2.0f, 0.9f, -8.0f}, "MageRobe");
    props.hauntedHouse = Figure("HauntedMageHouse", &root, {-4.0f, 2.0f, -11.0f}, "HauntedWood");
    GameObject& decorations = GreyBox::Node("HorrorDecorations", &root);
    const std::pair<const char*, Vector3> kDecorations[] = {
        {"Pumpkin", {-0.5f, 0.2f, 3.9f}}, {"Cobweb", {2.0f, 2.3f, -2.9f}}, {"Skull", {4.7f, 0.95f, 1.3f}}};
    // All three hang under one parent, so the manager's single horrorDecorations reference shows
    // or hides them together.
    for (const auto& [name, at] : kDecorations) Figure(name, &decorations.transform(), at, "Horror");
    props.decorations = decorations;
}

// Both dogs here are plain figures without the guard dog's script. The dog that patrols is a
// separate object from the house's fixtures, and the manager gets all three.
void BuildGardenProps(const GreyBoxHouse& house, Props& props) {
    Transform& root = *house.root;
    props.deadDog = Figure("FakeDeadDog", &root, kOutsideBackDoor + Vector3(0.8f, 0.2f, 0), "DogFur");
    props.cutSceneDog = Figure("FakeCutSceneDog", &root, kOutsideBackDoor + Vector3(1.5f, 0.4f, 0), "DogFur");
    props.cutSceneDog->SetActive(false);  // its cut scene shows it
    // This bowl is what the manager receives as cutSceneTwoTrigger. The spot the player aims at is
    // another object, set up in WireHouse.
    props.steakBowl = Figure("CutSceneTwoTrigger", &root, kOutsideBackDoor, "SteakBowl");
}

void BuildUpstairsProps(const GreyBoxHouse& house, Props& props) {
    Transform& root = *house.root;
    props.babiesOnBed = BuildBearAndBigBed(house);

    // The neighbours' cage: bars without a floor collider, so the boy in it stands on the hall's floor.
    GameObject& cage = GreyBox::Node("CageWithNeighbors", &root, kCage);
    Figure("CageBars", &cage.transform(), {0, 0.6f, 0}, "Steel");
    // Positions are relative to the cage, so the neighbours stand at x 0.9 - 0.4 = 0.5 and 0.9 +
    // 0.4 = 1.3 in the house's space. As children of the cage they appear and vanish with it.
    for (const Vector3& at : {Vector3(-0.4f, 0.9f, -0.3f), Vector3(0.4f, 0.9f, -0.3f)})
        Figure("Neighbour", &cage.transform(), at, "GuestClothes");
    props.cage = cage;
}

// All three babies are given the same place and the same start state; nothing here spaces them
// out. They differ only by model and by the manager field that holds them.
void BuildBabies(Manager& manager) {
    manager.clownBabyGirl = &BuildBaby(BabyModel::clownBabyGirl, {kBabiesOnBed, {}, "StayOnGround"});
    manager.clownBabyBoy = &BuildBaby(BabyModel::clownBabyBoy, {kBabiesOnBed, {}, "StayOnGround"});
    manager.blueBabyGirl = &BuildBaby(BabyModel::blueBabyGirl, {kBabiesOnBed, {}, "StayOnGround"});
}

// One cut scene: the black overlay for its whole length, a caption, and its signals. The ends of cut scenes
// two and three take the overlay away; cut scene one's end handler leaves it, so its own timeline does.
engine::PlayableDirector& CutScene(const TouchCanvas& canvas, const ChapterPanels& panels, const char* name,
                                   const char* caption, engine::PostPlayback overlayAfter) {
    // The name is shared by the director's object, its timeline and, with "Caption" added, the
    // panel: "CutSceneOne" gives "CutSceneOneCaption".
    Transform& captionPanel =
        AddPanel((std::string(name) + "Caption").c_str(), canvas.canvas->transform(), false);
    AddLabel("Text", captionPanel, caption);
    auto& director = GameObject::Create(name).AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset cut(name, kChapterTwoCutSceneSeconds);
    // The overlay's span runs from 0 to 7 s on a 6 s timeline, so it is still showing when
    // playback ends and overlayAfter alone decides what happens to it. A span of 6 s or less could
    // uncover the scene before the end handler has run.
    cut.AddActivation(*panels.blackPanelForAnim, 0, kChapterTwoCutSceneSeconds + 1, overlayAfter);
    // The caption goes at 5.5 s, half a second before the cut scene ends.
    cut.AddActivation(captionPanel.gameObject(), 0, kChapterTwoCutSceneSeconds - 0.5,
                      engine::PostPlayback::Inactive);
    // The timeline is moved into the director, so `cut` must not be used after this.
    // BuildCutScenes adds the signals through director.playableAsset instead.
    director.playableAsset = std::move(cut);
    return director;
}

// Creates the three directors first, because the signals are then added through the manager's
// references to them. BuildGardenProps must have run before, as the cut scene's dog is
// dereferenced here.
void BuildCutScenes(engine::Scene& scene, const TouchCanvas& canvas, const ChapterPanels& panels,
                    const Props& props, Manager& manager) {
    using engine::PostPlayback;
    manager.cutSceneOneDirector =
        &CutScene(canvas, panels, "CutSceneOne", "Something takes the babies away.", PostPlayback::Inactive);
    manager.cutSceneTwoDirector =
        &CutScene(canvas, panels, "CutSceneTwo", "The dog eats the steak.", PostPlayback::LeaveAsIs);
    manager.cutSceneThreeDirector =
        &CutScene(canvas, panels, "CutSceneThree", "The house changes.", PostPlayback::LeaveAsIs);
    const double end = kChapterTwoCutSceneSeconds;
    // Adds one signal that calls a manager method without arguments, `at` seconds into the
    // timeline. The method is found by its name, so a renamed handler has to be changed below as
    // well.
    const auto signal = [&](engine::Ref<engine::PlayableDirector>& director, double at, const char* method) {
        director->playableAsset.AddSignal(at, scene, manager, method);
    };
    signal(manager.cutSceneOneDirector, end, "HandleSignalOneReceived");
    // The standing dog shows from 0 to 3 s and the dead dog is spawned at 3 s, so one takes the
    // other's place with no gap. The patrolling dog is hidden at 0.5 s.
    manager.cutSceneTwoDirector->playableAsset.AddActivation(*props.cutSceneDog, 0, end / 2,
                                                             engine::PostPlayback::Inactive);
    signal(manager.cutSceneTwoDirector, 0.5, "HideThePatrolDog");
    signal(manager.cutSceneTwoDirector, end / 2, "SpawnTheDeadDog");
    signal(manager.cutSceneTwoDirector, end, "HandleCutSceneTwoEndEvent");
    // With a 6 s cut scene the lights go off at 2 s and the end handler is called at 6 s. The
    // times are fractions of the length, so they scale with it.
    signal(manager.cutSceneThreeDirector, end / 3, "TurnLightsOff");
    signal(manager.cutSceneThreeDirector, end, "HandleCutSceneThreeEndEvent");
}

// Mostly copies references into the manager, but it also changes the house in two places: the
// steak spot's layer and the place of trigger volume 3. It needs Props filled and the fixtures
// present, and boxTriggers must not be empty because its first element is taken.
void WireHouse(const GreyBoxHouse& house, const Props& props, Manager& manager) {
    const HouseFixtures& fixtures = house.fixtures;
    manager.homeEntryDoor = fixtures.homeEntryDoor;
    manager.babyRoomDoor = fixtures.babyRoomDoor;
    manager.internalHomeLights = fixtures.internalHomeLights;
    manager.gardenLights = fixtures.gardenLights;
    manager.smartHomeManager = fixtures.smartHome;
    manager.sofaScript = house.sofa;
    manager.babyChairScript = house.highChair;
    manager.babiesOnBedParentTR = props.babiesOnBed;
    manager.CageWithNeighbors = props.cage;
    manager.windowsBigObscurer = props.obscurer;
    manager.sleepingAnimGO = props.sleepingAnim;
    manager.awakeningAnim = props.awakening;
    manager.witchAudioPlayer = props.witch;
    manager.witchLaugh = engine::AudioClip("WitchLaugh", 3.0f);
    manager.royaleMage = props.royaleMage;
    manager.hauntedMageHouse = props.hauntedHouse;
    manager.horrorDecorations = props.decorations;
    manager.fakeDeadDog = props.deadDog;
    manager.fakeCutSceneDog = props.cutSceneDog;
    manager.patrolingDog = fixtures.dog->gameObject();
    // Every front window's spot goes in the list, so the number of windows can change without a
    // change here.
    for (const auto& window : fixtures.frontWindowSpots)
        manager.firstCutSceneTriggers.emplace_back(window->gameObject());
    // The steak spot is out of the look-at ray's reach until the steak is ready; its bowl comes with it.
    GameObject& steakSpot = fixtures.steakForDogSpot->gameObject();
    // The layer is set on the whole hierarchy because a child left on its old layer could still be
    // hit by the ray.
    game::Layers::SetInHierarchy(steakSpot, game::Layers::defaultLayer);
    // Despite its name, this field holds the steak spot; the front windows' spots went to
    // firstCutSceneTriggers above.
    manager.frontWindowTriggerScript = steakSpot;
    manager.cutSceneTwoTrigger = props.steakBowl;
    manager.custSceneThreeTrigger = fixtures.boxTriggers.front()->gameObject();
    PlaceBoxTrigger(fixtures, 3, kByTheKennel);
    manager.supriseTrigerMonsters = props.tigers;
}

// Runs last, when the fields it checks have been filled, and changes neither the manager nor the
// player.
void Validate(engine::Scene& scene, const Manager& manager, const PlayerRig& player) {
    SceneWiring wiring(scene);
    wiring.RequireHere(player.controller->patrolingDog, "PlayerController.patrolingDog");
    // Compares with the list's own size, so a ninth objective needs no new condition, but the 8 in
    // the message is written by hand and has to follow.
    if (manager.allGroups.size() != kObjectives.size())
        scene.ReportError("chapter two needs its 8 objective lines");
    if (manager.supriseTrigerMonsters.empty()) scene.ReportError("chapter two needs its surprise monsters");
    RequirePlayerRig(wiring);
    // The desk is looked up by its object name, so this string has to match the name the house
    // gives it.
    wiring.RequireObject("KitchenDesk ForSteak", "the kitchen desk of the steak");
}

}  // namespace

// The order carries the dependencies: the player rig takes the canvas, the objective list hangs
// under the instructions panel, and the cut scenes use both the panels and Props. Keep each step
// after what it reads.
void BuildChapterTwoScene(engine::Scene& scene) {
    RegisterGameAudio();
    const GreyBoxHouse house = BuildGreyBoxHouse();
    const TouchCanvas canvas = BuildTouchCanvas(scene);
    const PlayerRig player =
        BuildPlayerRig(scene, canvas, {GreyBoxHouse::kPlayerStart, GreyBoxHouse::kPlayerStartYaw, 2});
    // The rig's builder is not given the house, so the player's link to the guard dog is made
    // here. Validate requires it.
    player.controller->patrolingDog = house.fixtures.dog->transform();
    const ChapterPanels panels =
        BuildChapterPanels(canvas, {"Chapter Two", "Someone laughs outside. The babies are asleep upstairs.",
                                    "Well done! The babies are safe for tonight."});
    panels.instructionsPanel->SetActive(false);  // shown when the player stands up
    BuildAdPanels();
    Props props;
    BuildKitchenProps(scene, house, props);
    BuildLivingRoomProps(house, props);
    BuildGardenProps(house, props);
    BuildUpstairsProps(house, props);

    auto& manager = GameObject::Create("SceneTwoManager").AddComponent<Manager>();
    // The parent panel is already switched off, so the lines stay hidden and appear together with
    // it.
    manager.allGroups = BuildObjectiveList(panels.instructionsPanel->transform(), kObjectives);
    manager.introPanel = panels.introPanel;
    manager.instructionsPanel = panels.instructionsPanel;
    manager.levelWinPanel = panels.levelWinPanel;
    manager.blackAnimPanel = panels.blackPanelForAnim;
    manager.touchControlsRig = canvas.touchControlsRig;
    BuildHintPanels<game::HintsManagerSCTwo>(scene, canvas, "HintsManagerSCTwo");
    BuildBabies(manager);
    WireHouse(house, props, manager);
    BuildCutScenes(scene, canvas, panels, props, manager);
    Validate(scene, manager, player);
}

}  // namespace scenes

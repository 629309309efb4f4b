/*
 * Builds the whole of chapter one: house, player, panels, props, babies, phone messages and cut
 * scenes. The props are collected in a plain struct on the way and then copied, with the house's
 * fixtures, into the fields of one SceneOneManager, which runs the chapter from there. Cut scenes
 * reach the manager and the dog through signals that name a method as text. A last step checks
 * what the wiring must have filled. The order of the steps matters, as later ones dereference what
 * earlier ones stored.
 */
#include "scenes/ChapterOneScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SurpriseBoxManaging.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/DogStateComm.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/BigBedManaging.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/items/BearToyManaging.h"
#include "game/items/CakeManaging.h"
#include "game/items/ColaManaging.h"
#include "game/items/DiaperManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/items/ScrewDriverManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "scenes/AdPanels.h"
#include "scenes/Babies.h"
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

// One entry per objective, in playing order, with its sub-steps in the inner list (empty when
// there are none). The position in this table becomes the index in the manager's allGroups, so
// inserting or moving a line shifts those after it. Validate compares against this table's size,
// while the 14 in its message is written out by hand.
const std::vector<ObjectiveLine> kObjectives = {
    {"Answer the phone", {}},
    {"Open the door for the guests", {}},
    {"Welcome the guests",
     {"Close the door behind them", "Get them a drink", "Put the drink on the kitchen table"}},
    {"Someone is at the door: open it", {}},
    {"Put the cake on the kitchen table", {}},
    {"Look after the clown baby girl",
     {"Pick up the milk bottle", "Feed the clown baby girl", "Lay her on the changing table",
      "Pick up a diaper", "Change her diaper"}},
    {"The bell again: open the door", {}},
    {"Open the package", {}},
    {"Find a screwdriver and twist the entry door's locks", {}},
    {"Find the babies", {"Go to the upstairs hall", "Put the bear toy on the big bed"}},
    {"Answer the phone", {}},
    {"Go out to the front of the house", {}},
    {"Walk through the front path to calm the dog", {}},
    {"Sit on the sofa and rest", {}},
};

// Where things stand, in the house's space (GreyBoxHouse.h).
constexpr Vector3 kCounterTop{4.7f, 0.9f, 2.0f};  // "KitchenDesk ForSteak"
constexpr Vector3 kGuestsPlaces{3.0f, 0.61f, -1.2f};

// Grey figures without colliders: they stand where the story puts them and stop nobody.
GameObject& Figures(const std::string& name, const std::vector<Vector3>& spots) {
    // Without a parent, so the spots are world positions. Returning the group lets the manager
    // show or hide all its guests through one object; an empty list of spots gives an empty group.
    GameObject& group = GreyBox::Node(name, nullptr);
    for (std::size_t i = 0; i < spots.size(); ++i)
        GreyBox::Node("Guest_" + std::to_string(i), &group.transform(), spots[i])
            .AddComponent<engine::MeshRenderer>()
            .SetMaterial("GuestClothes");
    return group;
}

// A tiger monster: its holder node and, under it, the model with the monster component and its two bursts.
GameObject& TigerMonster(const std::string& name, Transform* parent, const Vector3& at) {
    GameObject& holder = GreyBox::Node(name, parent, at);
    // Has to stay the holder's first child: the screwdrivers fetch the model with GetChild(0). The
    // offset of 0.15 is half the collider's height of 0.3, so a holder at floor level has its
    // tiger standing on the floor.
    GameObject& model = GreyBox::Node("TigerModel", &holder.transform(), {0, 0.15f, 0});
    model.layer = SceneLayers::interactable;
    model.AddComponent<engine::MeshRenderer>().SetMaterial("TigerFur");
    model.AddComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.45f));
    // Kinematic, so the tiger keeps its place and is not pushed about or pulled down until
    // something changes the body.
    model.AddComponent<engine::Rigidbody>().isKinematic = true;
    model.AddComponent<engine::Animator>();
    model.AddComponent<engine::AudioSource>();
    auto& monster = model.AddComponent<game::MonsterManaging>();
    monster.afterPickUpLayer = SceneLayers::carried;
    for (const char* burst : {"BurstVFX", "SparksVFX"}) {
        // The bursts hang under the model and not the holder, so they go where the model is
        // carried. They start inactive and have to be switched on to be seen.
        GameObject& effect = GreyBox::Node(burst, &model.transform());
        monster.deathVFXs.emplace_back(effect.AddComponent<engine::ParticleSystem>());
        effect.SetActive(false);
    }
    return holder;
}

// References to what the prop builders create, gathered so that WireHouse can hand them to the
// manager. The three builders fill different fields; one that is left empty is copied into the
// manager as an empty reference without any complaint at that point.
struct Props {
    engine::Ref<GameObject> guestsPlaces;
    engine::Ref<GameObject> cakeDelivery;
    engine::Ref<GameObject> package;
    engine::Ref<GameObject> firstTiger;
    engine::Ref<GameObject> tigers;
    std::vector<engine::Ref<GameObject>> screwdrivers;
    engine::Ref<Transform> propsOne;
    engine::Ref<Transform> babiesOnBed;
    engine::Ref<GameObject> windowObscurer;
    engine::Ref<GameObject> sleepingAnim;
};

void BuildKitchenProps(const GreyBoxHouse& house, Props& props) {
    Transform& kitchen = *house.root;
    // The heights add half of each thing's size to the counter top: 0.1 for the can of 0.2 and
    // 0.11 for the bottle of 0.22, so both stand on the surface. They are 1.2 m apart along the
    // counter, which keeps their pick-up volumes from overlapping.
    CarriedThing<game::ColaManaging>("ColaDrink", &kitchen, kCounterTop + Vector3(0, 0.1f, -0.6f),
                                     {0.07f, 0.2f, 0.07f}, "ColaCan");
    CarriedThing<game::MilkBottleManaging>("MilkBottle", &kitchen, kCounterTop + Vector3(0, 0.11f, 0.6f),
                                           {0.08f, 0.22f, 0.08f}, "MilkBottle");
    // The guests' places on the kitchen table: what is put there glides onto the table's top.
    GameObject& places = GreyBox::Node("GuestsDrinksOnTable", &kitchen, kGuestsPlaces);
    // The cups' height is relative to the places' node: 0.61 + 0.19 = 0.80 m above the house's
    // origin.
    for (const Vector3& cup : {Vector3(-0.3f, 0.19f, 0.1f), Vector3(0.0f, 0.19f, -0.3f)})
        GreyBox::Node("GuestCup", &places.transform(), cup)
            .AddComponent<engine::MeshRenderer>()
            .SetMaterial("Cup");
    props.guestsPlaces = places;
    // The kitchen table is where the guests are served.
    house.diningTable->layer = SceneLayers::interactable;
}

// Sets out the delivery, the surprise box, the tigers, the screwdrivers and the window and
// sleeping props. The tigers have to be built before the screwdrivers, which copy references to
// them.
void BuildLivingRoomProps(const GreyBoxHouse& house, Props& props) {
    Transform& root = *house.root;
    auto& bench = GreyBox::StandingBox("DeliveryBench", &root, {-2.0f, 0, -2.7f}, {0.5f, 0.45f, 0.4f});
    // The cake hangs under this node but the bench does not, so switching the delivery on or off
    // leaves the bench standing.
    GameObject& delivery = GreyBox::Node("CakeDelivery", &root);
    // 0.545 is the bench's height of 0.45 plus half the cake's 0.19, which sets the cake on top of
    // the bench.
    CarriedThing<game::CakeManaging>("HalloweenCake", &delivery.transform(),
                                     bench.transform().position() + Vector3(0, 0.545f, 0),
                                     {0.25f, 0.19f, 0.25f}, "Cake");
    props.cakeDelivery = delivery;

    // The surprise box by the entry door; the first tiger monster waits inside.
    auto& box =
        GreyBox::StandingBox("Surprise Box", &root, {-1.7f, 0, -1.9f}, {0.5f, 0.45f, 0.5f}, "Cardboard");
    box.gameObject().layer = SceneLayers::interactable;
    box.gameObject().AddComponent<engine::Rigidbody>().isKinematic = true;  // gone after it opens: no wall
    box.gameObject().AddComponent<game::SurpriseBoxManaging>();
    props.package = box.gameObject();
    // Under the box, so it moves and is switched with it. The model's centre is at 0.05 + 0.15 =
    // 0.20, so its 0.3 m height spans 0.05 to 0.35 and fits into the box's 0.45.
    props.firstTiger = TigerMonster("FirstTigerMonster", &box.transform(), {0, 0.05f, 0});

    GameObject& tigers = GreyBox::Node("TigerMonsters", &root);
    // These holders share one parent, so the whole batch can be shown or hidden with one object;
    // the first tiger is not among them.
    for (const Vector3& at : {Vector3(-2.4f, 0, 1.8f), Vector3(2.0f, 0, 2.6f), Vector3(-5.5f, 0, 2.5f)})
        TigerMonster("TigerMonster", &tigers.transform(), at);
    props.tigers = tigers;

    // The screwdrivers: on the sills of the living room's and of the kitchen's front windows.
    const std::pair<const char*, Vector3> kScrewDrivers[] = {
        {"ScrewDriver", kFrontWindowSillTops[1] + Vector3(0, 0.021f, 0)},
        {"ScrewDriver (1)", kFrontWindowSillTops[0] + Vector3(0, 0.021f, 0)}};
    // Each lies on a sill with its centre 0.021 up: half its 0.04 height and a millimetre of
    // clearance, so it does not start inside the sill.
    for (const auto& [name, at] : kScrewDrivers) {
        auto& screwdriver =
            CarriedThing<game::ScrewDriverManaging>(name, &root, at, {0.2f, 0.04f, 0.04f}, "Steel");
        // Both screwdrivers get the same batch of tigers, so either one that the player finds can
        // set off the same step.
        screwdriver.triggerGObjectOne = props.tigers;
        // The model, not its holder: a tiger picked up and dropped lies out of its holder, which goes.
        screwdriver.littleFirstMonster = props.firstTiger->transform().GetChild(0).gameObject();
        props.screwdrivers.emplace_back(screwdriver.gameObject());
    }
    props.propsOne = GreyBox::Node("PropsOne", &root, {-0.7f, 0, -2.5f}).transform();
    auto& obscurer =
        GreyBox::Box("WindowObscurer", &root, {-0.1f, 1.45f, -3.25f}, {5.0f, 0.8f, 0.05f}, "Shadow");
    obscurer.SetEnabled(false);  // a picture over the front windows, not a wall
    props.windowObscurer = obscurer.gameObject();
    GameObject& sleeping = GreyBox::Node("SleepingAnim", &root, {-1.65f, 0.6f, 3.4f});
    // The sleeping pose is chosen once, here, through the animator's "Sleep" parameter.
    sleeping.AddComponent<engine::Animator>().SetBool("Sleep", true);
    props.sleepingAnim = sleeping;
}

// The diaper is parented to the drawer's moving part, so its position is in the drawer's space and
// not the house's. The drawer reference is dereferenced, so the house must already have its
// fixtures.
void BuildDiaperBearAndBed(const GreyBoxHouse& house, Props& props) {
    // The diaper in the changing room's first drawer; it comes out with the drawer.
    CarriedThingInDrawer<game::DiaperManaging>("Diaper",
                                               *house.fixtures.changingRoomFirstDrawer->moveTargetTR,
                                               kInsideChestDrawer, {0.2f, 0.08f, 0.15f}, "Diaper");
    props.babiesOnBed = BuildBearAndBigBed(house);
}

void BuildPhoneMessages(const TouchCanvas& canvas, game::SceneOneManager& manager) {
    const char* kMessages[] = {
        "\"Hi, it's us. We're at your door in a minute, and we're bringing a cake!\"",
        "\"Did you let the dog out? It is barking like mad in front of the house.\"",
    };
    // Panel and clip are added in the same pass, so index i in specialPhoneMsgs and index i in
    // messageAudios belong to the same call: for i = 0 that is "PhoneMessage_1" with
    // "PhoneMessage01". The bound of 2 is fixed; a third message needs it raised, and the check in
    // Validate as well.
    for (int i = 0; i < 2; ++i) {
        const std::string name = "PhoneMessage_" + std::to_string(i + 1);
        Transform& panel = AddPanel(name.c_str(), canvas.canvas->transform(), false);
        AddLabel("Text", panel, kMessages[i]);
        manager.specialPhoneMsgs.emplace_back(panel.gameObject());
        manager.messageAudios.emplace_back("PhoneMessage0" + std::to_string(i + 1), 8.0f);
    }
}

// One cut scene: the black overlay for its whole length (the end handler takes it away), a caption, and
// its signals.
engine::PlayableDirector& CutScene(const TouchCanvas& canvas, const ChapterPanels& panels, const char* name,
                                   const char* caption) {
    Transform& captionPanel =
        AddPanel((std::string(name) + "Caption").c_str(), canvas.canvas->transform(), false);
    AddLabel("Text", captionPanel, caption);
    auto& director = GameObject::Create(name).AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset cut(name, kChapterOneCutSceneSeconds);
    // Runs one second beyond the cut, so the clip has not ended when the cut does, and the overlay
    // is left up for the end handler instead of flashing the scene.
    cut.AddActivation(*panels.blackPanelForAnim, 0, kChapterOneCutSceneSeconds + 1);
    // Ends half a second before the cut; Inactive makes sure that the caption is off afterwards,
    // as no handler here is given it.
    cut.AddActivation(captionPanel.gameObject(), 0, kChapterOneCutSceneSeconds - 0.5,
                      engine::PostPlayback::Inactive);
    // The local timeline is moved from here on. Anything added later, such as the signals, has to
    // go to the director's playableAsset.
    director.playableAsset = std::move(cut);
    return director;
}

// Creates the five cut scenes first and attaches their signals second, because the signals are
// added through the director fields that the loop fills.
void BuildCutScenes(engine::Scene& scene, const TouchCanvas& canvas, const ChapterPanels& panels,
                    game::SceneOneManager& manager, game::DogControler& dog) {
    struct Cut {
        // A pointer to a member of the manager: it lets one table say which field each director
        // goes to, and one loop assign them all.
        engine::Ref<engine::PlayableDirector> game::SceneOneManager::*field;
        const char* name;
        const char* caption;
    };
    const Cut kCuts[] = {
        {&game::SceneOneManager::cutSceneOneDirector, "CutSceneOne", "The neighbours come in and sit down."},
        {&game::SceneOneManager::cutSceneTwoDirector, "CutSceneTwo", "More guests, with a cake."},
        {&game::SceneOneManager::cutSceneThreeDirector, "CutSceneThree", "A parcel nobody ordered."},
        {&game::SceneOneManager::cutSceneFourDirector, "CutSceneFour", "The locks give way."},
        {&game::SceneOneManager::cutSceneFiveDirector, "CutSceneFive", "The dog is awake."},
    };
    for (const Cut& cut : kCuts) manager.*cut.field = &CutScene(canvas, panels, cut.name, cut.caption);
    const auto signal = [&](engine::Ref<engine::PlayableDirector>& director, double at,
                            engine::Component& target, const char* method) {
        // The method is passed as text, so the compiler does not check it: renaming a handler in
        // the manager or the dog means changing the string here too.
        director->playableAsset.AddSignal(at, scene, target, method);
    };
    const double end = kChapterOneCutSceneSeconds;
    signal(manager.cutSceneOneDirector, end, manager, "HandleSignalOneReceived");
    signal(manager.cutSceneTwoDirector, end, manager, "HandleSignalTwoReceived");
    signal(manager.cutSceneThreeDirector, end, manager, "HandleSignalThreeReceived");
    // Cut four sends two signals, one when the door opens and one at its end. From here the
    // numbers of the handlers run one ahead of the cuts: cut four ends with signal five and cut
    // five with signal six.
    signal(manager.cutSceneFourDirector, kChapterOneDoorOpensAt, manager, "HandleSignalFourReceived");
    signal(manager.cutSceneFourDirector, end, manager, "HandleSignalFiveReceived");
    // Cut five has two receivers at the same moment, its end: the dog first in the list, then the
    // manager.
    signal(manager.cutSceneFiveDirector, end, dog, "TriggeredInSpecialCutScene");
    signal(manager.cutSceneFiveDirector, end, manager, "HandleSignalSixReceived");
}

// Copies references into the manager and builds the three groups of guests that nothing else
// needs. The entry door and the dog's state box are dereferenced here, so they must exist; the
// other fixtures are passed on as they are, set or not.
void WireHouse(const GreyBoxHouse& house, const Props& props, game::SceneOneManager& manager) {
    const HouseFixtures& fixtures = house.fixtures;
    manager.phoneScript = fixtures.phone;
    manager.homeEntryDoor = fixtures.homeEntryDoor;
    fixtures.homeEntryDoor->isLocked = true;  // until the first call is over
    manager.internalHomeLights = fixtures.internalHomeLights;
    manager.gardenLights = fixtures.gardenLights;
    manager.smartHomeManager = fixtures.smartHome;
    manager.dogController = fixtures.dog;
    manager.dogStateBoxTrigger = fixtures.dogStateBox->gameObject();
    manager.guestsDrinksOnTable = props.guestsPlaces;
    manager.mainRoomTable = house.diningTable;
    manager.cakeDelivery = props.cakeDelivery;
    manager.unexpectedPackage = props.package;
    manager.firstTigerMonster = props.firstTiger;
    manager.batchOfTigerMonsters = props.tigers;
    manager.windowObscurer = props.windowObscurer;
    manager.sleepingAnimGO = props.sleepingAnim;
    // Copies the whole list, one reference per screwdriver, in the order they were laid out.
    manager.hiddenScrewDrivers = props.screwdrivers;
    manager.propsOnePrtTR = props.propsOne;
    manager.babiesOnBedParentTR = props.babiesOnBed;
    // The groups are made active and not hidden here; when each is seen is left to the manager
    // that receives them.
    manager.neighborsGuestsCutOne =
        Figures("NeighborsGuestsCutOne", {{-1.0f, 0.9f, -4.8f}, {-0.3f, 0.9f, -4.9f}});
    manager.neighborsGuestsTwo = Figures("NeighborsGuestsTwo", {{-2.2f, 0.9f, 2.2f}, {-1.0f, 0.9f, 2.4f}});
    // On the front path, beyond the volume that the second call's step waits for.
    manager.neighborsGuestsFour = Figures("NeighborsGuestsFour", {{-1.4f, 0.9f, -7.6f}, {0.0f, 0.9f, -7.6f}});
}

// The wired fields are checked by the pass the scene is registered with; this adds what this chapter needs of
// fields that their components may do without, and what code finds by name.
void Validate(engine::Scene& scene, const game::SceneOneManager& manager, const PlayerRig& player) {
    // No check returns early, so one run reports all the problems it finds. The player's
    // controller is the exception to the care taken: it is dereferenced and must exist.
    SceneWiring wiring(scene);
    wiring.RequireHere(manager.blackPanelForAnim, "SceneOneManager.blackPanelForAnim");
    wiring.RequireHere(player.controller->patrolingDog, "PlayerController.patrolingDog");
    if (manager.allGroups.size() != kObjectives.size())
        scene.ReportError("chapter one needs its 14 objective lines");
    if (manager.specialPhoneMsgs.size() != 2 || manager.messageAudios.size() != 2)
        scene.ReportError("chapter one needs its two phone messages and clips");
    RequirePlayerRig(wiring);
    // Looked up by exact name, so renaming either object where it is built makes this check report
    // it.
    wiring.RequireObject("KitchenTable_02 (1)", "the guests' table of the drink and the cake");
    wiring.RequireObject("Surprise Box", "the surprise box");
}

}  // namespace

// Builds in order of dependence: house and canvas first, then the player, who needs the canvas,
// then the panels, the props, and the manager with its wiring. House, canvas, panels and props are
// local to this function; what the chapter needs later has to be copied into a component before it
// returns.
void BuildChapterOneScene(engine::Scene& scene) {
    RegisterGameAudio();
    const GreyBoxHouse house = BuildGreyBoxHouse();
    const TouchCanvas canvas = BuildTouchCanvas(scene);
    const PlayerRig player =
        BuildPlayerRig(scene, canvas, {GreyBoxHouse::kPlayerStart, GreyBoxHouse::kPlayerStartYaw, 1});
    // Set here and not in the player's builder, which is not given the house and so has no dog to
    // refer to.
    player.controller->patrolingDog = house.fixtures.dog->transform();
    const ChapterPanels panels = BuildChapterPanels(
        canvas, {"Chapter One", "The neighbours are coming over tonight.", "Well done! Everyone is safe."});
    panels.instructionsPanel->SetActive(false);  // shown when the intro ends
    BuildAdPanels();
    Props props;
    BuildKitchenProps(house, props);
    BuildLivingRoomProps(house, props);
    BuildDiaperBearAndBed(house, props);

    auto& manager = GameObject::Create("SceneOneManager").AddComponent<game::SceneOneManager>();
    // The list is built under the instructions panel, so it is hidden and shown together with it.
    // The result keeps the table's order.
    manager.allGroups = BuildObjectiveList(panels.instructionsPanel->transform(), kObjectives);
    manager.introPanel = panels.introPanel;
    manager.instructionsPanel = panels.instructionsPanel;
    manager.levelWinPanel = panels.levelWinPanel;
    manager.blackPanelForAnim = panels.blackPanelForAnim;
    manager.touchControlsRig = canvas.touchControlsRig;
    // Paid, as in every chapter: a watched video unlocks each hint.
    BuildHintPanels<game::HintsManagerSCOne>(scene, canvas, "HintsManagerSCOne");
    // The babies, messages, fixtures and cut scenes below all write into the manager, so it has to
    // be created before them.
    BuildBabiesAtHome(house, manager);
    BuildPhoneMessages(canvas, manager);
    WireHouse(house, props, manager);
    BuildCutScenes(scene, canvas, panels, manager, *house.fixtures.dog);
    // Last, since it looks at fields and named objects that the steps above fill; called earlier
    // it would report things that are merely not built yet.
    Validate(scene, manager, player);
}

}  // namespace scenes

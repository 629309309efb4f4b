/*
 * Builds the chapter scene the player tests run in and drives it through touch buttons and fixed
 * frame steps. LoadChapter registers Build as the scene's builder, so each load, the game's own
 * reload included, runs it again and points the fixture's members at the new objects; a pointer
 * copied before a reload is stale after it. Inside a build the player comes before the dog, which
 * is hooked onto it, and the test's own additions come last. Hold and the target makers then add
 * what the player carries or looks at.
 */
#include "tests/game_player/PlayerScene.h"

#include <map>

#include "engine/audio/AudioCatalogue.h"
#include "engine/core/Prefab.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/babies/BabyController.h"
#include "game/chapters/GuestsTableManaging.h"
#include "game/chapters/SecretPictureManaging.h"
#include "game/chapters/SurpriseBoxManaging.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/DoorManaging.h"
#include "game/house/KitchenDeskManaging.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/BearToyManaging.h"
#include "game/items/CakeManaging.h"
#include "game/items/ColaManaging.h"
#include "game/items/DiaperManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/items/MedicineManaging.h"
#include "game/items/MilkBottleManaging.h"
#include "game/items/ScrewDriverManaging.h"
#include "game/items/SecretCardManaging.h"
#include "game/items/SteakManaging.h"
#include "game/shared/HandNames.h"
#include "game/shared/SpecialRemoteData.h"
#include "tests/support/PlayerRigFixture.h"
#include "tests/support/RecordingManagers.h"

using namespace engine;

namespace player_tests {

namespace {

// These settings are static and outlive a test, so they are put back both when a fixture is made
// and when it goes: no test inherits them from an earlier one or leaves them changed.
void ResetRun() {
    game::SpecialRemoteData::ResetToStart();
    game::MediationAdsManager::s_lastInterstitialTime = 0;
    Physics::ResetSettings();
}

// Gives AddComponent one plain signature for every component type, so that its instances fit as
// function pointers into the `adders` tables below.
template <class C>
Component& Add(GameObject& o) {
    return o.AddComponent<C>();
}

GameObject& Child(const std::string& name, GameObject& parent, bool active = true) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetActive(active);
    return o;
}

}  // namespace

std::string Hand::Describe() const {
    switch (kind) {
        case Kind::Empty:
            return "empty hand";
        case Kind::Baby:
            return "baby held";
        case Kind::Item:
            return "holding " + name;
    }
    // The switch covers each Kind, so only a value outside the enum gets here.
    return {};
}

PlayerScene::PlayerScene() {
    ResetRun();
    AudioCatalogue::Register("PickingItem", 0.4f);
}

PlayerScene::~PlayerScene() {
    ResetRun();
}

// Chapter 1 gets build index 3. The builder keeps its own copy of `extra`, which runs again on a
// reload, so whatever that captures by reference must live as long as the scene can be reloaded. A
// failed load is a fatal failure but leaves only this function; the calling test carries on.
void PlayerScene::LoadChapter(int levelNumber, std::function<void()> extra) {
    const int index = levelNumber + 2;
    engine().RegisterScene(index, "Chapter" + std::to_string(levelNumber),
                           [this, levelNumber, extra](Scene& scene) { Build(scene, levelNumber, extra); });
    ASSERT_TRUE(engine().LoadSceneNow(index).ok());
}

void PlayerScene::Press(const char* button) {
    // A refused press is reported under the button's name, and the frame is still stepped.
    EXPECT_TRUE(TouchInput::PressButton(button)) << button;
    Frames(1);
}

void PlayerScene::PressUse() {
    if (interactButton->activeSelf()) {
        Press("Jump");
        return;
    }
    Transform& view = camera->transform();
    // Kept as the local rotation, so that a pitch the test has already given the camera comes back
    // unchanged.
    const Quaternion ahead = view.localRotation();
    view.SetLocalEulerAngles({0, 90, 0});
    GameObject& door = Target("Door At The Side");
    // One unit along the turned view: with the body at its start and facing +Z, the camera at (0,
    // 1.46, 0) now looks along +X and the door stands at (1, 1.46, 0).
    door.transform().SetPosition(view.position() + view.forward());
    const auto& sideDoor = door.AddComponent<game::DoorManaging>();
    Frames(1);  // the control shows for the door
    EXPECT_TRUE(TouchInput::PressButton("Jump"));
    // Must come between the press and the next frame. Turned back later, the player would still be
    // looking at the door when the press is handled and would open it.
    view.SetLocalRotation(ahead);
    Frames(1);
    EXPECT_FALSE(sideDoor.isOpened);  // the press landed ahead
    Destroy(door);
}

void PlayerScene::ForgetStoredSettings() {
    PlayerPrefs::DeleteKey("Char_speedo");
    PlayerPrefs::DeleteKey("Char_Rot_Sens");
}

// `reports` starts afresh with each build, while `builds` keeps counting: 1 after the first load,
// 2 after a reload. `extra` runs when all the members are set, so it may use `player` or any other
// of them.
void PlayerScene::Build(Scene& scene, int levelNumber, const std::function<void()>& extra) {
    ++builds;
    reports.clear();
    floor = &GameObject::Create("Floor");
    // Half the box's height below zero, which puts the walking surface at y = 0, where the rig's
    // capsule ends.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>(Vector3{40, 1, 40});
    BuildPlayer(scene, levelNumber);
    BuildDog();
    BuildManagers(levelNumber);
    if (extra) extra();
}

// `built` ends with this function; the members keep plain pointers that own nothing.
void PlayerScene::BuildPlayer(Scene& scene, int levelNumber) {
    const testing_support::PlayerRigFixture built =
        testing_support::BuildPlayerRig(scene, {.position = kBodyPosition, .levelNumber = levelNumber});
    player = built.rig.controller.get();
    player->blockMovementOnly = false;  // the walking cases move the body
    body = &built.body();
    camera = &built.rig.camera->gameObject();
    hand = built.rig.interaction.get();
    const scenes::TouchCanvas& ui = built.canvas;
    rig = ui.touchControlsRig.get();
    interactButton = ui.interactButton.get();
    dropButton = ui.dropItemButton.get();
    standUpButton = ui.watchingTVButton.get();
    pauseButton = ui.pauseButton.get();
    handImage = ui.handImage.get();
    cursor = ui.crosshair.get();
    prompt = ui.interactionDesc.get();
    pausePanel = ui.pausePanel.get();
    resumeButton = ui.resumeButton.get();
    gameOverPanel = ui.gameOverPanel.get();
    leftTrials = ui.leftTrialsText.get();
}

// The dog sleeps in its kennel: it is reset in local space, under a kennel away from the origin.
void PlayerScene::BuildDog() {
    GameObject& kennel = GameObject::Create("Kennel");
    // Off the origin, so that local and world positions differ: the reset point (-1.57, -2, -3.71)
    // in the kennel is (2.43, -2, 0.29) in the world, and a reset in the wrong space shows up.
    kennel.transform().SetPosition({4, 0, 4});
    dog = &Child("Dog", kennel);
    auto& dogController = dog->AddComponent<game::DogControler>();
    dogController.currentDogState = game::DogState::chasingPlayer;
    // The dog's own chase would change its state; only the player's counts here.
    dogController.SetEnabled(false);
    player->patrolingDog = dog->transform();
}

void PlayerScene::BuildManagers(int levelNumber) {
    using namespace game;
    managers = &GameObject::Create("Managers");
    guestsTable = &GameObject::Create("DrinksOnTable");
    guestsTable->transform().SetPosition({-3, 0.8f, 2});
    guestsTable->transform().SetEulerAngles({0, 90, 0});
    // The manager writes into the fixture's own vector, so its reports can be read without
    // reaching for the manager.
    testing_support::AddRecordingManager(*managers, levelNumber, &reports);
    // `instance` is used unchecked, so the manager has to be added first.
    if (levelNumber == 1) SceneOneManager::instance->guestsDrinksOnTable = guestsTable;
}

// The box reaches 0.2 to each side of kTargetPoint, so a level look from the start meets it at z =
// 0.8. The body is kinematic so that gravity does not pull the target out of the ray.
GameObject& PlayerScene::Target(const std::string& name, bool withBody) {
    GameObject& o = GameObject::Create(name);
    o.layer = kInteractable;
    o.transform().SetPosition(kTargetPoint);
    o.AddComponent<BoxCollider>(Vector3{0.4f, 0.4f, 0.4f});
    if (withBody) o.AddComponent<Rigidbody>().isKinematic = true;
    return o;
}

Component& PlayerScene::AddItem(GameObject& object, std::string_view name) {
    using namespace game;
    using Adder = Component& (*)(GameObject&);
    // The keys are views and the map lasts for the whole run, so the names must have static
    // storage.
    static const std::map<std::string_view, Adder> adders = {
        {HandNames::milkBottle, Add<MilkBottleManaging>},
        {HandNames::colaDrink, Add<ColaManaging>},
        {HandNames::halloweenCake, Add<CakeManaging>},
        {HandNames::meatSteack, Add<SteakManaging>},
        {HandNames::medecineBox, Add<MedicineManaging>},
        {HandNames::screwDriver, Add<ScrewDriverManaging>},
        {HandNames::baseballBat, Add<BaseBatManaging>},
        {HandNames::secretCard, Add<SecretCardManaging>},
        {HandNames::babyDiaper, Add<DiaperManaging>},
        {HandNames::bearToy, Add<BearToyManaging>},
        {HandNames::fireExtinguisher, Add<ExtinguisherManaging>},
        {HandNames::littleMonster, Add<MonsterManaging>},
        {HandNames::magicWand, Add<MagicOrbManaging>},
    };
    // A monster is carried by its animated model.
    if (name == HandNames::littleMonster) object.AddComponent<Animator>();
    // An unknown name throws std::out_of_range here.
    return adders.at(name)(object);
}

// The template's function fills `made` through a reference, so it has to run before Instantiate
// returns. `at` is copied into it.
game::BabyController& PlayerScene::MakeBaby(const Vector3& at) {
    game::BabyController* made = nullptr;
    Instantiate(Prefab{
        "Baby", [&made, at](GameObject& root) {
            root.transform().SetPosition(at);
            auto& baby = root.AddComponent<game::BabyController>();
            root.AddComponent<Animator>();
            baby.additionalRig = root.AddComponent<Rig>();
            baby.interactLayer = kInteractable;
            baby.afterPickUpLayer = 12;
            GameObject& detection = Child("Detection Target", root);
            detection.layer = kInteractable;
            baby.babyDetectionCol = detection.AddComponent<CapsuleCollider>(0.2f, 0.6f);
            GameObject& hips = Child("Hips", root);
            hips.transform().SetLocalPosition({0, -0.1f, 0});
            hips.AddComponent<BoxCollider>(Vector3{0.2f, 0.2f, 0.2f});
            baby.allRagdollRigidBodies = {hips.AddComponent<Rigidbody>()};
            // Each joint is the child of the one before, up to the head and eyes, so turning a
            // lower one carries everything above it.
            Transform& spine = Child("Spine", root).transform();
            Transform& spineOne = Child("Spine1", spine.gameObject()).transform();
            Transform& spineTwo = Child("Spine2", spineOne.gameObject()).transform();
            baby.spine = spine;
            baby.spineOne = spineOne;
            baby.spineTwo = spineTwo;
            Transform& head = Child("HeadRig", spineTwo.gameObject()).transform();
            baby.headRigTR = head;
            baby.leftEyeTR = Child("LeftEye", head.gameObject()).transform();
            baby.rightEyeTR = Child("RightEye", head.gameObject()).transform();
            baby.faceSkinnedMR = Child("Face", root).AddComponent<SkinnedMeshRenderer>(6);
            baby.eatingFoodParticlesSystem = Child("EatingFood", root).AddComponent<ParticleSystem>();
            baby.fartParticlesSystem = Child("Fart", root).AddComponent<ParticleSystem>();
            baby.changingDiaperParticlesSystem = Child("ChangingDiaper", root).AddComponent<ParticleSystem>();
            baby.babyHealingParticlesSystem = Child("Healing", root).AddComponent<ParticleSystem>();
            made = &baby;
        }});
    return *made;
}

GameObject* PlayerScene::Hold(const Hand& held) {
    if (held.kind == Hand::Kind::Empty) return nullptr;
    GameObject* o = nullptr;
    if (held.kind == Hand::Kind::Baby) {
        // Made at zero and attached without keeping its world place, so it sits right on the
        // hand's baby point.
        game::BabyController& baby = MakeBaby(Vectors::zero);
        baby.transform().SetParent(hand->babyPos.get(), false);
        baby.SetIS_PICKED(true);
        baby.babyDetectionCol->gameObject().layer = 12;  // out of the look-at ray, as a held baby is
        o = &baby.gameObject();
        hand->hand().TakeBaby(*o);
    } else {
        // Every item hangs at the milk bottle's point, whatever its name.
        o = &GameObject::Create("Held " + held.name, hand->milkBottlePos.get());
        o->AddComponent<Rigidbody>().isKinematic = true;
        AddItem(*o, held.name);
        hand->hand().Take(*o, held.name);
    }
    return o;  // the drop control shows with it
}

// The waits step the whole scene: 25 and 15 frames of 0.05 s are 2 s of game time, which also
// advances any delay already running. Loading is asked for only after the start has had its time.
game::MediationAdsManager& PlayerScene::ReadyAds() {
    auto& ads = GameObject::Create("MediationAds").AddComponent<game::MediationAdsManager>();
    Sdk::mediation().Init("test-app-key", {MediationAdUnit::Interstitial});
    Frames(25);  // the SDK's start
    Sdk::mediation().LoadInterstitial();
    Frames(15);  // the load
    EXPECT_TRUE(Sdk::mediation().IsInterstitialReady());
    ads.SetAreAdsInitialized(true);
    ads.SetInterstitialsCooldown(0);
    return ads;
}

// The name is copied because the maker may outlive the view. The target is made only when the
// maker is called, so a table of cases can be written before a scene is loaded.
MakeTarget Item(std::string_view name) {
    return [name = std::string(name)]() -> GameObject& {
        GameObject& t = PlayerScene::Target(name);
        PlayerScene::AddItem(t, name);
        return t;
    };
}

MakeTarget Named(const char* name) {
    using Adder = Component& (*)(GameObject&);
    static const std::map<std::string_view, Adder> adders = {
        {"KitchenTable_02 (1)", Add<game::GuestsTableManaging>},
        {"Surprise Box", Add<game::SurpriseBoxManaging>},
        {"KitchenDesk ForSteak", Add<game::KitchenDeskManaging>},
        {"Picture_02-SECRET", Add<game::SecretPictureManaging>},
    };
    // Only the pointer is kept, so `name` should be a literal. A name not in the table throws when
    // the maker is called, not here.
    return [name]() -> GameObject& {
        GameObject& target = PlayerScene::Target(name, false);
        adders.at(name)(target);
        return target;
    };
}

// `set` runs on the finished, already woken baby, so its values replace those from waking.
MakeTarget Baby(std::function<void(game::BabyController&)> set) {
    return [set]() -> GameObject& {
        game::BabyController& baby = PlayerScene::MakeBaby();
        if (set) set(baby);
        return baby.gameObject();
    };
}

const SimulatedAdMediation& PlayerScene::Mediation() {
    // A cast to a reference throws std::bad_cast if another mediation is in place, so a caller
    // never gets null.
    return dynamic_cast<const SimulatedAdMediation&>(Sdk::mediation());
}

}  // namespace player_tests

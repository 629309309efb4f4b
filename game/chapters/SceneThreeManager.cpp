#include "game/chapters/SceneThreeManager.h"

#include <array>

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/presentation/TweenSystem.h"
#include "game/babies/BabyController.h"
#include "game/chapters/ChapterThreePoses.h"
#include "game/chapters/HintsManagerSCThree.h"
#include "game/chapters/SecretPCManager.h"
#include "game/chapters/SecretRoomController.h"
#include "game/chapters/TheSecretDoor.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyFurniturePlacement.h"
#include "game/house/DoorManaging.h"
#include "game/house/SofaManaging.h"
#include "game/items/BaseBatManaging.h"
#include "game/items/ExtinguisherManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/HandCarry.h"
#include "game/shared/Layers.h"

namespace game {

namespace {
namespace Poses = ChapterThreePoses;

constexpr ChapterProfile kChapterThree{
    .levelNumber = 3,
    .milestoneEvent = "Milestones_03",
    .levelValue = "Level_3",
    .endFirstDelay = 0,
    .endSecondDelay = 30,
    .continueSceneIndex = 3,
    .nextSceneIndex = 1,
};
constexpr float kIntroDelay = 5;
constexpr float kLeaveSofaDelay = 8;
constexpr const char* kBabyCry = "BabyCry";
constexpr const char* kHorrorSurprise = "HorrorSurprise";
constexpr const char* kHouseBell = "HouseBell";
constexpr const char* kSpray = "fireExtinguisho";
constexpr const char* kStanding = "StayOnGround";
constexpr const char* kTPose = "theTPose";

// The girls' places on the bed, under `babiesOnBedParentTR`.
struct BedPlace {
    engine::Ref<BabyController> SceneThreeManager::*baby;
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
};
constexpr BedPlace kBedPlaces[] = {
    {&SceneThreeManager::clownBabyGirl, Poses::clownGirlOnBedLocalPosition, Poses::clownGirlOnBedLocalEuler},
    {&SceneThreeManager::blueBabyGirl, Poses::blueGirlOnBedLocalPosition, Poses::blueGirlOnBedLocalEuler},
};

constexpr float kTigerBurstWait = 0.35f;
constexpr float kTigerDestroyDelay = 0.5f;
constexpr std::array<float, 3> kWayPointLegSeconds = {4, 1.5f, 3};
constexpr float kFarAwaySeconds = 2;

// The secret room's passages.
constexpr float kPassageMoveSeconds = 1.5f;
constexpr float kEntryTurnSeconds = 0.25f;
constexpr float kExitTurnSeconds = 0.5f;

constexpr int kBabiesToHeal = 3;
constexpr float kHealFirstLegSeconds = 1;
constexpr float kHealSecondLegSeconds = 0.15f;

engine::Transform* PlayerTransform() {
    auto* player = PlayerController::instance.get();
    return player ? &player->transform() : nullptr;
}

void SetControllerEnabled(bool on) {
    auto* player = PlayerController::instance.get();
    if (!player) return;
    if (auto* controller = player->characterController.get()) controller->SetEnabled(on);
}

void SwitchLights(const std::vector<engine::Ref<engine::Light>>& lights, bool on) {
    for (const auto& light : lights)
        if (auto* l = light.get()) l->gameObject().SetActive(on);
}

// The controller on the secret room's object; nullptr without either.
SecretRoomController* RoomController(const engine::Ref<engine::GameObject>& room) {
    engine::GameObject* object = room.get();
    return object ? object->GetComponent<SecretRoomController>() : nullptr;
}
}  // namespace

SceneThreeManager::SceneThreeManager() : ChapterManager(kChapterThree) {}

const std::vector<SceneThreeManager::Row>& SceneThreeManager::Rows() {
    using M = SceneThreeManager;
    static const std::vector<Row> rows = {
        {.group = 0, .stone = 0, .step = 1, .effects = &M::WentOutFront},
        {.group = 0, .stone = 1, .step = 2, .effects = &M::ScarySceneEnded, .hint = true},
        {.group = 1, .stone = 0, .step = 3, .effects = &M::CardPassed, .hint = true},
        {.group = 2, .stone = 0, .step = 4, .effects = &M::EnteredTheRoom},
        {.group = 3,
         .stone = 0,
         .step = 5,
         .effects = &M::RecordingEnded,
         .hint = true,
         .afterEvent = &M::RecolourFirstLines},
        {.group = 3, .stone = 1, .step = 6, .effects = &M::WandPicked, .hint = true},
        {.group = 3, .stone = 2, .step = 7, .effects = &M::LeftTheRoom},
        {.group = 4, .stone = 0, .step = 8, .effects = &M::LastCutSceneEnded},
        {.group = 5, .stone = 0, .step = 9, .effects = &M::BabiesHealed},
        {.group = 6, .stone = 0, .step = 10, .effects = &M::DoorUsed, .hint = true},
        {.group = 6, .stone = 1, .step = 11, .effects = &M::BellRang, .hint = true},
        {.group = 6, .stone = 2, .step = 12, .effects = &M::MotherArrives},
    };
    return rows;
}

std::optional<int> SceneThreeManager::StepOf(int groupIndex, int stoneIndex) const {
    return StepIn<SceneThreeManager>(Rows(), groupIndex, stoneIndex);
}

std::span<const SceneThreeManager::Cues> SceneThreeManager::CueRows() {
    using M = SceneThreeManager;
    static constexpr Cues rows[] = {
        // The bear taken while the chapter waits for the horror surprise: the surprise, and the bear stays.
        {.cue = ChapterCue::bearToyTaken, .step = 2, .taken = &M::BearToyTaken},
        // Every pick of the extinguisher tells the secret room, a second one too.
        {.cue = ChapterCue::extinguisherTaken, .taken = &M::ExtinguisherTaken},
        // The wand's first pick in the secret room, once the fire is out: the way out opens.
        {.cue = ChapterCue::wandTaken, .step = 6, .taken = &M::WandTaken},
        // A baby healed while the chapter waits for the third: it is carried back into the house.
        {.cue = ChapterCue::babyHealed, .step = 9, .taken = &M::BabyHealed},
    };
    return rows;
}

bool SceneThreeManager::AnswerCue(ChapterCue cue, engine::GameObject* from) {
    return AnswerFrom<SceneThreeManager>(*this, CueRows(), cue, from);
}

void SceneThreeManager::BearToyTaken(engine::GameObject& /*bear*/) {
    TriggerSpecialScaryScene();
}

void SceneThreeManager::ExtinguisherTaken(engine::GameObject& /*extinguisher*/) {
    if (auto* room = SecretRoomController::instance.get()) room->TriggerWhenExtinguisherIsPickedEvt();
}

void SceneThreeManager::WandTaken(engine::GameObject& /*wand*/) {
    if (auto* room = SecretRoomController::instance.get()) room->TriggerWhenMagicWandIsPicked();
    ValidateMilestone(3, 1);
}

void SceneThreeManager::BabyHealed(engine::GameObject& baby) {
    BabyHealedLastStep(baby.GetComponent<BabyController>());
}

void SceneThreeManager::Awake() {
    if (!instance) instance = this;
    TakeChaptersPlace();
}

void SceneThreeManager::Start() {
    if (auto* sofa = sofaScript.get())
        if (auto* player = PlayerTransform()) sofa->WatchTVOnSofa(*player);
    CageTheClownBoy();
    for (const auto* object : {&prisonShield, &theSecretEntryDoor, &secretKeyCard, &theSecretRoom,
                               &theBlackPanel, &specialSceneThreeLight})
        Switch(*object, false);
    Switch(horrorDecorations, true);
    PlaceGirlsOnBed();
    StartRoutine(IntroRoutine(kIntroDelay));
    ArrangeAutoInterstitials();
}

void SceneThreeManager::Update() {
    if (!rotateTigers) return;
    if (auto* centre = tigersRotationCenter.get())
        centre->Rotate(engine::Vectors::up, tigersRotationSpeed * engine::Time::deltaTime(),
                       engine::Space::Self);
}

// The spray sounds at a point, which outlives the scene, and loops until its routine stops it: a chapter
// left for the main menu meanwhile stops it itself.
void SceneThreeManager::OnDestroy() {
    if (spraySounding) engine::AudioToolkit::Stop(kSpray);
    ChapterManager::OnDestroy();
}

void SceneThreeManager::OnIntroEnded() {
    Switch(awakeningAnim, true);
    Invoke("EndIntroAndLeaveSofa", kLeaveSofaDelay);
    if (BabyController* girl = blueBabyGirl.get(); girl && girl->headRigTR)
        engine::AudioToolkit::PlayAttached(kBabyCry, *girl->headRigTR);
}

void SceneThreeManager::EndIntroAndLeaveSofa() {
    if (auto* sofa = sofaScript.get())
        if (auto* player = PlayerTransform()) sofa->GetOutOfSofa(*player);
    SetOnDuty(Line(0));
    ShowControls(true);
}

void SceneThreeManager::RequestHint(int groupIndex, int stoneIndex) {
    if (auto* hints = HintsManagerSCThree::instance.get())
        hints->CheckIfHintAvailable(groupIndex, stoneIndex);
}

void SceneThreeManager::ValidateMilestone(int groupIndex, int stoneIndex) {
    AcceptMilestone<SceneThreeManager>(*this, Rows(), groupIndex, stoneIndex);
}

// ---- The rows ----

void SceneThreeManager::WentOutFront() {
    AdvanceSubLine(0, 0);
}

void SceneThreeManager::ScarySceneEnded() {
    HideSubLines(0, 1);
    CompleteLine(Line(0));
    ActivateLine(Line(1));
}

void SceneThreeManager::CardPassed() {
    CompleteLine(Line(1));
    ActivateLine(Line(2));
}

void SceneThreeManager::EnteredTheRoom() {
    CompleteLine(Line(2));
    ActivateLineAtFirstSubLine(3);
}

void SceneThreeManager::RecordingEnded() {
    AdvanceSubLine(3, 0);
}

void SceneThreeManager::RecolourFirstLines() {
    RecolourLines(2);
}

void SceneThreeManager::WandPicked() {
    AdvanceSubLine(3, 1);
}

// The babies are taken far away until the last cut scene; the boy leaves the cage first, so that the cage,
// a shield from now on, can be broken without taking him along.
void SceneThreeManager::LeftTheRoom() {
    HideSubLines(3, 2);
    CompleteLine(Line(3));
    ActivateLine(Line(4));
    for (const auto& wall : roomShieldsWalls)
        if (auto* w = wall.get()) w->layer = Layers::interactable;
    if (auto* cage = CageWithNeighbors.get()) cage->layer = Layers::interactable;
    if (auto* boy = clownBabyBoy.get()) boy->transform().SetParent(nullptr);
    for (const auto& baby : {blueBabyGirl, clownBabyGirl, clownBabyBoy})
        if (auto* b = baby.get()) engine::TweenSystem::Move(b->transform(), Poses::farAway, kFarAwaySeconds);
}

void SceneThreeManager::LastCutSceneEnded() {
    CompleteLine(Line(4));
    ActivateLine(Line(5));
}

void SceneThreeManager::BabiesHealed() {
    CompleteLine(Line(5));
    ActivateLineAtFirstSubLine(6);
}

void SceneThreeManager::DoorUsed() {
    AdvanceSubLine(6, 0);
}

void SceneThreeManager::BellRang() {
    if (auto* door = homeEntryDoor.get()) engine::AudioToolkit::PlayAttached(kHouseBell, door->transform());
    AdvanceSubLine(6, 1);
}

void SceneThreeManager::MotherArrives() {
    engine::AudioToolkit::Stop(kHouseBell);
    SetPlayerBlocked(true);
    HideSubLines(6, 2);
    CompleteLine(Line(6));
    Switch(touchControlsRig, false);
    if (auto* director = lastMotherCutScene.get()) director->Play();
}

// ---- The start ----

void SceneThreeManager::CageTheClownBoy() {
    BabyController* boy = clownBabyBoy.get();
    const engine::GameObject* cage = CageWithNeighbors.get();
    if (!boy || !cage) return;
    BabyFurniturePlacement::PlaceUnder(*boy, cage->transform(), kStanding, Poses::inCageLocalPosition,
                                       Poses::inCageLocalEuler);
    boy->gameObject().SetActive(true);
    boy->ActivateAFaceExpression(FaceExpression::sadFace);
    boy->ControlBabyInteractibility(false);
}

void SceneThreeManager::PlaceGirlsOnBed() {
    engine::Transform* bed = babiesOnBedParentTR.get();
    if (!bed) return;
    for (const BedPlace& place : kBedPlaces)
        if (BabyController* girl = (this->*place.baby).get()) {
            BabyFurniturePlacement::PlaceUnder(*girl, *bed, kStanding, place.localPosition, place.localEuler);
            girl->ActivateAFaceExpression(FaceExpression::sadFace);
            girl->ControlRigTargetFollower(0);
            girl->ControlBabyInteractibility(false);
        }
}

// ---- The horror surprise ----

// The bear toy may be taken again while the surprise runs (the step waits for its end): one surprise only.
void SceneThreeManager::TriggerSpecialScaryScene() {
    if (IsRoutineRunning(scaryScene)) return;
    scaryScene = StartRoutine(ScarySceneRoutine());
}

engine::Routine SceneThreeManager::ScarySceneRoutine() {
    engine::AudioToolkit::Stop(kBabyCry);
    SetPlayerBlocked(true);
    ShowControls(false);
    TurnTheGirls();
    SwitchLights(normalRoofLights, false);
    SwitchLights(redRoofLights, true);
    if (auto* player = PlayerTransform()) engine::AudioToolkit::PlayAttached(kHorrorSurprise, *player);
    co_await engine::Seconds(0.1f);
    if (auto* player = PlayerTransform()) {
        engine::TweenSystem::Move(*player, Poses::scaredPlayerPosition, 0.1f);
        engine::TweenSystem::Rotate(*player, Poses::scaredPlayerEuler, 0.75f);
    }
    engine::GameObject& centre = engine::GameObject::Create("TigersRotationCenter");
    centre.transform().SetPosition(Poses::scaredPlayerPosition + Poses::tigersCentreRise);
    tigersRotationCenter = centre.transform();
    co_await engine::Seconds(0.8f);
    CircleTheTigers();
    co_await engine::Seconds(5);
    Switch(prisonShield, true);
    if (auto* girl = clownBabyGirl.get()) MoveBabyAlongWayPoints(girl->transform());
    co_await engine::Seconds(2);
    if (auto* girl = blueBabyGirl.get()) MoveBabyAlongWayPoints(girl->transform());
    co_await engine::Seconds(3.5f);
    for (const auto& tiger : tigers) {
        if (auto* t = tiger.get())
            if (auto* monster = t->GetComponentInChildren<MonsterManaging>()) monster->RePlayBothVFXs();
        co_await engine::Seconds(kTigerBurstWait);
        if (auto* t = tiger.get()) {
            t->SetActive(false);
            engine::Destroy(*t, kTigerDestroyDelay);
        }
    }
    co_await engine::Seconds(2);
    rotateTigers = false;
    Switch(secretKeyCard, true);
    SetPlayerBlocked(false);
    ShowControls(true);
    ValidateMilestone(0, 1);
}

void SceneThreeManager::TurnTheGirls() {
    BabyController* clown = clownBabyGirl.get();
    BabyController* blue = blueBabyGirl.get();
    if (!clown || !blue) return;
    clown->ActivateAnAnimState(kTPose);
    blue->ActivateAnAnimState(kTPose);
    blue->ActivateAFaceExpression(FaceExpression::horror);
    clown->ActivateAFaceExpression(FaceExpression::horror);
    clown->transform().SetLocalPosition(Poses::clownGirlScaryLocalPosition);
    blue->transform().SetLocalPosition(Poses::blueGirlScaryLocalPosition);
    for (BabyController* girl : {clown, blue}) {
        girl->transform().LookAt(Poses::scaredPlayerPosition);
        girl->ControlHorrorMode(true);
    }
}

void SceneThreeManager::CircleTheTigers() {
    engine::Transform* centre = tigersRotationCenter.get();
    if (!centre || !horrorTigerPrefab) return;
    for (const Poses::TigerPlace& place : Poses::tigerPlaces) {
        engine::GameObject& tiger = engine::Instantiate(horrorTigerPrefab, centre);
        tiger.transform().SetLocalPosition(place.localPosition);
        tiger.transform().SetLocalEulerAngles(place.localEuler);
        if (auto* monster = tiger.GetComponentInChildren<MonsterManaging>()) monster->PlayerBothVFXs();
        tigers.emplace_back(tiger);
    }
    rotateTigers = true;
}

void SceneThreeManager::MoveBabyAlongWayPoints(engine::Ref<engine::Transform> target) {
    MoveAlong(target, 0);
}

// Each leg reads its way point when it starts.
void SceneThreeManager::MoveAlong(engine::Ref<engine::Transform> target, std::size_t leg) {
    engine::Transform* moved = target.get();
    if (!moved || leg >= wayPointsForBabies.size() || leg >= kWayPointLegSeconds.size()) return;
    const engine::Transform* point = wayPointsForBabies[leg].get();
    if (!point) return;
    engine::TweenSystem::Move(*moved, point->position(), kWayPointLegSeconds[leg])
        .OnComplete(*this, [this, target, leg] { MoveAlong(target, leg + 1); });
}

// ---- The picture, the fire ----

// The picture breaks once: a second blow while the first still falls would play its crack again.
void SceneThreeManager::TriggerSpecialDoorFoundEvt(engine::Ref<engine::GameObject> bat) {
    if (IsRoutineRunning(pictureBreak) || !secretPicture) return;
    engine::GameObject* held = bat.get();
    auto* swing = held ? held->GetComponent<BaseBatManaging>() : nullptr;
    if (!swing) return;
    pictureBreak = StartRoutine(BreakSecretPictureRoutine(*swing));
}

engine::Routine SceneThreeManager::BreakSecretPictureRoutine(engine::Ref<BaseBatManaging> bat) {
    if (auto* swing = bat.get()) swing->SimulateTaping();
    co_await engine::Seconds(0.15f);
    if (auto* picture = secretPicture.get())
        engine::AudioToolkit::PlayAt("littleCrack", picture->transform().position());
    co_await engine::Seconds(0.05f);
    if (auto* picture = secretPicture.get()) engine::Destroy(*picture);
    if (auto* slider = cardSliderMachine.get()) slider->layer = Layers::interactable;
}

// Put out only at the step that waits for the wand (the recording has ended), and once: earlier, the wand
// would become free before the chapter asks for it.
void SceneThreeManager::TriggerFireShutDownEvt(engine::Ref<SecretPCManager> pc,
                                               engine::Ref<ExtinguisherManaging> extinguisher) {
    if (!AwaitsMilestone(3, 1) || IsRoutineRunning(fireShutDown) || !pc || !extinguisher) return;
    pc->gameObject().layer = Layers::defaultLayer;
    fireShutDown = StartRoutine(ExtinguishFireRoutine(pc, extinguisher));
}

engine::Routine SceneThreeManager::ExtinguishFireRoutine(engine::Ref<SecretPCManager> pc,
                                                         engine::Ref<ExtinguisherManaging> extinguisher) {
    if (auto* computer = pc.get()) computer->fireIsBeingExtinguished = true;
    if (auto* player = PlayerTransform())
        spraySounding = engine::AudioToolkit::PlayAt(kSpray, player->position());
    if (auto* spray = extinguisher.get()) spray->ControlIceThrowVFX(true);
    co_await engine::Seconds(3);
    if (auto* controller = RoomController(theSecretRoom)) controller->TriggerFireEnded();
    co_await engine::Seconds(1.5f);
    engine::AudioToolkit::Stop(kSpray);
    spraySounding = false;
    if (auto* spray = extinguisher.get()) {
        spray->ControlIceThrowVFX(false);
        // Dropped by the player meanwhile, it is on the floor already: the hand may hold something else.
        if (HandCarry::Holds(spray->gameObject())) spray->DropTheExtinguisher();
    }
    if (auto* wand = theMagicWand.get()) wand->layer = Layers::interactable;
    if (auto* computer = pc.get()) computer->fireIsBeingExtinguished = false;
}

// ---- The healing ----

// The baby cannot be taken on its way back: a pick would end the carrying legs, and with them its count, so
// that the third baby would never be counted and the chapter could not end.
void SceneThreeManager::BabyHealedLastStep(engine::Ref<BabyController> baby) {
    BabyController* healed = baby.get();
    if (!healed || babyHealWayPoints.size() < 2 || !babyHealWayPoints[0] || !babyHealWayPoints[1]) return;
    healed->ControlBabyInteractibility(false);
    engine::TweenSystem::Move(healed->transform(), babyHealWayPoints[0]->position(), kHealFirstLegSeconds)
        .OnComplete(*this, [this, baby] {
            BabyController* b = baby.get();
            if (!b || !babyHealWayPoints[1]) return;
            engine::TweenSystem::Move(b->transform(), babyHealWayPoints[1]->position(),
                                      kHealSecondLegSeconds);
            StartRoutine(ReturnHealedBabyRoutine(baby));
        });
}

engine::Routine SceneThreeManager::ReturnHealedBabyRoutine(engine::Ref<BabyController> baby) {
    co_await engine::Seconds(0.2f);
    if (auto* b = baby.get()) SetHealedBabyInPlace(*b);
    ++healedBabiesCount;
    if (healedBabiesCount != kBabiesToHeal) co_return;
    ValidateMilestone(5, 0);
    Switch(horrorDecorations, false);
    co_await engine::Seconds(1);
    engine::GameObject* wandObject = theMagicWand.get();
    if (!wandObject) co_return;
    // Only a wand still in the hand is dropped: the drop empties the hand, whatever the hand holds.
    if (auto* wand = wandObject->GetComponent<MagicOrbManaging>(); wand && HandCarry::Holds(*wandObject))
        wand->DropTheMagicOrb();
    wandObject->SetActive(false);
}

// The carrying legs are ended first: in a long frame the last one could land after the placement, whatever
// the order of the frame's phases. A baby healed where the player had laid or seated it leaves that piece of
// furniture free again.
void SceneThreeManager::SetHealedBabyInPlace(BabyController& baby) {
    engine::TweenSystem::KillTweens(baby.transform());
    BabyFurniturePlacement::FreeFurniture(baby);
    const Poses::HealedPlace& place = baby.useClownBoyModel    ? Poses::clownBoyHealed
                                      : baby.useClownGirlModel ? Poses::clownGirlHealed
                                                               : Poses::blueGirlHealed;
    baby.transform().SetPosition(place.position);
    baby.transform().SetEulerAngles(place.euler);
    baby.ActivateAnAnimState(place.state);
    baby.ControlBabyInteractibility(true);
}

// ---- The last cut scenes ----

void SceneThreeManager::TriggerLastCutScene() {
    Switch(blackPanelForAnim, true);
    Switch(CageWithNeighbors, false);
    ShowControls(false);
    if (auto* director = lastCutScene.get()) director->Play();
}

void SceneThreeManager::PlaceScaryBabiesBehindPlayer() {
    BabyController* boy = clownBabyBoy.get();
    BabyController* clown = clownBabyGirl.get();
    BabyController* blue = blueBabyGirl.get();
    if (!boy || !clown || !blue) return;
    boy->transform().SetParent(nullptr);
    boy->ActivateAnAnimState(kTPose);
    boy->ActivateAFaceExpression(FaceExpression::horror);
    boy->ControlHorrorMode(true);
    clown->transform().SetParent(nullptr);
    blue->transform().SetParent(nullptr);
    engine::TweenSystem::KillTweens(boy->transform());
    engine::TweenSystem::KillTweens(clown->transform());
    engine::TweenSystem::KillTweens(blue->transform());
    boy->transform().SetPosition(Poses::clownBoyBehindPlayer);
    clown->transform().SetPosition(Poses::clownGirlBehindPlayer);
    blue->transform().SetPosition(Poses::blueGirlBehindPlayer);
    for (BabyController* baby : {boy, clown, blue}) baby->ControlRigTargetFollower(1);
    if (const engine::Transform* player = PlayerTransform())
        for (BabyController* baby : {boy, clown, blue}) baby->transform().LookAt(*player);
    for (BabyController* baby : {boy, clown, blue}) baby->ControlBabyInteractibility(true);
    Switch(fakeDeadDog, false);
}

void SceneThreeManager::OnLastCutSceneEndEvent() {
    ShowControls(true);
    Switch(blackPanelForAnim, false);
    PutTheWandInTheHand();
    ValidateMilestone(4, 0);
    Switch(specialSceneThreeLight, true);
    engine::Transform* player = PlayerTransform();
    if (!player) {
        RecolourLines(4);
        return;
    }
    engine::AudioToolkit::PlayAttached(kHorrorSurprise, *player);
    if (const BabyController* boy = clownBabyBoy.get()) {
        player->LookAt(boy->transform());
        player->SetEulerAngles({0, player->eulerAngles().y, 0});
    }
    RecolourLines(4);
}

// The end signal may come again (a replayed timeline): the chapter ends once.
void SceneThreeManager::HandleLastMotherCutSceneEndEvent() {
    if (HasEnded()) return;
    BeginLevelEnd();
}

// ---- The secret room ----

void SceneThreeManager::ActivateTheSecretDoor() {
    Switch(theSecretEntryDoor, true);
    if (auto* door = theSecretEntryDoor.get())
        if (auto* secret = door->GetComponent<TheSecretDoor>()) secret->accessIsON = true;
}

// The player is held for the whole passage: with its controller off, a walk or a look would fight the
// tweens that carry it.
void SceneThreeManager::AccessTheSecretRoom() {
    engine::Transform* player = PlayerTransform();
    const engine::Transform* target = secretRoomTargetTR.get();
    if (passageRunning || !player || !target) return;
    passageRunning = true;
    Switch(theSecretRoom, true);
    if (auto* controller = RoomController(theSecretRoom)) controller->InitiateRoomSetup();
    Switch(theBlackPanel, true);
    savedPlayerPosition = player->position();
    savedPlayerEuler = player->eulerAngles();
    SetControllerEnabled(false);
    SetPlayerBlocked(true);
    engine::TweenSystem::Move(*player, target->position(), kPassageMoveSeconds).OnComplete(*this, [this] {
        SetControllerEnabled(true);
        engine::Transform* moved = PlayerTransform();
        if (!moved) return;
        engine::TweenSystem::Rotate(*moved, Poses::inSecretRoomEuler, kEntryTurnSeconds)
            .OnComplete(*this, [this] {
                Switch(theBlackPanel, false);
                EndPassage();
                ValidateMilestone(2, 0);
            });
    });
}

void SceneThreeManager::GetOutOfTheSecretRoom() {
    engine::Transform* player = PlayerTransform();
    if (passageRunning || !player) return;
    passageRunning = true;
    Switch(theBlackPanel, true);
    Switch(theSecretEntryDoor, false);
    // With the entry door gone for good, the way out has done its work: the look-at ray, which sees through
    // walls, would otherwise find it from the garden and carry the player back to the hall again.
    if (auto* controller = RoomController(theSecretRoom))
        if (auto* exit = controller->exitDoor.get()) exit->accessIsON = false;
    PutTheWandInTheHand();
    SetControllerEnabled(false);
    SetPlayerBlocked(true);
    engine::TweenSystem::Move(*player, savedPlayerPosition, kPassageMoveSeconds).OnComplete(*this, [this] {
        engine::Transform* moved = PlayerTransform();
        if (!moved) return;
        engine::TweenSystem::Rotate(*moved, savedPlayerEuler, kExitTurnSeconds).OnComplete(*this, [this] {
            Switch(theBlackPanel, false);
            SetControllerEnabled(true);
            EndPassage();
        });
    });
    ValidateMilestone(3, 2);
}

// Out of the room (whose door is hidden for good once the player is out, so that a wand left lying there
// would leave the shields and the healing without it) and at the last cut scene's end, the wand comes into
// the hand; what else the hand held falls first, so that the hand never holds two things.
void SceneThreeManager::PutTheWandInTheHand() {
    InteractionManager* hand = InteractionManager::instance.get();
    engine::GameObject* wandObject = theMagicWand.get();
    auto* wand = wandObject ? wandObject->GetComponent<MagicOrbManaging>() : nullptr;
    if (!hand || !wand || HandCarry::Holds(*wandObject)) return;
    if (hand->hand().handlingAnItem()) hand->DropHeldObject();
    wand->PickTheMagicWand(hand->milkBottlePos);
    hand->ManualPickupDeclaration(*wand);
}

void SceneThreeManager::EndPassage() {
    SetPlayerBlocked(false);
    passageRunning = false;
}

// ---- Helpers ----

void SceneThreeManager::ShowControls(bool shown) {
    Switch(instructionsPanel, shown);
    Switch(touchControlsRig, shown);
}

void SceneThreeManager::RecolourLines(int last) {
    for (int k = 0; k <= last; ++k) RecolourLine(Line(k));
}

}  // namespace game

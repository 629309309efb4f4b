/*
 * Runs chapter two from a table of milestones: a reported group and stone is looked up in Rows(),
 * and the row names the method that changes the scene and the objective lines. The three rows that
 * start a cut scene leave levelStepCount alone; the handler for the end of that timeline adds the
 * step and gives the controls back. Start hides or locks things that later rows and handlers
 * reveal, so the code relies on them running in the table's order. Cues go through a second,
 * smaller table, and the babies are moved by helpers that set a parent and a fixed local pose.
 */
#include "game/chapters/SceneTwoManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/PlayableDirector.h"
#include "game/babies/BabyController.h"
#include "game/chapters/HintsManagerSCTwo.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyChairManaging.h"
#include "game/house/BabyFurniturePlacement.h"
#include "game/house/DoorManaging.h"
#include "game/house/LightValueSaver.h"
#include "game/house/SmartHomeManaging.h"
#include "game/house/SofaManaging.h"
#include "game/items/BaseBatManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandNames.h"
#include "game/shared/Layers.h"

namespace game {

namespace {
constexpr ChapterProfile kChapterTwo{
    .levelNumber = 2,
    .milestoneEvent = "Milestones_02",
    .levelValue = "Level_2",
    .endFirstDelay = 10,
    .endSecondDelay = 5,
    .continueSceneIndex = 5,
    .nextSceneIndex = 5,
};
constexpr float kIntroDelay = 5;
constexpr float kLeaveSofaDelay = 8;
constexpr float kWitchVolume = 0.4f;
constexpr float kLightsDivisor = 10;
constexpr const char* kBabyCry = "BabyCry";
constexpr float kBabyCryVolume = 90;
// Bounds of the random value handed to PlayAttached with the cry, drawn again each time cut scene
// three ends.
constexpr float kBabyCryEarliest = 0.5f;
constexpr float kBabyCryLatest = 1.75f;
constexpr const char* kOnBedPose = "StayOnGround";
constexpr const char* kLyingPose = "LayOnBed";

// The babies' places on the big bed, under `babiesOnBedParentTR`.
struct BedPlace {
    // Names a field of the manager, not a baby, so the table can be constexpr; PlaceBabiesOnBed
    // resolves it against the running manager.
    engine::Ref<BabyController> SceneTwoManager::*baby;
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
};
constexpr BedPlace kBedPlaces[] = {
    {&SceneTwoManager::clownBabyGirl, {-3.3f, 2.788f, 0.23f}, {0, 25, 0}},
    {&SceneTwoManager::blueBabyGirl, {-2.1f, 2.775f, 0.3f}, {0, -15, 0}},
    {&SceneTwoManager::clownBabyBoy, {-2.7f, 2.775f, 0.13f}, {0, 0, 0}},
};
// Local to the cage, as the bed poses are local to babiesOnBedParentTR; under any other parent
// these numbers would put the boy somewhere else.
constexpr engine::Vector3 kInCageLocalPosition{-0.127f, 0.155f, -0.475f};
constexpr engine::Vector3 kInCageLocalEuler{0, -110, 0};
constexpr engine::Vector3 kLyingLocalPosition{-2.94f, 3, 0.5f};
constexpr engine::Vector3 kLyingLocalEuler{-83, 18.22f, -16.25f};

void SwitchAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* o = object.get()) o->SetActive(active);
}

// A baby in the player's hand leaves it by its own drop, so that the hand knows.
void LeaveTheHand(BabyController& baby) {
    // Without this test a baby lying on furniture would go through DropTheBaby too.
    if (HandCarry::Holds(baby.gameObject())) baby.DropTheBaby();
}
}  // namespace

SceneTwoManager::SceneTwoManager() : ChapterManager(kChapterTwo) {}

const std::vector<SceneTwoManager::Row>& SceneTwoManager::Rows() {
    using M = SceneTwoManager;
    static const std::vector<Row> rows = {
        {.group = 0, .stone = 0, .step = 1, .effects = &M::LookedThroughWindow, .advances = false},
        {.group = 1, .stone = 0, .step = 2, .effects = &M::SteakPicked},
        {.group = 1, .stone = 1, .step = 3, .effects = &M::SteakOnDesk, .hint = true},
        {.group = 1, .stone = 2, .step = 4, .effects = &M::MedicinePicked, .hint = true},
        {.group = 1, .stone = 3, .step = 5, .effects = &M::MedicineMerged},
        {.group = 2, .stone = 0, .step = 6, .effects = &M::SteakThrown, .advances = false, .hint = true},
        {.group = 3, .stone = 0, .step = 7, .effects = &M::BatPicked, .hint = true},
        {.group = 4, .stone = 0, .step = 8, .effects = &M::WentOutFront, .advances = false},
        {.group = 5, .stone = 0, .step = 9, .effects = &M::WentOutBack},
        {.group = 5, .stone = 1, .step = 10, .effects = &M::BearOnBed, .hint = true},
        {.group = 5, .stone = 2, .step = 11, .effects = &M::WentUpstairs, .hint = true},
        {.group = 6, .stone = 0, .step = 12, .effects = &M::BabyFed},
        {.group = 6, .stone = 1, .step = 13, .effects = &M::BabyInBed},
        {.group = 6, .stone = 2, .step = 14, .effects = &M::LightSwitched},
        {.group = 6, .stone = 3, .step = 15, .effects = &M::DoorUsed},
        {.group = 7, .stone = 0, .step = 16, .effects = &M::SatOnSofa, .endsChapter = true},
    };
    return rows;
}

void SceneTwoManager::Awake() {
    // The first living manager keeps the place. The reference reads as empty once its manager is
    // destroyed, so the next scene's manager can take it.
    if (!instance) instance = this;
    TakeChaptersPlace();
}

void SceneTwoManager::Start() {
    PlaceBabiesOnBed();
    // The sofa and the player are both needed; if either is absent the chapter still starts,
    // without the seating.
    if (auto* sofa = sofaScript.get())
        if (auto* player = PlayerController::instance.get()) sofa->WatchTVOnSofa(player->transform());
    // Stays locked until cut scene one ends, in HandleSignalOneReceived.
    if (auto* door = homeEntryDoor.get()) door->isLocked = true;
    Switch(CageWithNeighbors, false);
    Switch(fakeDeadDog, false);
    Switch(windowsBigObscurer, true);
    // The two trigger objects must start hidden: each is switched on by the row before its cut
    // scene, MedicineMerged for the second and BatPicked for the third, so that neither can be
    // reached early.
    for (const auto* object : {&touchControlsRig, &cutSceneTwoTrigger, &blackAnimPanel,
                               &custSceneThreeTrigger, &horrorDecorations})
        Switch(*object, false);
    SwitchAll(supriseTrigerMonsters, false);
    StartRoutine(IntroRoutine(kIntroDelay));
    ArrangeAutoInterstitials();
}

void SceneTwoManager::OnIntroEnded() {
    Switch(awakeningAnim, true);
    // Called by name, so the text must stay the same as the method bound in RegisterMethods.
    Invoke("EndIntroAndLeaveSofa", kLeaveSofaDelay);
    if (auto* speaker = witchAudioPlayer.get()) {
        speaker->clip = witchLaugh;
        speaker->volume = kWitchVolume;
        speaker->Play();
    }
}

void SceneTwoManager::EndIntroAndLeaveSofa() {
    if (auto* sofa = sofaScript.get())
        if (auto* player = PlayerController::instance.get()) sofa->GetOutOfSofa(player->transform());
    // The first objective and the controls come only after the player has been taken off the sofa.
    SetOnDuty(Line(0));
    ShowControls(true);
    Switch(royaleMage, false);
}

void SceneTwoManager::RequestHint(int groupIndex, int stoneIndex) {
    if (auto* hints = HintsManagerSCTwo::instance.get()) hints->CheckIfHintAvailable(groupIndex, stoneIndex);
}

void SceneTwoManager::ValidateMilestone(int groupIndex, int stoneIndex) {
    AcceptMilestone<SceneTwoManager>(*this, Rows(), groupIndex, stoneIndex);
}

std::optional<int> SceneTwoManager::StepOf(int groupIndex, int stoneIndex) const {
    return StepIn<SceneTwoManager>(Rows(), groupIndex, stoneIndex);
}

std::span<const SceneTwoManager::Cues> SceneTwoManager::CueRows() {
    using M = SceneTwoManager;
    // Static storage is needed here: the returned span only points at the rows and does not keep
    // them alive.
    static constexpr Cues rows[] = {
        // Every opening of the fridge while the chapter waits for the baby's meal lets the tigers out.
        {.cue = ChapterCue::fridgeOpened, .step = 12, .taken = &M::FridgeOpened},
    };
    return rows;
}

bool SceneTwoManager::AnswerCue(ChapterCue cue, engine::GameObject* from) {
    return AnswerFrom<SceneTwoManager>(*this, CueRows(), cue, from);
}

// The argument is not used, since the monsters come from supriseTrigerMonsters and not from the
// object that gave the cue.
void SceneTwoManager::FridgeOpened(engine::GameObject& /*fridge*/) {
    PlayTheSpecialTigerMonsterSurprises();
}

// ---- The rows ----

void SceneTwoManager::LookedThroughWindow() {
    CompleteLine(Line(0));
    ActivateLineAtFirstSubLine(1);
    ShowControls(false);
    // The player is not blocked here, unlike in the other two cut scenes, so
    // HandleSignalOneReceived restores the controls but has no block to lift.
    PlayCutScene(cutSceneOneDirector);
}

void SceneTwoManager::SteakPicked() {
    AdvanceSubLine(1, 0);
}

void SceneTwoManager::SteakOnDesk() {
    AdvanceSubLine(1, 1);
}

void SceneTwoManager::MedicinePicked() {
    AdvanceSubLine(1, 2);
}

void SceneTwoManager::MedicineMerged() {
    HideSubLines(1, 3);
    CompleteLine(Line(1));
    ActivateLine(Line(2));
    // The whole hierarchy changes layer, so child objects of the window become interactable as
    // well.
    if (auto* window = frontWindowTriggerScript.get()) Layers::SetInHierarchy(*window, Layers::interactable);
    Switch(cutSceneTwoTrigger, true);
}

// The dog takes the steak only: whatever else the hand holds (the bat, a baby) falls by its own drop and can
// be picked again, where destroying it would leave a step without its object.
void SceneTwoManager::SteakThrown() {
    if (InteractionManager* hand = InteractionManager::instance.get()) {
        engine::GameObject* held = hand->hand().lastHandledItem().get();
        // Both tests matter: the name tells the steak from other items, and the pointer is
        // dereferenced below.
        if (held && hand->hand().Holds(HandNames::meatSteack)) {
            // Hidden before it is destroyed, so it is out of sight even if the destruction takes
            // effect later.
            held->SetActive(false);
            engine::Destroy(*held);
        } else {
            // An empty hand also takes this branch, because held is then null.
            hand->DropHeldObject();
        }
        // Declared on both paths, whether the object was destroyed or dropped.
        hand->DeclareDropingObjectEvent();
    }
    CompleteLine(Line(2));
    ActivateLine(Line(3));
    SetPlayerBlocked(true);
    ShowControls(false);
    PlayCutScene(cutSceneTwoDirector);
}

void SceneTwoManager::BatPicked() {
    CompleteLine(Line(3));
    ActivateLine(Line(4));
    if (auto* door = homeEntryDoor.get()) door->CloseThedoor();
    // Cut scene three can be triggered only once the bat has been picked.
    Switch(custSceneThreeTrigger, true);
}

void SceneTwoManager::WentOutFront() {
    SetPlayerBlocked(true);
    CompleteLine(Line(4));
    ActivateLineAtFirstSubLine(5);
    ShowControls(false);
    Switch(horrorDecorations, true);
    PlayCutScene(cutSceneThreeDirector);
    InteractionManager* hand = InteractionManager::instance.get();
    // Held gives null for anything but the bat, so another item or a baby stays in the hand.
    if (auto* bat = hand ? hand->hand().Held<BaseBatManaging>() : nullptr) bat->DropTheBaseBallBat();
}

void SceneTwoManager::WentOutBack() {
    AdvanceSubLine(5, 0);
}

void SceneTwoManager::BearOnBed() {
    AdvanceSubLine(5, 1);
    // Ends the cry that HandleCutSceneThreeEndEvent started on the clown girl.
    engine::AudioToolkit::Stop(kBabyCry);
    for (const auto& baby : {blueBabyGirl, clownBabyGirl})
        if (auto* b = baby.get()) b->ActivateAFaceExpression(FaceExpression::normalSmile);
    // The cage is shown before the boy is put under it, since a child of a hidden object would not
    // be seen. He is left out of the smiles above because CageTheClownBoy gives him a sad face.
    Switch(CageWithNeighbors, true);
    CageTheClownBoy();
}

void SceneTwoManager::WentUpstairs() {
    HideSubLines(5, 2);
    CompleteLine(Line(5));
    ActivateLineAtFirstSubLine(6);
    SeatTheBlueGirl();
    engine::AudioToolkit::Play("SuperNatural");
}

void SceneTwoManager::BabyFed() {
    // Replaces the angry face she was given in SeatTheBlueGirl.
    if (auto* girl = blueBabyGirl.get()) girl->ActivateAFaceExpression(FaceExpression::normalSmile);
    engine::AudioToolkit::Play("BabyLaugh");
    LayTheClownGirlDown();
    AdvanceSubLine(6, 0);
}

void SceneTwoManager::BabyInBed() {
    AdvanceSubLine(6, 1);
}

void SceneTwoManager::LightSwitched() {
    AdvanceSubLine(6, 2);
}

void SceneTwoManager::DoorUsed() {
    HideSubLines(6, 3);
    CompleteLine(Line(6));
    ActivateLine(Line(7));
}

void SceneTwoManager::SatOnSofa() {
    CompleteLine(Line(7));
    // Nothing in this class lifts the block after this row, which is the one marked endsChapter.
    SetPlayerBlocked(true);
    ShowControls(false);
    Switch(sleepingAnimGO, true);
}

// ---- Cut scenes ----

void SceneTwoManager::HandleSignalOneReceived() {
    ShowControls(true);
    Switch(windowsBigObscurer, false);
    // A baby the player holds leaves the hand before it goes: the hand would otherwise stay full of a
    // baby that is not there.
    for (const auto& baby : {blueBabyGirl, clownBabyBoy, clownBabyGirl})
        if (auto* b = baby.get()) {
            LeaveTheHand(*b);
            b->gameObject().SetActive(false);
        }
    if (auto* door = homeEntryDoor.get()) door->isLocked = false;
    // The triggers of the first cut scene go off once it has played, so looking again does not
    // start it over.
    SwitchAll(firstCutSceneTriggers, false);
    // The step that the LookedThroughWindow row left uncounted.
    ++levelStepCount;
    RecolourLines(0, 0);
}

void SceneTwoManager::HandleCutSceneTwoEndEvent() {
    for (const auto* object : {&patrolingDog, &fakeCutSceneDog, &cutSceneTwoTrigger, &blackAnimPanel})
        Switch(*object, false);
    SetPlayerBlocked(false);
    ShowControls(true);
    ++levelStepCount;
    RecolourLines(0, 2);
}

void SceneTwoManager::HandleCutSceneThreeEndEvent() {
    Switch(hauntedMageHouse, false);
    // All three are switched on again after cut scene one hid them, then laid on the bed; the boy
    // is hidden once more below and stays so until CageTheClownBoy.
    for (const auto& baby : {blueBabyGirl, clownBabyBoy, clownBabyGirl})
        if (auto* b = baby.get()) b->gameObject().SetActive(true);
    PlaceBabiesOnBed();
    // The cry is attached to her head, so it needs both the girl and her head rig; without them
    // the scene goes on silently.
    if (BabyController* girl = clownBabyGirl.get(); girl && girl->headRigTR)
        engine::AudioToolkit::PlayAttached(kBabyCry, *girl->headRigTR, kBabyCryVolume,
                                           engine::Random::Range(kBabyCryEarliest, kBabyCryLatest), 0);
    // Must follow PlaceBabiesOnBed, which ends by making all of them smile.
    ShowFace(FaceExpression::crying);
    if (auto* door = babyRoomDoor.get()) door->CloseThedoor();
    if (auto* boy = clownBabyBoy.get()) boy->gameObject().SetActive(false);
    SetPlayerBlocked(false);
    Switch(blackAnimPanel, false);
    ShowControls(true);
    ++levelStepCount;
    RecolourLines(0, 4);
}

void SceneTwoManager::SpawnTheDeadDog() {
    Switch(fakeDeadDog, true);
}

void SceneTwoManager::HideThePatrolDog() {
    Switch(patrolingDog, false);
}

void SceneTwoManager::TurnLightsOff() {
    // Both names are bound in RegisterMethods, so a timeline may call either.
    SpecialTurnLightsOFF();
}

void SceneTwoManager::PlayTheSpecialTigerMonsterSurprises() {
    for (const auto& ref : supriseTrigerMonsters) {
        engine::GameObject* monster = ref.get();
        if (!monster) continue;
        // Shown before its effects are started, as they would not be visible under an inactive
        // object.
        monster->SetActive(true);
        if (auto* tiger = monster->GetComponentInChildren<MonsterManaging>()) tiger->PlayerBothVFXs();
    }
}

void SceneTwoManager::SpecialTurnLightsOFF() {
    for (const auto* lights : {&internalHomeLights, &gardenLights})
        for (const auto& ref : *lights) {
            engine::Light* light = ref.get();
            if (!light) continue;
            // Works from the saved value and not the current intensity, so a second call does not
            // dim further: a saved 2 gives 0.2 each time. A light without a saver keeps its
            // intensity.
            if (const auto* saver = light->gameObject().GetComponent<LightValueSaver>())
                light->intensity = saver->savedValue / kLightsDivisor;
        }
    // The panel's flag goes to off although the lights still glow faintly, so the flag does not
    // tell whether the intensity is zero.
    if (auto* panel = smartHomeManager.get()) panel->homeLightsAreON = false;
}

// ---- The babies ----

void SceneTwoManager::PlaceBabiesOnBed() {
    engine::Transform* bed = babiesOnBedParentTR.get();
    // Returns before the smile too, so without a bed the faces stay as they were.
    if (!bed) return;
    for (const BedPlace& place : kBedPlaces)
        if (BabyController* baby = (this->*place.baby).get())
            BabyFurniturePlacement::PlaceUnder(*baby, *bed, kOnBedPose, place.localPosition,
                                               place.localEuler);
    ShowFace(FaceExpression::normalSmile);
}

void SceneTwoManager::CageTheClownBoy() {
    BabyController* boy = clownBabyBoy.get();
    const engine::GameObject* cage = CageWithNeighbors.get();
    // Without a cage the boy stays hidden, as he was left after cut scene three.
    if (!boy || !cage) return;
    boy->gameObject().SetActive(true);
    BabyFurniturePlacement::PlaceUnder(*boy, cage->transform(), kOnBedPose, kInCageLocalPosition,
                                       kInCageLocalEuler);
    boy->ActivateAFaceExpression(FaceExpression::sadFace);
    // In the cage he is not to be picked up or used by the player.
    boy->ControlBabyInteractibility(false);
}

void SceneTwoManager::SeatTheBlueGirl() {
    BabyController* girl = blueBabyGirl.get();
    BabyChairManaging* chair = babyChairScript.get();
    // Checked before anything changes: with no chair she keeps her place and is made neither angry
    // nor hungry.
    if (!girl || !chair) return;
    // She leaves the hand or the furniture she was put in, which is free again: a baby bed left full of
    // nobody would refuse the baby that the chain puts to bed later.
    LeaveTheHand(*girl);
    BabyFurniturePlacement::FreeFurniture(*girl);
    chair->PutDownTheBaby(*girl);
    // The baby keeps her own record of the chair, next to what PutDownTheBaby does on the chair's
    // side.
    girl->isPutOnChair = true;
    girl->babyChairDECScript = *chair;
    girl->ActivateAFaceExpression(FaceExpression::Angry);
    girl->isHungry = true;
}

// She lies on the big bed whoever holds her now (the hand, the baby bed, the high chair): under another
// parent the bed's local pose would put her anywhere.
void SceneTwoManager::LayTheClownGirlDown() {
    BabyController* girl = clownBabyGirl.get();
    engine::Transform* bed = babiesOnBedParentTR.get();
    if (!girl || !bed) return;
    BabyFurniturePlacement::PlaceUnder(*girl, *bed, kLyingPose, kLyingLocalPosition, kLyingLocalEuler);
    girl->ControlRigTargetFollower(0);
}

// ---- Helpers ----

void SceneTwoManager::PlayCutScene(const engine::Ref<engine::PlayableDirector>& director) {
    // Callers hide the controls first, and the handler for the end of the timeline shows them
    // again, so each director must send its signal.
    if (auto* timeline = director.get()) timeline->Play();
}

void SceneTwoManager::ShowControls(bool shown) {
    Switch(instructionsPanel, shown);
    Switch(touchControlsRig, shown);
}

void SceneTwoManager::RecolourLines(int first, int last) {
    for (int k = first; k <= last; ++k) RecolourLine(Line(k));
}

void SceneTwoManager::ShowFace(FaceExpression expression) {
    // Hidden babies get the expression as well; only empty references are skipped.
    for (const auto& baby : {clownBabyGirl, blueBabyGirl, clownBabyBoy})
        if (auto* b = baby.get()) b->ActivateAFaceExpression(expression);
}

}  // namespace game

/*
 * Runs chapter one as a chain of 21 steps held in one table: a reported (group, stone) pair is
 * looked up in Rows, and its effect method switches scene objects, objective lines, sounds and cut
 * scenes. The shared counter levelStepCount says which step is awaited. Rows marked `.advances =
 * false` leave it alone, and whatever ends their wait raises it instead: PhoneMessageRoutine for
 * the two calls, a HandleSignal method for cut scenes one, two, three and five. A new waiting row
 * therefore needs its own increment, or the chain stops there.
 */
#include "game/chapters/SceneOneManager.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/MonsterManaging.h"
#include "game/house/BabyFurniturePlacement.h"
#include "game/house/DoorManaging.h"
#include "game/house/LightValueSaver.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SmartHomeManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/HandGlide.h"
#include "game/shared/Layers.h"

namespace game {

namespace {
// Both scene indices are 4, so the scene saved for continuing and the scene loaded next are the
// same one, chapter two; this chapter's own build index is 3.
constexpr ChapterProfile kChapterOne{
    .levelNumber = 1,
    .milestoneEvent = "Milestones_01",
    .levelValue = "Level_1",
    .endFirstDelay = 10,
    .endSecondDelay = 5,
    .continueSceneIndex = 4,
    .nextSceneIndex = 4,
};
constexpr float kIntroDelay = 5;
constexpr float kHorrorAlertDelay = 1.5f;
constexpr float kInternalLightsDivisor = 6.5f;
constexpr float kGardenLightsDivisor = 5;
constexpr const char* kHouseBell = "HouseBell";
constexpr const char* kBabyCry = "BabyCry";
constexpr float kBabyCryVolume = 90;
constexpr float kBabyCryEarliest = 0.5f;
constexpr float kBabyCryLatest = 1.75f;

// The babies' places on the big bed, under `babiesOnBedParentTR`.
struct BedPlace {
    // A pointer to member rather than a reference, so the table can be constexpr and the baby is
    // read from the manager only when it is placed.
    engine::Ref<BabyController> SceneOneManager::*baby;
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
};
constexpr const char* kOnBedPose = "StayOnGround";

void SwitchAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* o = object.get()) o->SetActive(active);
}
}  // namespace

// A phone call: its milestone's group (stone 0), the objective line it completes, how long the message
// plays, the pause before the chain goes on, and what the chain does then.
struct SceneOneManager::PhoneCall {
    // The group doubles as the key of CallOf and must match a Rows entry with stone 0, since the
    // routine checks and reports the pair (group, 0).
    int group;
    int line;
    float delay;
    float pause;
    void (SceneOneManager::*afterCall)();
    bool hint;
};

SceneOneManager::SceneOneManager() : ChapterManager(kChapterOne) {}

const std::vector<SceneOneManager::Row>& SceneOneManager::Rows() {
    using M = SceneOneManager;
    // Steps run from 1 to 21 without a gap, in the order of the chain. The two phone rows have
    // `.sendsEvent = false` because PhoneMessageRoutine sends their event once the call is over.
    // Inserting a row means renumbering the later ones and also the step of the cue in CueRows.
    static const std::vector<Row> rows = {
        {.group = 0,
         .stone = 0,
         .step = 1,
         .effects = &M::FirstPhoneCall,
         .advances = false,
         .sendsEvent = false},
        {.group = 1, .stone = 0, .step = 2, .effects = &M::GuestsAtTheDoor, .advances = false},
        {.group = 2, .stone = 0, .step = 3, .effects = &M::DoorClosedBehindGuests},
        {.group = 2, .stone = 1, .step = 4, .effects = &M::DrinkPicked},
        {.group = 2, .stone = 2, .step = 5, .effects = &M::DrinkServed},
        {.group = 3, .stone = 0, .step = 6, .effects = &M::CakeAtTheDoor, .advances = false},
        {.group = 4, .stone = 0, .step = 7, .effects = &M::CakeServed},
        {.group = 5, .stone = 0, .step = 8, .effects = &M::BottlePicked},
        {.group = 5, .stone = 1, .step = 9, .effects = &M::BabyFed},
        {.group = 5, .stone = 2, .step = 10, .effects = &M::BabyOnChangingTable, .hint = true},
        {.group = 5, .stone = 3, .step = 11, .effects = &M::DiaperPicked, .hint = true},
        {.group = 5, .stone = 4, .step = 12, .effects = &M::DiaperChanged},
        {.group = 6, .stone = 0, .step = 13, .effects = &M::PackageAtTheDoor, .advances = false},
        {.group = 7, .stone = 0, .step = 14, .effects = &M::PackageOpened, .hint = true},
        {.group = 8, .stone = 0, .step = 15, .effects = &M::EntryDoorOpened, .hint = true},
        {.group = 9, .stone = 0, .step = 16, .effects = &M::WentUpstairs, .hint = true},
        {.group = 9, .stone = 1, .step = 17, .effects = &M::BearOnBed, .hint = true},
        {.group = 10,
         .stone = 0,
         .step = 18,
         .effects = &M::SecondPhoneCall,
         .advances = false,
         .sendsEvent = false},
        // Its hint comes before the cut scene, from the effects.
        {.group = 11, .stone = 0, .step = 19, .effects = &M::WentOutside, .advances = false},
        {.group = 12, .stone = 0, .step = 20, .effects = &M::DogCalmed, .hint = true},
        {.group = 13, .stone = 0, .step = 21, .effects = &M::SatOnSofa, .endsChapter = true},
    };
    return rows;
}

const SceneOneManager::PhoneCall* SceneOneManager::CallOf(int groupIndex) {
    // The first call plays for 11 s and pauses for 2 s, so the chain goes on 13 s after it is
    // answered. The second takes 9 s and 1 s, 10 s in all, and alone asks for a hint.
    static constexpr std::array<PhoneCall, 2> kCalls{{
        {0, 0, 11, 2, &SceneOneManager::AfterFirstCall, false},
        {10, 10, 9, 1, &SceneOneManager::AfterSecondCall, true},
    }};
    for (const PhoneCall& call : kCalls)
        if (call.group == groupIndex) return &call;
    return nullptr;
}

void SceneOneManager::Awake() {
    // A manager destroyed with an earlier scene reads as empty here, so a replayed chapter
    // registers its new manager, while a live one is not replaced.
    if (!instance) instance = this;
    TakeChaptersPlace();
    // The objects hidden from here on are each brought in by a later step: the drinks by
    // DrinkPicked, the cake by CakeAtTheDoor, the package by PackageAtTheDoor, the screwdrivers
    // and the tiger batch by the surprise box. Left visible, they would show before their turn.
    for (const auto* object : {&guestsDrinksOnTable, &neighborsGuestsCutOne, &neighborsGuestsTwo,
                               &cakeDelivery, &unexpectedPackage})
        Switch(*object, false);
    SwitchScrewDrivers(false);
    for (const auto* object : {&neighborsGuestsFour, &batchOfTigerMonsters}) Switch(*object, false);
    if (auto* dog = dogController.get()) dog->gameObject().SetActive(false);
    for (const auto* object : {&dogStateBoxTrigger, &windowObscurer, &sleepingAnimGO}) Switch(*object, false);
    // Chapter one's intro runs from creation; the player is free meanwhile.
    StartRoutine(IntroRoutine(kIntroDelay));
}

void SceneOneManager::Start() {
    ArrangeAutoInterstitials();
}

// The phone starts ringing only now, together with the first objective; answering it is what leads
// to row (0, 0).
void SceneOneManager::OnIntroEnded() {
    SetOnDuty(Line(0));
    Switch(instructionsPanel, true);
    if (auto* phone = phoneScript.get()) phone->ControlPhoneRing(true);
}

void SceneOneManager::RequestHint(int groupIndex, int stoneIndex) {
    if (auto* hints = HintsManagerSCOne::instance.get()) hints->CheckIfHintAvailable(groupIndex, stoneIndex);
}

void SceneOneManager::ValidateMilestone(int groupIndex, int stoneIndex) {
    AcceptMilestone<SceneOneManager>(*this, Rows(), groupIndex, stoneIndex);
}

std::optional<int> SceneOneManager::StepOf(int groupIndex, int stoneIndex) const {
    return StepIn<SceneOneManager>(Rows(), groupIndex, stoneIndex);
}

std::span<const SceneOneManager::Cues> SceneOneManager::CueRows() {
    using M = SceneOneManager;
    // Step 15 is the wait between the opened package and the end of cut scene four, so this number
    // has to follow the row (8, 0) if the table is renumbered.
    static constexpr Cues rows[] = {
        // Each screwdriver picked while the chapter waits for cut scene four dims the house.
        {.cue = ChapterCue::screwdriverTaken, .step = 15, .taken = &M::ScrewdriverTaken},
    };
    return rows;
}

bool SceneOneManager::AnswerCue(ChapterCue cue, engine::GameObject* from) {
    return AnswerFrom<SceneOneManager>(*this, CueRows(), cue, from);
}

// ---- The rows ----

void SceneOneManager::FirstPhoneCall() {
    StartPhoneMessage(0);
}

void SceneOneManager::GuestsAtTheDoor() {
    StopTheHouseBell();
    CompleteLine(Line(1));
    ActivateLineAtFirstSubLine(2);
    PlayCutScene(cutSceneOneDirector);
}

void SceneOneManager::DoorClosedBehindGuests() {
    AdvanceSubLine(2, 0);
}

void SceneOneManager::DrinkPicked() {
    Switch(guestsDrinksOnTable, true);
    AdvanceSubLine(2, 1);
}

void SceneOneManager::DrinkServed() {
    HideSubLines(2, 2);
    CompleteLine(Line(2));
    ActivateLine(Line(3));
    // The table goes back to the default layer until the end of cut scene two makes it
    // interactable again for the cake.
    SetMainRoomTableLayer(Layers::defaultLayer);
    RingTheHouseBell();
    Switch(cakeDelivery, false);
}

void SceneOneManager::CakeAtTheDoor() {
    Switch(cakeDelivery, true);
    StopTheHouseBell();
    CompleteLine(Line(3));
    ActivateLine(Line(4));
    PlayCutScene(cutSceneTwoDirector);
}

void SceneOneManager::CakeServed() {
    SetMainRoomTableLayer(Layers::defaultLayer);
    CompleteLine(Line(4));
    ActivateLineAtFirstSubLine(5);
    // The sad face and the hunger flag prepare the girl for the feeding that steps 8 and 9 wait
    // for.
    if (auto* girl = clownBabyGirl.get()) {
        girl->ActivateAFaceExpression(FaceExpression::sadFace);
        girl->isHungry = true;
    }
}

void SceneOneManager::BottlePicked() {
    AdvanceSubLine(5, 0);
}

void SceneOneManager::BabyFed() {
    AdvanceSubLine(5, 1);
}

void SceneOneManager::BabyOnChangingTable() {
    AdvanceSubLine(5, 2);
}

void SceneOneManager::DiaperPicked() {
    AdvanceSubLine(5, 3);
}

void SceneOneManager::DiaperChanged() {
    HideSubLines(5, 4);
    CompleteLine(Line(5));
    ActivateLine(Line(6));
    // The door is closed before the bell rings, so that the next delivery finds it shut.
    if (auto* door = homeEntryDoor.get()) door->CloseThedoor();
    RingTheHouseBell();
}

void SceneOneManager::PackageAtTheDoor() {
    Switch(unexpectedPackage, true);
    StopTheHouseBell();
    CompleteLine(Line(6));
    ActivateLine(Line(7));
    PlayCutScene(cutSceneThreeDirector);
}

void SceneOneManager::PackageOpened() {
    for (int k = 0; k <= 7; ++k)
        if (engine::Text* line = Line(k).get()) line->gameObject().SetActive(false);
    ActivateLine(Line(8));
}

void SceneOneManager::EntryDoorOpened() {
    CompleteLine(Line(8));
    ActivateLineAtFirstSubLine(9);
}

void SceneOneManager::WentUpstairs() {
    AdvanceSubLine(9, 0);
}

void SceneOneManager::BearOnBed() {
    if (auto* door = homeEntryDoor.get()) door->CloseThedoor();
    HideSubLines(9, 1);
    CompleteLine(Line(9));
    ActivateLine(Line(10));
    // Rings for the second call, whose answer is row (10, 0). The crying started by the surprise
    // box ends here as well, and the babies smile again.
    if (auto* phone = phoneScript.get()) phone->ControlPhoneRing(true);
    engine::AudioToolkit::Stop(kBabyCry);
    for (const auto& baby : {blueBabyGirl, clownBabyGirl, clownBabyBoy})
        if (auto* b = baby.get()) b->ActivateAFaceExpression(FaceExpression::normalSmile);
    Switch(windowObscurer, true);
}

void SceneOneManager::SecondPhoneCall() {
    StartPhoneMessage(10);
}

// Does by hand what PlayCutScene does, because the hint has to be requested before the controls go
// and the timeline starts. The window obscurer switched on by BearOnBed is taken away for the
// outdoor part.
void SceneOneManager::WentOutside() {
    CompleteLine(Line(11));
    ActivateLine(Line(12));
    Switch(instructionsPanel, false);
    RequestHint(11, 0);
    Switch(touchControlsRig, false);
    Switch(windowObscurer, false);
    if (auto* director = cutSceneFiveDirector.get()) director->Play();
}

void SceneOneManager::DogCalmed() {
    CompleteLine(Line(12));
    ActivateLine(Line(13));
}

void SceneOneManager::SatOnSofa() {
    CompleteLine(Line(13));
    // Nothing here frees the player again: this is the last row, and it ends the chapter while the
    // sleeping animation shows.
    SetPlayerBlocked(true);
    Switch(instructionsPanel, false);
    Switch(touchControlsRig, false);
    Switch(sleepingAnimGO, true);
}

// ---- The phone calls ----

void SceneOneManager::StartPhoneMessage(int groupIndex) {
    const PhoneCall* call = CallOf(groupIndex);
    if (!call) return;
    ShowPhoneMessage(true);
    // A negative index would turn into a huge unsigned value, so the sign is tested on the int
    // first. With no clip for the index an error is logged, but the player is still blocked and
    // the routine still started, so the call ends on time without sound.
    const auto index = static_cast<std::size_t>(phoneMessageIndex);
    if (phoneMessageIndex >= 0 && index < messageAudios.size()) {
        if (auto* phone = phoneScript.get()) phone->PlayClip(messageAudios[index]);
    } else {
        engine::Log::Error(name() + ": no phone message clip " + std::to_string(phoneMessageIndex) + " (" +
                           std::to_string(messageAudios.size()) + " clips)");
    }
    SetPlayerBlocked(true);
    StartRoutine(PhoneMessageRoutine(groupIndex, 0, call->delay));
}

engine::Routine SceneOneManager::PhoneMessageRoutine(int groupIndex, int stoneIndex, float delay) {
    co_await engine::Seconds(delay);
    // The dereference holds because StartPhoneMessage starts this routine only for a group that
    // CallOf knows, and the table is static, so the reference outlives each wait.
    const PhoneCall& call = *CallOf(groupIndex);
    // The message ends and the player is freed even when the chain has moved on meanwhile: otherwise the
    // player would stay blocked for the rest of the chapter.
    SetPlayerBlocked(false);
    ShowPhoneMessage(false);
    // The milestone is tested after the message, not when the call began, so a chain that moved on
    // during the 11 s or 9 s gets neither the completed line nor a second increment.
    if (!AwaitsMilestone(groupIndex, stoneIndex)) co_return;
    CompleteLine(Line(call.line));
    co_await engine::Seconds(call.pause);
    (this->*call.afterCall)();
    // Makes up for the phone row not advancing: 1 becomes 2 after the first call, 18 becomes 19
    // after the second. The hint and the event follow, so both belong to a finished call.
    ++levelStepCount;
    if (call.hint) RequestHint(groupIndex, stoneIndex);
    SendMilestoneEvent(groupIndex, stoneIndex);
}

// A message index the scene has no object for is logged and skipped: the call still goes on.
void SceneOneManager::ShowPhoneMessage(bool shown) {
    const auto index = static_cast<std::size_t>(phoneMessageIndex);
    if (phoneMessageIndex < 0 || index >= specialPhoneMsgs.size()) {
        engine::Log::Error(name() + ": no phone message " + std::to_string(phoneMessageIndex) + " (" +
                           std::to_string(specialPhoneMsgs.size()) + " messages)");
        return;
    }
    Switch(specialPhoneMsgs[index], shown);
}

void SceneOneManager::AfterFirstCall() {
    ActivateLine(Line(1));
    if (auto* door = homeEntryDoor.get()) {
        engine::AudioToolkit::PlayAttached(kHouseBell, door->transform());
        door->isLocked = false;
    }
    Switch(neighborsGuestsCutOne, true);
    // Moves on to the second call's message and clip. It must come after ShowPhoneMessage(false),
    // which hides the message by this same index; raised earlier, the first message would stay on
    // screen.
    ++phoneMessageIndex;
}

// The dog and the fourth group of guests were hidden in Awake and appear only now, ahead of the
// step that sends the player outside. The message index stays as it is, since no third call
// follows.
void SceneOneManager::AfterSecondCall() {
    ActivateLine(Line(11));
    if (auto* dog = dogController.get()) dog->gameObject().SetActive(true);
    Switch(neighborsGuestsFour, true);
}

void SceneOneManager::PlayHorrorAlert() {
    engine::AudioToolkit::Play("HorrorAlert");
}

// ---- Cut scenes ----

void SceneOneManager::PlayCutScene(const engine::Ref<engine::PlayableDirector>& director,
                                   bool hideObjectives) {
    if (hideObjectives) Switch(instructionsPanel, false);
    Switch(touchControlsRig, false);
    if (auto* timeline = director.get()) timeline->Play();
}

// Leaves the step counter alone; each signal handler that ends a waiting row raises it itself.
void SceneOneManager::EndCutScene() {
    Switch(touchControlsRig, true);
    Switch(instructionsPanel, true);
    Switch(blackPanelForAnim, false);
}

void SceneOneManager::HandleSignalOneReceived() {
    EndCutScene();
    Switch(neighborsGuestsCutOne, false);
    Switch(neighborsGuestsTwo, true);
    // Ends the wait of row (1, 0): the counter goes from 2 to 3, which lets the door closing
    // behind the guests count.
    ++levelStepCount;
    RecolourLines(0, 1);
}

void SceneOneManager::HandleSignalTwoReceived() {
    EndCutScene();
    SetMainRoomTableLayer(Layers::interactable);
    ++levelStepCount;
    RecolourLines(0, 3);
}

void SceneOneManager::HandleSignalThreeReceived() {
    EndCutScene();
    Switch(unexpectedPackage, true);
    ++levelStepCount;
    RecolourLines(0, 6);
}

void SceneOneManager::HandleSignalFourReceived() {
    if (auto* door = homeEntryDoor.get()) {
        // TriggerSurpriseBoxOpeningEvt locked this door, so the lock is taken off before the door
        // is opened.
        door->isLocked = false;
        door->OpenTheDoor();
    }
    SwitchScrewDrivers(false);
    // Lines [8] to [11] are still ahead here ([8] completes with the end of this cut scene): only a line
    // already completed turns green, so that none reads as done before its step.
    RecolourCompletedLines(8, 11);
}

void SceneOneManager::HandleSignalFiveReceived() {
    Switch(blackPanelForAnim, false);
    Switch(touchControlsRig, true);
    Switch(instructionsPanel, true);
    // Unlike the other cut scene ends, this one reports a milestone instead of raising the
    // counter: row (8, 0) advances by itself, and an increment here would skip step 16.
    ValidateMilestone(8, 0);
}

void SceneOneManager::HandleSignalSixReceived() {
    PlayerController* player = PlayerController::instance.get();
    const DogControler* dog = dogController.get();
    if (player && dog) {
        engine::Transform& body = player->transform();
        body.LookAt(dog->transform(), engine::Vectors::up);
        // LookAt also tilts the body toward a target that is higher or lower. Keeping only the yaw
        // leaves the player upright: angles of (12, 140, 0) become (0, 140, 0).
        body.SetEulerAngles({0, body.eulerAngles().y, 0});
    }
    Switch(blackPanelForAnim, false);
    SwitchScrewDrivers(false);
    Switch(touchControlsRig, true);
    Switch(instructionsPanel, true);
    Switch(dogStateBoxTrigger, true);
    ++levelStepCount;
}

// ---- Scripted events ----

void SceneOneManager::TriggerSurpriseBoxOpeningEvt() {
    DoorManaging* door = homeEntryDoor.get();
    if (door) door->CloseThedoor();
    // The monster is detached before the box is destroyed, so one that sits under the box is not
    // destroyed with it.
    ReleaseFirstTigerMonster();
    if (engine::GameObject* box = unexpectedPackage.get()) {
        box->SetActive(false);
        engine::Destroy(*box);
    }
    // Locked only after CloseThedoor has been called; cut scene four unlocks it again through
    // HandleSignalFourReceived.
    if (door) door->isLocked = true;
    for (const auto* object : {&neighborsGuestsTwo, &cakeDelivery, &guestsDrinksOnTable})
        Switch(*object, false);
    SwitchScrewDrivers(true);
    Switch(batchOfTigerMonsters, true);
    // The method is named by a string that has to match its binding in RegisterMethods, so
    // renaming it takes a change in both places.
    Invoke("PlayHorrorAlert", kHorrorAlertDelay);
    ValidateMilestone(7, 0);
    PutBabiesOnBed();
    ShowFace(FaceExpression::crying);
    if (BabyController* girl = clownBabyGirl.get(); girl && girl->headRigTR)
        engine::AudioToolkit::PlayAttached(kBabyCry, *girl->headRigTR, kBabyCryVolume,
                                           engine::Random::Range(kBabyCryEarliest, kBabyCryLatest), 0);
}

void SceneOneManager::TriggerDoorOpenEvt() {
    // Moves the screwdrivers to the props anchor before the cut scene plays. Without the anchor
    // they keep their present parent, and the rest still runs.
    if (auto* props = propsOnePrtTR.get())
        for (const auto& screwdriver : hiddenScrewDrivers)
            if (auto* s = screwdriver.get()) HandGlide::Reparent(s->transform(), props);
    // What the hand holds is dropped by its own drop (it falls, and can be picked again), not just
    // forgotten by the hand while it stays stuck to the anchor.
    if (InteractionManager* hand = InteractionManager::instance.get()) {
        hand->DropHeldObject();
        hand->DeclareDropingObjectEvent();
    }
    PlayCutScene(cutSceneFourDirector);
}

void SceneOneManager::ScrewdriverTaken(engine::GameObject& /*screwdriver*/) {
    SpecialTurnLightsOFF();
}

void SceneOneManager::SpecialTurnLightsOFF() {
    const auto dim = [](const std::vector<engine::Ref<engine::Light>>& lights, float divisor) {
        for (const auto& ref : lights) {
            engine::Light* light = ref.get();
            if (!light) continue;
            if (const auto* saver = light->gameObject().GetComponent<LightValueSaver>())
                light->intensity = saver->savedValue / divisor;
        }
    };
    dim(internalHomeLights, kInternalLightsDivisor);
    dim(gardenLights, kGardenLightsDivisor);
    // Keeps the panel's flag in step with the dimmed lights.
    if (auto* panel = smartHomeManager.get()) panel->homeLightsAreON = false;
}

// ---- Helpers ----

void SceneOneManager::RecolourLines(int first, int last) {
    // Both ends are included: (0, 3) recolours four lines, complete or not. Use
    // RecolourCompletedLines when the range reaches lines still ahead.
    for (int k = first; k <= last; ++k) RecolourLine(Line(k));
}

void SceneOneManager::RecolourCompletedLines(int first, int last) {
    for (int k = first; k <= last; ++k)
        if (IsLineComplete(Line(k))) RecolourLine(Line(k));
}

void SceneOneManager::SetMainRoomTableLayer(int layer) {
    if (auto* table = mainRoomTable.get()) table->layer = layer;
}

void SceneOneManager::RingTheHouseBell() {
    if (auto* door = homeEntryDoor.get()) engine::AudioToolkit::PlayAttached(kHouseBell, door->transform());
}

void SceneOneManager::StopTheHouseBell() {
    engine::AudioToolkit::Stop(kHouseBell);
}

void SceneOneManager::SwitchScrewDrivers(bool active) {
    SwitchAll(hiddenScrewDrivers, active);
}

void SceneOneManager::ReleaseFirstTigerMonster() {
    engine::GameObject* monster = firstTigerMonster.get();
    if (!monster) return;
    // A null parent puts the monster at the top level of the scene, and the rumble is attached to
    // it afterwards.
    HandGlide::Reparent(monster->transform(), nullptr);
    engine::AudioToolkit::PlayAttached("Rumble2", monster->transform());
    if (auto* tiger = monster->GetComponentInChildren<MonsterManaging>()) tiger->PlayerBothVFXs();
}

void SceneOneManager::PutBabiesOnBed() {
    // Positions and angles are local to the bed's parent transform, so the three babies stay
    // together when that anchor is moved. They lie 0.6 apart along x, at -3.3, -2.7 and -2.1, with
    // the outer two turned by 25 and -15 degrees.
    static constexpr BedPlace kPlaces[] = {
        {&SceneOneManager::clownBabyGirl, {-3.3f, 2.788f, 0.23f}, {0, 25, 0}},
        {&SceneOneManager::blueBabyGirl, {-2.1f, 2.775f, 0.3f}, {0, -15, 0}},
        {&SceneOneManager::clownBabyBoy, {-2.7f, 2.775f, 0.13f}, {0, 0, 0}},
    };
    engine::Transform* bed = babiesOnBedParentTR.get();
    // Without the anchor no baby is moved, and the box event goes on with their crying faces; a
    // single missing baby is skipped in the same way below.
    if (!bed) return;
    for (const BedPlace& place : kPlaces)
        if (BabyController* baby = (this->*place.baby).get())
            BabyFurniturePlacement::PlaceUnder(*baby, *bed, kOnBedPose, place.localPosition,
                                               place.localEuler);
}

void SceneOneManager::ShowFace(FaceExpression expression) {
    for (const auto& baby : {clownBabyGirl, blueBabyGirl, clownBabyBoy})
        if (auto* b = baby.get()) b->ActivateAFaceExpression(expression);
}

}  // namespace game

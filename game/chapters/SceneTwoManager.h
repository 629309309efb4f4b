#pragma once
// Chapter two (build index 4): the player wakes on the sofa while the babies smile on the big bed; a look
// through the front window (cut scene one) takes the babies away; the steak goes on the kitchen desk, the
// medicine into it, and the steak to the patrolling dog (cut scene two); the baseball bat, a walk out front
// (cut scene three) and the babies are back, crying on the bed, in a house turned to horror. Then two
// trigger volumes, the bear toy on the big bed (the boy in the neighbours' cage, the blue girl hungry in the
// high chair), her meal, a baby put to bed, a light switch, a door and the sofa; chapter three is saved and
// loaded. 8 objective lines, 16 steps; the counter stands still while cut scenes one to three play.
//
// Objects that would use up something the chain still needs (the medicine merged into the steak, the milk
// bottle on the baby) ask `RunningChapter::TakesMilestoneNow` first and keep the item in the hand when the
// chapter would drop their report. The fridge opened while the chapter waits for the baby's meal gives the
// chapter its cue (the cue table): the surprise tigers. The steak thrown to the dog is the only thing the
// throw destroys: anything else in the hand is dropped by its own drop, so that the bat cannot be lost before
// its step.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/babies/FaceExpression.h"
#include "game/chapters/ChapterManager.h"

namespace engine {
class AudioSource;
class Light;
class PlayableDirector;
class Transform;
}  // namespace engine

namespace game {

class BabyChairManaging;
class DoorManaging;
class SmartHomeManaging;
class SofaManaging;

class SceneTwoManager : public ChapterManager {
    NV_COMPONENT(SceneTwoManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterFields(engine::FieldRegistrar<SceneTwoManager>& f) {
        f.Required(NV_FIELD(homeEntryDoor));
        f.Required(NV_FIELD(babyRoomDoor));
        f.Required(NV_FIELD(blackAnimPanel));
        f.Required(NV_FIELD(CageWithNeighbors));
        f.Required(NV_FIELD(babiesOnBedParentTR));
        f.Required(NV_FIELD(sofaScript));
        f.Required(NV_FIELD(babyChairScript));
        f.Required(NV_FIELD(awakeningAnim));
        f.Required(NV_FIELD(witchAudioPlayer));
        f.Required(NV_FIELD(royaleMage));
        f.Required(NV_FIELD(cutSceneOneDirector));
        f.Required(NV_FIELD(cutSceneTwoDirector));
        f.Required(NV_FIELD(cutSceneThreeDirector));
        f.Required(NV_FIELD(windowsBigObscurer));
        f.Required(NV_FIELD(frontWindowTriggerScript));
        f.Required(NV_FIELD(patrolingDog));
        f.Required(NV_FIELD(fakeCutSceneDog));
        f.Required(NV_FIELD(fakeDeadDog));
        f.Required(NV_FIELD(cutSceneTwoTrigger));
        f.Required(NV_FIELD(custSceneThreeTrigger));
        f.Required(NV_FIELD(hauntedMageHouse));
        f.Required(NV_FIELD(horrorDecorations));
        f.Required(NV_FIELD(sleepingAnimGO));
        f.Required(NV_FIELD(firstCutSceneTriggers));
        f.Required(NV_FIELD(supriseTrigerMonsters));
        f.Optional(NV_FIELD(internalHomeLights));
        f.Optional(NV_FIELD(gardenLights));
        f.Required(NV_FIELD(smartHomeManager));
    }
    static void RegisterMethods(engine::MethodRegistrar<SceneTwoManager>& m) {
        m.Bind(NV_METHOD(HandleSignalOneReceived));
        m.Bind(NV_METHOD(HandleCutSceneTwoEndEvent));
        m.Bind(NV_METHOD(HandleCutSceneThreeEndEvent));
        m.Bind(NV_METHOD(SpawnTheDeadDog));
        m.Bind(NV_METHOD(HideThePatrolDog));
        m.Bind(NV_METHOD(TurnLightsOff));
        m.Bind(NV_METHOD(PlayTheSpecialTigerMonsterSurprises));
        m.Bind(NV_METHOD(SpecialTurnLightsOFF));
        m.Bind(NV_METHOD(EndIntroAndLeaveSofa));
    }

    SceneTwoManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;

    // Timeline signals: the ends of cut scenes one, two and three, and three moments inside them.
    void HandleSignalOneReceived();
    void HandleCutSceneTwoEndEvent();
    void HandleCutSceneThreeEndEvent();
    void SpawnTheDeadDog();
    void HideThePatrolDog();
    void TurnLightsOff();

    // The fridge opened at the step where the tigers wait: each surprise monster shown, its bursts played.
    void PlayTheSpecialTigerMonsterSurprises();
    // Every house and garden light down to a tenth of its saved intensity.
    void SpecialTurnLightsOFF();

    // Chapter two's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<SceneTwoManager> instance;

    engine::Ref<DoorManaging> homeEntryDoor;
    engine::Ref<DoorManaging> babyRoomDoor;
    engine::Ref<engine::GameObject> blackAnimPanel;  // this chapter's cut-scene overlay
    engine::Ref<engine::GameObject> CageWithNeighbors;
    engine::Ref<engine::Transform> babiesOnBedParentTR;  // on the big bed
    engine::Ref<SofaManaging> sofaScript;
    engine::Ref<BabyChairManaging> babyChairScript;
    engine::Ref<engine::GameObject> awakeningAnim;
    engine::AudioClip witchLaugh;
    engine::Ref<engine::AudioSource> witchAudioPlayer;
    engine::Ref<engine::GameObject> royaleMage;
    engine::Ref<engine::PlayableDirector> cutSceneOneDirector;
    engine::Ref<engine::PlayableDirector> cutSceneTwoDirector;
    engine::Ref<engine::PlayableDirector> cutSceneThreeDirector;
    engine::Ref<engine::GameObject> windowsBigObscurer;
    engine::Ref<engine::GameObject> frontWindowTriggerScript;
    engine::Ref<engine::GameObject> patrolingDog;
    engine::Ref<engine::GameObject> fakeCutSceneDog;
    engine::Ref<engine::GameObject> fakeDeadDog;
    engine::Ref<engine::GameObject> cutSceneTwoTrigger;     // the steak spot
    engine::Ref<engine::GameObject> custSceneThreeTrigger;  // trigger volume 1
    engine::Ref<engine::GameObject> hauntedMageHouse;
    engine::Ref<engine::GameObject> horrorDecorations;
    engine::Ref<engine::GameObject> sleepingAnimGO;
    std::vector<engine::Ref<engine::GameObject>> firstCutSceneTriggers;  // the front windows
    std::vector<engine::Ref<engine::GameObject>> supriseTrigerMonsters;  // in the fridge
    std::vector<engine::Ref<engine::Light>> internalHomeLights;
    std::vector<engine::Ref<engine::Light>> gardenLights;
    engine::Ref<SmartHomeManaging> smartHomeManager;

protected:
    void OnIntroEnded() override;
    void RequestHint(int groupIndex, int stoneIndex) override;
    std::optional<int> StepOf(int groupIndex, int stoneIndex) const override;
    bool AnswerCue(ChapterCue cue, engine::GameObject* from) override;

private:
    using Row = MilestoneRow<SceneTwoManager>;
    using Cues = CueRow<SceneTwoManager>;
    static const std::vector<Row>& Rows();
    static std::span<const Cues> CueRows();
    void FridgeOpened(engine::GameObject& fridge);

    // The effects of the rows, in the chain's order.
    void LookedThroughWindow();
    void SteakPicked();
    void SteakOnDesk();
    void MedicinePicked();
    void MedicineMerged();
    void SteakThrown();
    void BatPicked();
    void WentOutFront();
    void WentOutBack();
    void BearOnBed();
    void WentUpstairs();
    void BabyFed();
    void BabyInBed();
    void LightSwitched();
    void DoorUsed();
    void SatOnSofa();

    // Reached by a delayed call 8 s after the intro ends.
    void EndIntroAndLeaveSofa();
    void PlaceBabiesOnBed();
    void CageTheClownBoy();
    void SeatTheBlueGirl();
    void LayTheClownGirlDown();
    void PlayCutScene(const engine::Ref<engine::PlayableDirector>& director);
    void ShowControls(bool shown);
    void RecolourLines(int first, int last);
    void ShowFace(FaceExpression expression);
};

}  // namespace game

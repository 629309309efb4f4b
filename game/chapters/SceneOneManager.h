#pragma once
// Chapter one (build index 3): two phone calls, guests who come at the house bell and get a drink and a
// cake, the clown baby girl fed and changed, a delivered surprise box that lets tiger monsters loose and puts
// the three babies crying on the big bed, screwdrivers and a cut scene that opens the locked entry door, the
// bear toy on the big bed, the guard dog woken and calmed, and the sofa, after which chapter two is saved
// and loaded. 14 objective lines, 21 steps; five cut scenes whose timelines call the signal handlers.
//
// Its intro starts when it is created; the player stays free meanwhile. The counter stands still while cut
// scenes one, two, three and five play and while a phone message runs.
//
// Objects that would use up something the chain still needs (the drink and the cake on the guests' table,
// the bottle and the diaper on the baby, the bear on the big bed) ask `RunningChapter::TakesMilestoneNow`
// first and leave the item in the hand when the chapter would drop their report: used at the wrong step, an
// item would otherwise be gone before the step that needs it. A screwdriver picked at the step that waits
// for cut scene four gives the chapter its cue (the cue table): the house lights go down.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/babies/FaceExpression.h"
#include "game/chapters/ChapterManager.h"

namespace engine {
class Light;
class PlayableDirector;
class Transform;
}  // namespace engine

namespace game {

class DogControler;
class DoorManaging;
class PhoneManaging;
class SmartHomeManaging;

class SceneOneManager : public ChapterManager {
    NV_COMPONENT(SceneOneManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterFields(engine::FieldRegistrar<SceneOneManager>& f) {
        f.Required(NV_FIELD(phoneScript));
        f.Required(NV_FIELD(specialPhoneMsgs));
        f.Required(NV_FIELD(homeEntryDoor));
        f.Required(NV_FIELD(neighborsGuestsCutOne));
        f.Required(NV_FIELD(neighborsGuestsTwo));
        f.Required(NV_FIELD(neighborsGuestsFour));
        f.Required(NV_FIELD(cutSceneOneDirector));
        f.Required(NV_FIELD(cutSceneTwoDirector));
        f.Required(NV_FIELD(cutSceneThreeDirector));
        f.Required(NV_FIELD(cutSceneFourDirector));
        f.Required(NV_FIELD(cutSceneFiveDirector));
        f.Required(NV_FIELD(guestsDrinksOnTable));
        f.Required(NV_FIELD(mainRoomTable));
        f.Required(NV_FIELD(cakeDelivery));
        f.Required(NV_FIELD(unexpectedPackage));
        f.Required(NV_FIELD(firstTigerMonster));
        f.Required(NV_FIELD(batchOfTigerMonsters));
        f.Required(NV_FIELD(windowObscurer));
        f.Required(NV_FIELD(sleepingAnimGO));
        f.Required(NV_FIELD(dogStateBoxTrigger));
        f.Required(NV_FIELD(hiddenScrewDrivers));
        f.Required(NV_FIELD(propsOnePrtTR));
        f.Required(NV_FIELD(smartHomeManager));
        f.Required(NV_FIELD(dogController));
        f.Required(NV_FIELD(babiesOnBedParentTR));
        f.Optional(NV_FIELD(internalHomeLights));
        f.Optional(NV_FIELD(gardenLights));
    }
    static void RegisterMethods(engine::MethodRegistrar<SceneOneManager>& m) {
        m.Bind(NV_METHOD(TriggerSurpriseBoxOpeningEvt));
        m.Bind(NV_METHOD(SpecialTurnLightsOFF));
        m.Bind(NV_METHOD(TriggerDoorOpenEvt));
        m.Bind(NV_METHOD(HandleSignalOneReceived));
        m.Bind(NV_METHOD(HandleSignalTwoReceived));
        m.Bind(NV_METHOD(HandleSignalThreeReceived));
        m.Bind(NV_METHOD(HandleSignalFourReceived));
        m.Bind(NV_METHOD(HandleSignalFiveReceived));
        m.Bind(NV_METHOD(HandleSignalSixReceived));
        m.Bind(NV_METHOD(PlayHorrorAlert));
    }

    SceneOneManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;

    // The player has used the "Surprise Box"; no step check.
    void TriggerSurpriseBoxOpeningEvt();
    // Dims the house and garden lights (the screwdriver's scare).
    void SpecialTurnLightsOFF();
    // A script spot used at the step where the entry door is to open: cut scene four.
    void TriggerDoorOpenEvt();

    // Timeline signals: the ends of cut scenes one, two and three; inside cut scene four, when the entry
    // door opens; the end of cut scene four; the end of cut scene five.
    void HandleSignalOneReceived();
    void HandleSignalTwoReceived();
    void HandleSignalThreeReceived();
    void HandleSignalFourReceived();
    void HandleSignalFiveReceived();
    void HandleSignalSixReceived();

    // Chapter one's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<SceneOneManager> instance;

    engine::Ref<PhoneManaging> phoneScript;
    std::vector<engine::Ref<engine::GameObject>> specialPhoneMsgs;  // one on-screen message per call
    std::vector<engine::AudioClip> messageAudios;                   // one clip per call
    int phoneMessageIndex = 0;                                      // the call being played
    engine::Ref<DoorManaging> homeEntryDoor;
    engine::Ref<engine::GameObject> neighborsGuestsCutOne;
    engine::Ref<engine::GameObject> neighborsGuestsTwo;
    engine::Ref<engine::GameObject> neighborsGuestsFour;
    engine::Ref<engine::PlayableDirector> cutSceneOneDirector;
    engine::Ref<engine::PlayableDirector> cutSceneTwoDirector;
    engine::Ref<engine::PlayableDirector> cutSceneThreeDirector;
    engine::Ref<engine::PlayableDirector> cutSceneFourDirector;
    engine::Ref<engine::PlayableDirector> cutSceneFiveDirector;
    engine::Ref<engine::GameObject>
        guestsDrinksOnTable;                        // where the drink and the cake are put for the guests
    engine::Ref<engine::GameObject> mainRoomTable;  // the guests' table, looked at only while it is wanted
    engine::Ref<engine::GameObject> cakeDelivery;
    engine::Ref<engine::GameObject> unexpectedPackage;  // the surprise box
    engine::Ref<engine::GameObject> firstTigerMonster;
    engine::Ref<engine::GameObject> batchOfTigerMonsters;
    engine::Ref<engine::GameObject> windowObscurer;
    engine::Ref<engine::GameObject> sleepingAnimGO;
    engine::Ref<engine::GameObject> dogStateBoxTrigger;
    std::vector<engine::Ref<engine::GameObject>> hiddenScrewDrivers;
    engine::Ref<engine::Transform> propsOnePrtTR;  // where the screwdrivers go when the door opens
    std::vector<engine::Ref<engine::Light>> internalHomeLights;
    std::vector<engine::Ref<engine::Light>> gardenLights;
    engine::Ref<SmartHomeManaging> smartHomeManager;
    engine::Ref<DogControler> dogController;
    engine::Ref<engine::Transform> babiesOnBedParentTR;  // on the big bed

protected:
    void OnIntroEnded() override;
    void RequestHint(int groupIndex, int stoneIndex) override;
    std::optional<int> StepOf(int groupIndex, int stoneIndex) const override;
    bool AnswerCue(ChapterCue cue, engine::GameObject* from) override;

private:
    using Row = MilestoneRow<SceneOneManager>;
    using Cues = CueRow<SceneOneManager>;
    struct PhoneCall;
    static const std::vector<Row>& Rows();
    static std::span<const Cues> CueRows();
    void ScrewdriverTaken(engine::GameObject& screwdriver);
    static const PhoneCall* CallOf(int groupIndex);

    // The effects of the rows, in the chain's order.
    void FirstPhoneCall();
    void GuestsAtTheDoor();
    void DoorClosedBehindGuests();
    void DrinkPicked();
    void DrinkServed();
    void CakeAtTheDoor();
    void CakeServed();
    void BottlePicked();
    void BabyFed();
    void BabyOnChangingTable();
    void DiaperPicked();
    void DiaperChanged();
    void PackageAtTheDoor();
    void PackageOpened();
    void EntryDoorOpened();
    void WentUpstairs();
    void BearOnBed();
    void SecondPhoneCall();
    void WentOutside();
    void DogCalmed();
    void SatOnSofa();

    // The phone calls: the message shown and played with the player blocked, then the routine that ends it.
    void StartPhoneMessage(int groupIndex);
    engine::Routine PhoneMessageRoutine(int groupIndex, int stoneIndex, float delay);
    void ShowPhoneMessage(bool shown);
    void AfterFirstCall();
    void AfterSecondCall();
    // Reached by a delayed call 1.5 s after the box opens.
    void PlayHorrorAlert();

    // A cut scene starts: the objectives and the controls go, its timeline plays.
    void PlayCutScene(const engine::Ref<engine::PlayableDirector>& director, bool hideObjectives = true);
    // A cut scene's end: the overlay goes, the controls and the objectives come back.
    void EndCutScene();
    void RecolourLines(int first, int last);
    void RecolourCompletedLines(int first, int last);
    void SetMainRoomTableLayer(int layer);
    void RingTheHouseBell();
    static void StopTheHouseBell();
    void SwitchScrewDrivers(bool active);
    void ReleaseFirstTigerMonster();
    void PutBabiesOnBed();
    void ShowFace(FaceExpression expression);
};

}  // namespace game

#pragma once
// Chapter three (build index 5): the player wakes on the sofa while a baby cries; the girls sit sadly on the
// big bed and the clown baby boy stands in the neighbours' cage. The bear toy sets off the horror surprise
// (the girls turn, the lights go red, four tigers circle the player, the key card appears); the bat breaks
// the secret picture and uncovers the card reader; the card opens the secret room (its recording, its fire,
// the wand). With the wand the player breaks the shields round the house; the last cut scene puts the three
// horror babies behind the player, who heals them one by one; a door, the house bell and the door again
// bring the mother home, and the chapter returns to the main menu, saving chapter one to continue.
// 7 objective lines, 12 milestones, the counter from 1 to 13.
//
// Every entry that an object can call twice while its first call still runs (the bear toy, the bat on the
// picture, the secret doors, the extinguisher on the computer, the mother's end signal) takes the first
// call only. The wand cannot be left behind in the secret room: leaving it takes the wand along. The bear
// toy, the extinguisher and a healed baby give the chapter cues, which its cue table takes at their steps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/babies/FaceExpression.h"
#include "game/chapters/ChapterManager.h"

namespace engine {
class Light;
class PlayableDirector;
class Transform;
}  // namespace engine

namespace game {

class BaseBatManaging;
class DoorManaging;
class ExtinguisherManaging;
class SecretPCManager;
class SofaManaging;

class SceneThreeManager : public ChapterManager {
    NV_COMPONENT(SceneThreeManager, ChapterManager)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Ends the spray's sound when the chapter goes while the fire is being put out.
    void OnDestroy() override;

public:
    static void RegisterFields(engine::FieldRegistrar<SceneThreeManager>& f) {
        f.Required(NV_FIELD(homeEntryDoor));
        f.Optional(NV_FIELD(normalRoofLights));
        f.Optional(NV_FIELD(redRoofLights));
        f.Required(NV_FIELD(prisonShield));
        f.Required(NV_FIELD(wayPointsForBabies));
        f.Required(NV_FIELD(sofaScript));
        f.Required(NV_FIELD(awakeningAnim));
        f.Required(NV_FIELD(CageWithNeighbors));
        f.Required(NV_FIELD(babiesOnBedParentTR));
        f.Required(NV_FIELD(theSecretEntryDoor));
        f.Required(NV_FIELD(secretPicture));
        f.Required(NV_FIELD(secretKeyCard));
        f.Required(NV_FIELD(cardSliderMachine));
        f.Required(NV_FIELD(theSecretRoom));
        f.Required(NV_FIELD(theBlackPanel));
        f.Required(NV_FIELD(theMagicWand));
        f.Optional(NV_FIELD(roomShieldsWalls));
        f.Required(NV_FIELD(lastCutScene));
        f.Required(NV_FIELD(horrorDecorations));
        f.Required(NV_FIELD(secretRoomTargetTR));
        f.Required(NV_FIELD(babyHealWayPoints));
        f.Required(NV_FIELD(lastMotherCutScene));
        f.Required(NV_FIELD(fakeDeadDog));
        f.Required(NV_FIELD(specialSceneThreeLight));
    }
    static void RegisterMethods(engine::MethodRegistrar<SceneThreeManager>& m) {
        m.Bind(NV_METHOD(TriggerSpecialScaryScene));
        m.Bind(NV_METHOD(TriggerLastCutScene));
        m.Bind(NV_METHOD(PlaceScaryBabiesBehindPlayer));
        m.Bind(NV_METHOD(OnLastCutSceneEndEvent));
        m.Bind(NV_METHOD(HandleLastMotherCutSceneEndEvent));
        m.Bind(NV_METHOD(ActivateTheSecretDoor));
        m.Bind(NV_METHOD(AccessTheSecretRoom));
        m.Bind(NV_METHOD(GetOutOfTheSecretRoom));
        m.Bind(NV_METHOD(EndIntroAndLeaveSofa));
    }

    SceneThreeManager();

    void ValidateMilestone(int groupIndex, int stoneIndex) override;
    // The player has tried to take the bear toy at the step where the horror surprise waits.
    void TriggerSpecialScaryScene();
    // The player has used the carried bat on the secret picture.
    void TriggerSpecialDoorFoundEvt(engine::Ref<engine::GameObject> bat);
    // The player has used the carried extinguisher on the burning computer; taken only at the wand's step.
    void TriggerFireShutDownEvt(engine::Ref<SecretPCManager> pc,
                                engine::Ref<ExtinguisherManaging> extinguisher);
    // A horror baby has been healed at the last step; it is carried back into the house.
    void BabyHealedLastStep(engine::Ref<BabyController> baby);
    // The last shield has broken: the last cut scene.
    void TriggerLastCutScene();
    // Timeline signals of the last cut scene and of the mother's.
    void PlaceScaryBabiesBehindPlayer();
    void OnLastCutSceneEndEvent();
    void HandleLastMotherCutSceneEndEvent();

    // The key card has passed the reader: the secret door appears.
    void ActivateTheSecretDoor();
    // The secret doors: the player is carried into the room, or back to where it stood before. A use while
    // a passage still runs is ignored.
    void AccessTheSecretRoom();
    void GetOutOfTheSecretRoom();
    bool PassageRunning() const { return passageRunning; }

    // Chapter three's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<SceneThreeManager> instance;

    engine::Ref<DoorManaging> homeEntryDoor;  // the bell rings here
    std::vector<engine::Ref<engine::Light>> normalRoofLights;
    std::vector<engine::Ref<engine::Light>> redRoofLights;
    engine::Prefab horrorTigerPrefab;  // one tiger, with its MonsterManaging
    engine::Ref<engine::GameObject> prisonShield;
    std::vector<engine::Ref<engine::Transform>> wayPointsForBabies;  // the girls' route, three points
    bool rotateTigers = false;
    engine::Ref<engine::Transform> tigersRotationCenter;
    float tigersRotationSpeed = 60;  // degrees per second
    engine::Ref<SofaManaging> sofaScript;
    engine::Ref<engine::GameObject> awakeningAnim;
    engine::Ref<engine::GameObject> CageWithNeighbors;
    engine::Ref<engine::Transform> babiesOnBedParentTR;
    engine::Ref<engine::GameObject> theSecretEntryDoor;
    engine::Ref<engine::GameObject> secretPicture;
    engine::Ref<engine::GameObject> secretKeyCard;
    engine::Ref<engine::GameObject> cardSliderMachine;
    engine::Ref<engine::GameObject> theSecretRoom;
    engine::Ref<engine::GameObject> theBlackPanel;
    engine::Ref<engine::GameObject> theMagicWand;
    engine::Vector3 savedPlayerPosition{};
    engine::Vector3 savedPlayerEuler{};
    std::vector<engine::Ref<engine::GameObject>> roomShieldsWalls;
    engine::Ref<engine::PlayableDirector> lastCutScene;
    engine::Ref<engine::GameObject> horrorDecorations;
    engine::Ref<engine::Transform> secretRoomTargetTR;
    std::vector<engine::Ref<engine::Transform>> babyHealWayPoints;  // two points
    engine::Ref<engine::PlayableDirector> lastMotherCutScene;
    engine::Ref<engine::GameObject> fakeDeadDog;
    engine::Ref<engine::GameObject> specialSceneThreeLight;
    int healedBabiesCount = 0;

protected:
    void OnIntroEnded() override;
    void RequestHint(int groupIndex, int stoneIndex) override;
    std::optional<int> StepOf(int groupIndex, int stoneIndex) const override;
    bool AnswerCue(ChapterCue cue, engine::GameObject* from) override;

private:
    using Row = MilestoneRow<SceneThreeManager>;
    using Cues = CueRow<SceneThreeManager>;
    static const std::vector<Row>& Rows();
    static std::span<const Cues> CueRows();
    void BearToyTaken(engine::GameObject& bear);
    void ExtinguisherTaken(engine::GameObject& extinguisher);
    void WandTaken(engine::GameObject& wand);
    void BabyHealed(engine::GameObject& baby);

    // The effects of the rows, in the chain's order.
    void WentOutFront();
    void ScarySceneEnded();
    void CardPassed();
    void EnteredTheRoom();
    void RecordingEnded();
    void RecolourFirstLines();
    void WandPicked();
    void LeftTheRoom();
    void LastCutSceneEnded();
    void BabiesHealed();
    void DoorUsed();
    void BellRang();
    void MotherArrives();

    // Reached by a delayed call 8 s after the intro ends.
    void EndIntroAndLeaveSofa();
    void CageTheClownBoy();
    void PlaceGirlsOnBed();
    engine::Routine ScarySceneRoutine();
    void TurnTheGirls();
    void CircleTheTigers();
    void MoveBabyAlongWayPoints(engine::Ref<engine::Transform> target);
    void MoveAlong(engine::Ref<engine::Transform> target, std::size_t leg);
    engine::Routine BreakSecretPictureRoutine(engine::Ref<BaseBatManaging> bat);
    engine::Routine ExtinguishFireRoutine(engine::Ref<SecretPCManager> pc,
                                          engine::Ref<ExtinguisherManaging> extinguisher);
    engine::Routine ReturnHealedBabyRoutine(engine::Ref<BabyController> baby);
    void SetHealedBabyInPlace(BabyController& baby);
    void PutTheWandInTheHand();
    void EndPassage();
    void ShowControls(bool shown);
    void RecolourLines(int last);

    std::vector<engine::Ref<engine::GameObject>> tigers;
    engine::RoutineHandle scaryScene;
    engine::RoutineHandle pictureBreak;
    engine::RoutineHandle fireShutDown;
    bool spraySounding = false;  // from the spray's start to its stop
    bool passageRunning = false;
};

}  // namespace game

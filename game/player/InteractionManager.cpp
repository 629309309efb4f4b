#include "game/player/InteractionManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/MagicOrbManaging.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/house/SofaManaging.h"
#include "game/player/InteractionRules.h"
#include "game/player/PlayerController.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/HandGlide.h"
#include "game/shared/HandNames.h"
#include "game/shared/Layers.h"
#include "game/shared/RemoteSettingsWait.h"
#include "game/shared/RunningChapter.h"
#include "game/shared/SpecialRemoteData.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr int kMainMenuScene = 1;
constexpr float kPlacementSeconds = 0.25f;
constexpr Vector3 kSteakOnDesk{0, 0.04f, 0};
constexpr Vector3 kDrinkOnTable{0.33f, 0.24f, -0.13f};
constexpr Vector3 kCakeOnTable{0.4f, 0.235f, -0.5f};

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void LoadMainMenu() {
    engine::SceneManager::LoadSceneAsync(kMainMenuScene);
}

// The first row of the use chain that holds takes the use; true: the frame ends here.
bool RunUseChain(InteractionManager& im, GameObject& target) {
    for (const InteractionRules::UseRow& row : InteractionRules::UseChain())
        if (row.holds(im, target)) return row.act(im, target);
    return false;
}

InteractionRules::Prompt PromptFor(const InteractionManager& im, GameObject& target) {
    for (const InteractionRules::PromptRow& row : InteractionRules::PromptTable())
        if (row.holds(im, target)) return row.result(im, target);
    return InteractionRules::Prompt::None();  // anything else
}

}  // namespace

void InteractionManager::Awake() {
    if (!instance) instance = engine::Ref<InteractionManager>(*this);
    if (auto* desc = interactionDesc.get()) desc->SetText("");
    Show(interactButton, false);
    Show(dropItemButton, false);
    Show(cursorTargetSprite, true);
}

void InteractionManager::Start() {
    autoInterstitialsOn = SpecialRemoteData::activateAutoAdsMode;
    if (!SpecialRemoteData::dataReceived)
        remoteSettingsWaitRoutine = StartRoutine(WaitForRemoteSettingsRoutine());
}

void InteractionManager::Update() {
    if (!touchControlsRig) return;
    // A held object destroyed by someone else leaves nothing to drop: the hand empties instead of staying
    // full for good.
    if (handlingAnItem && !lastHandledItem) DeclareDropingObjectEvent();

    const engine::Ref<GameObject> target = GetLookedAtObject();
    if (target && engine::TouchInput::GetButtonDown("Jump")) {
        if (RunUseChain(*this, *target)) return;  // the fire is being put out: nothing more
        ShowAdsOnInteraction();
    }
    if (handlingAnItem && engine::TouchInput::GetButtonDown("Drop")) {
        DropHeldObject();
        ShowAdsOnInteraction();
    }
    if (isSittingOnSofa && engine::TouchInput::GetButtonDown("StandUP")) {
        Show(watchingTVButton, false);
        if (SofaManaging* sofa = currentSofa.get()) sofa->GetOutOfSofa(Ref<Transform>(transform().parent()));
        isSittingOnSofa = false;
        ShowAdsOnInteraction();
    }
    if (engine::TouchInput::GetButtonDown("Pause")) {
        engine::Time::timeScale = 0;
        Show(pausePanel, true);
        ShowAdsOnInteraction();
    }
}

void InteractionManager::OnDestroy() {
    if (remoteSettingsWaitRoutine) StopRoutine(remoteSettingsWaitRoutine);
    remoteSettingsWaitRoutine = {};
}

void InteractionManager::DeclareDropingObjectEvent() {
    handlingAnItem = false;
    Show(dropItemButton, false);
    lastHandledItemName.clear();
    lastHandledItem = {};
    isHoldingBaby = false;
}

void InteractionManager::ManualPickupDeclaration(engine::Ref<MagicOrbManaging> wand) {
    lastHandledItem = Ref<GameObject>(wand->gameObject());
    Show(dropItemButton, true);
    handlingAnItem = true;
    lastHandledItemName = HandNames::magicWand;
}

void InteractionManager::DeactivateStandUpButton() {
    Show(watchingTVButton, false);
    isSittingOnSofa = false;
}

void InteractionManager::ShowAdsOnInteraction() {
    const PlayerController* player = PlayerController::instance.get();
    if (!player || player->levelNumber == 0 || autoInterstitialsOn) return;
    if (MediationAdsManager* ads = MediationAdsManager::instance.get()) ads->ShowInterstitialsAds();
}

void InteractionManager::OnGoToMainMenuBtnClick() {
    engine::Time::timeScale = 1;
    // The menu loads whether or not an ads manager is there to show an interstitial first.
    if (MediationAdsManager* ads = MediationAdsManager::instance.get())
        ads->ShowInterstitialsAds(LoadMainMenu);
    else
        LoadMainMenu();
}

void InteractionManager::OnResumeGameBtnClick() {
    Show(pausePanel, false);
    engine::Time::timeScale = 1;
}

void InteractionManager::LoadMainMenuScene() {
    LoadMainMenu();
}

engine::Ref<engine::GameObject> InteractionManager::GetLookedAtObject() {
    const Vector3 origin = transform().position();
    const Vector3 forward = transform().forward();
    const float length = glm::length(forward);
    const Vector3 direction = length < 0.00001f ? Vector3(0) : forward / length;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, direction, rayDistance, interactLayers, hit)) {
        GameObject* body = hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject();
        const Ref<GameObject> target(body);
        UpdateInteractionPrompt(target);
        return target;
    }
    Show(handImageObj, false);
    Show(interactButton, false);
    Show(cursorTargetSprite, true);
    if (auto* desc = interactionDesc.get()) desc->SetText("");
    return {};
}

void InteractionManager::UpdateInteractionPrompt(engine::Ref<engine::GameObject> target) {
    // Each control is switched once, to where it ends: showing it first and hiding it again for an unusable
    // target would disable and enable it anew every frame.
    const InteractionRules::Prompt prompt = PromptFor(*this, *target);
    Show(interactButton, prompt.usable);
    Show(handImageObj, prompt.usable);
    Show(cursorTargetSprite, !prompt.usable);
    if (prompt.keepsText) return;
    auto* desc = interactionDesc.get();
    if (desc && desc->text() != prompt.text()) desc->SetText(std::string(prompt.text()));
}

engine::Routine InteractionManager::WaitForRemoteSettingsRoutine() {
    co_await WaitForRemoteSettings();
    autoInterstitialsOn = SpecialRemoteData::activateAutoAdsMode;
    remoteSettingsWaitRoutine = {};
}

void InteractionManager::TakeIntoHand(engine::GameObject& item, std::string_view handName) {
    lastHandledItem = Ref<GameObject>(item);
    Show(dropItemButton, true);
    handlingAnItem = true;
    lastHandledItemName = handName;
}

void InteractionManager::DropHeldObject() {
    GameObject* held = lastHandledItem.get();
    for (const auto& row : InteractionRules::DropTable()) {
        if (row.name != lastHandledItemName) continue;
        if (held) row.drop(*held);
        return;
    }
    if (!isHoldingBaby || !held) return;
    if (BabyController* baby = held->GetComponent<BabyController>()) {
        baby->DropTheBaby();
        handlingAnItem = false;
        isHoldingBaby = false;
        Show(dropItemButton, false);
    }
}

void InteractionManager::PlaceHeldItem(engine::GameObject& item, engine::Transform& place,
                                       const engine::Vector3& localPosition) {
    HandGlide::Into(item.transform(), place, localPosition, engine::Vectors::zero, kPlacementSeconds);
    engine::AudioToolkit::Play("PickingItem");
}

void InteractionManager::PutSteakOnDesk(engine::Ref<engine::GameObject> desk) {
    GameObject* steak = lastHandledItem.get();
    if (!steak || !desk) return;
    PlaceHeldItem(*steak, desk->transform(), kSteakOnDesk);
    steak->layer = Layers::interactable;  // looked at again for the merge with the medicine
    DeclareDropingObjectEvent();
    if (SceneTwoManager* chapter = SceneTwoManager::instance.get()) chapter->ValidateMilestone(1, 1);
}

void InteractionManager::MergeMedicineWithSteak(engine::Ref<engine::GameObject> medicine) {
    // Merged at another step, the medicine would be gone before the step that wants it: the hand keeps it.
    if (!RunningChapter::TakesMilestoneNow(2, 1, 3)) return;
    engine::AudioToolkit::Play("PickingItem");
    if (GameObject* held = medicine.get()) engine::Destroy(*held);
    DeclareDropingObjectEvent();
    if (SceneTwoManager* chapter = SceneTwoManager::instance.get()) chapter->ValidateMilestone(1, 3);
}

void InteractionManager::PutDrinkOnTable() {
    PutOnGuestsTable(kDrinkOnTable, 2, 2);
}

void InteractionManager::PutCakeOnTable() {
    PutOnGuestsTable(kCakeOnTable, 4, 0);
}

void InteractionManager::PutOnGuestsTable(const engine::Vector3& localPosition, int groupIndex,
                                          int stoneIndex) {
    // Without chapter one's manager there is no guests' table to put the item on: the hand keeps it.
    SceneOneManager* chapter = SceneOneManager::instance.get();
    GameObject* table = chapter ? chapter->guestsDrinksOnTable.get() : nullptr;
    GameObject* item = lastHandledItem.get();
    if (!table || !item) return;
    // Put there at another step, the item would stay on the table for good, out of the chain's reach.
    if (!RunningChapter::TakesMilestoneNow(1, groupIndex, stoneIndex)) return;
    PlaceHeldItem(*item, table->transform(), localPosition);
    DeclareDropingObjectEvent();
    chapter->ValidateMilestone(groupIndex, stoneIndex);
}

}  // namespace game

/*
 * Turns the view ray and the touch buttons into actions on the house. Each frame Update finds the
 * looked-at object, which also refreshes the prompt, and then handles use, drop, standing up and
 * pause in that order. Uses and prompts share Gather, which fills found_ anew for each question,
 * but they rank the result by different numbers. The hand links the parts: things used receive it
 * through the Interactor interface, and the prompt is worked out from it again on the next frame.
 */
#include "game/player/InteractionManager.h"

#include <climits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/house/SofaManaging.h"
#include "game/player/PlayerController.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/HandNames.h"
#include "game/shared/PauseKeeper.h"
#include "game/shared/RemoteSettingsWait.h"
#include "game/shared/SpecialRemoteData.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr int kMainMenuScene = 1;

// An empty reference is skipped, so the optional controls may be left unassigned in a scene.
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void LoadMainMenu() {
    engine::SceneManager::LoadSceneAsync(kMainMenuScene);
}

}  // namespace

void InteractionManager::Awake() {
    // A manager that is still alive keeps the slot; a later one takes it only when the reference
    // reads as empty.
    if (!instance) instance = engine::Ref<InteractionManager>(*this);
    Interactor::Offer(*this);
    hand_.anchors = {milkBottlePos, babyPos, diaperPos, monsterPos};
    hand_.dropControl = dropItemButton;
    if (auto* desc = interactionDesc.get()) desc->SetText("");
    Show(interactButton, false);
    Show(dropItemButton, false);
    Show(cursorTargetSprite, true);
}

void InteractionManager::Start() {
    autoInterstitialsOn = SpecialRemoteData::activateAutoAdsMode;
    // When the settings have already arrived, the value just read stands. Otherwise the routine
    // reads it again once they are there.
    if (!SpecialRemoteData::dataReceived)
        remoteSettingsWaitRoutine = StartRoutine(WaitForRemoteSettingsRoutine());
}

void InteractionManager::Update() {
    if (!touchControlsRig) return;
    // A held object destroyed by someone else leaves nothing to drop: the hand empties instead of staying
    // full for good.
    if (hand_.handlingAnItem() && !hand_.lastHandledItem()) hand_.Empty();

    // Called whether or not a button is pressed, because the prompt must follow the view on every
    // frame.
    const engine::Ref<GameObject> target = GetLookedAtObject();
    if (target && engine::TouchInput::GetButtonDown("Jump")) {
        // The fire being put out ends the frame: nothing more.
        if (RunUseChain(*target) == Interactable::Used::endsFrame) return;
        ShowAdsOnInteraction();
    }
    // The hand is asked again after the use, so an item picked up a moment ago can already be
    // dropped in the same frame.
    if (hand_.handlingAnItem() && engine::TouchInput::GetButtonDown("Drop")) {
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
        // Taken in this manager's name; the resume button, the main-menu button and OnDestroy each
        // release it again.
        PauseKeeper::Take(*this);
        Show(pausePanel, true);
        ShowAdsOnInteraction();
    }
}

void InteractionManager::OnDestroy() {
    PauseKeeper::Release(*this);  // a chapter left paused does not leave the next scene paused
    // The routine clears its own handle when it ends, so a handle still set here means it is
    // waiting and must not resume on a destroyed manager.
    if (remoteSettingsWaitRoutine) StopRoutine(remoteSettingsWaitRoutine);
    remoteSettingsWaitRoutine = {};
}

void InteractionManager::DeclareDropingObjectEvent() {
    hand_.Empty();
}

void InteractionManager::ManualPickupDeclaration(engine::Ref<engine::Component> wand) {
    // The wand is dereferenced at once, so the caller must pass a live component.
    hand_.Take(wand->gameObject(), HandNames::magicWand);
}

void InteractionManager::DeactivateStandUpButton() {
    Show(watchingTVButton, false);
    isSittingOnSofa = false;
}

void InteractionManager::ShowAdsOnInteraction() {
    const PlayerController* player = PlayerController::instance.get();
    // Level number 0 gets no interstitial here, and neither does any level while automatic
    // interstitials are on.
    if (!player || player->levelNumber == 0 || autoInterstitialsOn) return;
    if (MediationAdsManager* ads = MediationAdsManager::instance.get()) ads->ShowInterstitialsAds();
}

void InteractionManager::OnGoToMainMenuBtnClick() {
    // Released before the interstitial and the scene load, so that neither starts under this
    // manager's pause.
    PauseKeeper::Release(*this);
    // The menu loads whether or not an ads manager is there to show an interstitial first.
    if (MediationAdsManager* ads = MediationAdsManager::instance.get())
        ads->ShowInterstitialsAds(LoadMainMenu);
    else
        LoadMainMenu();
}

void InteractionManager::OnResumeGameBtnClick() {
    Show(pausePanel, false);
    PauseKeeper::Release(*this);
}

void InteractionManager::LoadMainMenuScene() {
    LoadMainMenu();
}

engine::Ref<engine::GameObject> InteractionManager::GetLookedAtObject() {
    const Vector3 origin = transform().position();
    const Vector3 forward = transform().forward();
    const float length = glm::length(forward);
    // Dividing by a length near zero would give an unusable direction, so the zero vector is used
    // instead. A forward of (0, 0, 2) becomes (0, 0, 1).
    const Vector3 direction = length < 0.00001f ? Vector3(0) : forward / length;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, direction, rayDistance, interactLayers, hit)) {
        // A collider on a child part resolves to the object that owns the rigid body, so the
        // search for interactables starts there and goes upward.
        GameObject* body = hit.rigidbody ? &hit.rigidbody->gameObject() : hit.gameObject();
        const Ref<GameObject> target(body);
        UpdateInteractionPrompt(target);
        return target;
    }
    // Nothing hit: the prompt of the last target is cleared, or the use button would stay up for
    // an object no longer in view.
    Show(handImageObj, false);
    Show(interactButton, false);
    Show(cursorTargetSprite, true);
    if (auto* desc = interactionDesc.get()) desc->SetText("");
    return {};
}

void InteractionManager::UpdateInteractionPrompt(engine::Ref<engine::GameObject> target) {
    // Each control is switched once, to where it ends: showing it first and hiding it again for an unusable
    // target would disable and enable it anew every frame.
    const Interactable::Prompt prompt = PromptFor(*target);
    Show(interactButton, prompt.usable);
    Show(handImageObj, prompt.usable);
    Show(cursorTargetSprite, !prompt.usable);
    // The controls above are switched even so; only the text stays, whatever it last said.
    if (prompt.keepsText) return;
    auto* desc = interactionDesc.get();
    // The text is set only when it differs, which spares the label an update on each frame spent
    // looking at the same thing.
    if (desc && desc->text() != prompt.text()) desc->SetText(std::string(prompt.text()));
}

engine::Routine InteractionManager::WaitForRemoteSettingsRoutine() {
    co_await WaitForRemoteSettings();
    autoInterstitialsOn = SpecialRemoteData::activateAutoAdsMode;
    // Cleared so that OnDestroy does not try to stop a routine that has already ended.
    remoteSettingsWaitRoutine = {};
}

engine::Transform* InteractionManager::PlayerBody() {
    return transform().parent();
}

void InteractionManager::SofaUsed(engine::Component& sofa, bool seated) {
    // Remembered even when the player is not seated; only a seated player gets the stand-up button
    // and the flag that Update checks.
    currentSofa = engine::RefCast<SofaManaging>(engine::Ref<engine::Component>(sofa));
    if (!seated) return;
    Show(watchingTVButton, true);
    isSittingOnSofa = true;
}

void InteractionManager::DropHeldObject() {
    GameObject* held = hand_.lastHandledItem().get();
    if (!held) return;
    held->GetComponents(onOneObject_);
    // The first interactable that reports a drop ends the search. The loop walks the shared
    // buffer, so DropWhenHeld must not lead back into Gather, which refills it.
    for (Interactable* thing : onOneObject_)
        if (thing->DropWhenHeld(hand_)) return;
}

void InteractionManager::Gather(const engine::GameObject& target) {
    found_.clear();
    // Starts at the target and climbs to the root, so found_ runs from nearest to farthest; both
    // searches rely on this to settle ties.
    for (Transform* node = &target.transform(); node; node = node->parent()) {
        node->gameObject().GetComponents(onOneObject_);
        for (Interactable* thing : onOneObject_) found_.push_back({thing, node == &target.transform()});
    }
}

// The chain asks each place once, lowest first: of two things at one place (two of a kind), the nearest.
Interactable::Used InteractionManager::RunUseChain(engine::GameObject& target) {
    // Each round picks the lowest use place above the last one asked. With places 70, 90 and 90,
    // the thing at 70 is asked first; if it passes, the nearer one at 90 follows, and the other is
    // never asked because 90 is not above 90. The list is gathered once and holds plain pointers,
    // so a use that passes must leave the other things alive.
    Gather(target);
    int asked = INT_MIN;
    for (;;) {
        Interactable* next = nullptr;
        int place = INT_MAX;
        for (const Found& f : found_) {
            const Interactable::Place p = f.thing->InteractionPlace();
            if ((f.onTarget || p.useFromAbove) && p.use > asked && p.use < place) {
                next = f.thing;
                place = p.use;
            }
        }
        if (!next) return Interactable::Used::passes;
        const Interactable::Used used = next->Use(*this, target);
        if (used != Interactable::Used::passes) return used;
        asked = place;
    }
}

// Only the thing with the lowest prompt place is asked, and there is no second choice if it shows
// nothing. The order can differ from the use chain: the steak (use 70, prompt 250) is used before
// the screwdriver (use 140, prompt 110), but the screwdriver would supply the prompt.
Interactable::Prompt InteractionManager::PromptFor(const engine::GameObject& target) {
    Gather(target);
    const Interactable* first = nullptr;
    int place = INT_MAX;
    for (const Found& f : found_) {
        const Interactable::Place p = f.thing->InteractionPlace();
        if ((f.onTarget || p.promptFromAbove) && p.prompt < place) {
            first = f.thing;
            place = p.prompt;
        }
    }
    return first ? first->PromptFor(hand_) : Interactable::Prompt::None();  // anything else: none
}

}  // namespace game

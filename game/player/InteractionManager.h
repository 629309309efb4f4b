#pragma once
// The hub between the player and the house, on the player's camera object. Every frame it casts a short ray
// along the view, shows the context prompt for the object it finds (or the crosshair), and reads the touch
// rig's buttons: "Jump" uses the looked-at object, "Drop" drops what the hand holds, "StandUP" gets the
// player off the sofa, "Pause" pauses the game. It keeps the single hand (Hand: empty, one carried item known
// by its hand name, or one baby). After each button action in chapters one to three it may ask for an
// interstitial.
//
// What a use does and what the prompt shows belong to the thing looked at (Interactable): the manager gathers
// the interactables of the looked-at object and of the objects above it that answer for what lies below, and
// asks the first of them in the use chain's order, or in the prompt table's. Hiding the use control is how an
// action is forbidden: the player cannot press what is not shown. While the touch rig is missing the manager
// does nothing at all. The frame logic also runs at time scale 0 (pause).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/shared/Hand.h"
#include "game/shared/Interactable.h"
#include "game/shared/Interactor.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class SofaManaging;

class InteractionManager : public engine::Component, public Interactor {
    NV_COMPONENT(InteractionManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<InteractionManager>& m) {
        m.Bind(NV_METHOD(DeclareDropingObjectEvent));
        m.Bind(NV_METHOD(DeactivateStandUpButton));
        m.Bind(NV_METHOD(ShowAdsOnInteraction));
        m.Bind(NV_METHOD(OnGoToMainMenuBtnClick));
        m.Bind(NV_METHOD(OnResumeGameBtnClick));
        m.Bind(NV_METHOD(LoadMainMenuScene));
    }
    static void RegisterFields(engine::FieldRegistrar<InteractionManager>& f) {
        f.Required(NV_FIELD(touchControlsRig));
        f.Optional(NV_FIELD(pausePanel));
        f.Optional(NV_FIELD(interactButton));
        f.Optional(NV_FIELD(handImageObj));
        f.Optional(NV_FIELD(cursorTargetSprite));
        f.Optional(NV_FIELD(dropItemButton));
        f.Optional(NV_FIELD(watchingTVButton));
        f.Optional(NV_FIELD(interactionDesc));
        f.Required(NV_FIELD(milkBottlePos));
        f.Required(NV_FIELD(babyPos));
        f.Required(NV_FIELD(diaperPos));
        f.Required(NV_FIELD(monsterPos));
    }

    // Empties the hand. Every drop, the key-card slider, scripted chapter events and the placements call it.
    void DeclareDropingObjectEvent();
    // "Drop": the held thing's own drop (the item's, the baby's); also chapter one's door-opening event.
    void DropHeldObject();
    // Puts the wand into the hand without a pick (chapter three has already picked it into milkBottlePos);
    // `wand` is the wand's component.
    void ManualPickupDeclaration(engine::Ref<engine::Component> wand);
    // The player has got up from the sofa.
    void DeactivateStandUpButton() override;
    // In chapters one to three, while automatic interstitials are off, asks for an interstitial; the ads
    // manager applies its own readiness and cool-down checks.
    void ShowAdsOnInteraction();
    // Pause panel buttons.
    void OnGoToMainMenuBtnClick();
    void OnResumeGameBtnClick();
    // Continuation of the main-menu button once the interstitial is over (or was not shown).
    void LoadMainMenuScene();

    // The object the view ray hits (the hit body's object, else the collider's), or empty; refreshes the
    // prompt.
    engine::Ref<engine::GameObject> GetLookedAtObject();
    // The context prompt for the looked-at object: the text, and the use control with the hand icon, or the
    // crosshair. Recomputed from the hand and the object's flags on every call.
    void UpdateInteractionPrompt(engine::Ref<engine::GameObject> target);

    // The scene's manager; a destroyed one of a previous scene reads as empty.
    static inline engine::Ref<InteractionManager> instance;

    // The manager as the things used see it.
    Hand& hand() override { return hand_; }
    const Hand& hand() const override { return hand_; }
    engine::Transform& View() override { return transform(); }
    engine::Transform* PlayerBody() override;
    void SofaUsed(engine::Component& sofa, bool seated) override;

    engine::Ref<engine::GameObject> touchControlsRig;
    engine::Ref<engine::GameObject> pausePanel;
    float rayDistance = 1.5f;
    engine::LayerMask interactLayers;
    engine::Ref<engine::GameObject> interactButton;
    engine::Ref<engine::GameObject> handImageObj;
    engine::Ref<engine::GameObject> cursorTargetSprite;
    engine::Ref<engine::GameObject> dropItemButton;
    engine::Ref<engine::GameObject> watchingTVButton;
    engine::Ref<engine::Text> interactionDesc;
    // Hand anchors under the camera.
    engine::Ref<engine::Transform> milkBottlePos;  // most carried items
    engine::Ref<engine::Transform> babyPos;
    engine::Ref<engine::Transform> diaperPos;  // the diaper and the bear toy
    engine::Ref<engine::Transform> monsterPos;
    bool isSittingOnSofa = false;
    engine::Ref<SofaManaging> currentSofa;
    bool autoInterstitialsOn = false;
    engine::RoutineHandle remoteSettingsWaitRoutine;

private:
    // One interactable of the looked-at object or above it, in the order they were found (nearest first).
    struct Found {
        Interactable* thing;
        bool onTarget;
    };
    // The interactables that answer for `target`: its own, and those above it whose place says so.
    void Gather(const engine::GameObject& target);
    // The first in the use chain whose use is taken; passes when none is.
    Interactable::Used RunUseChain(engine::GameObject& target);
    Interactable::Prompt PromptFor(const engine::GameObject& target);

    engine::Routine WaitForRemoteSettingsRoutine();

    Hand hand_;
    std::vector<Found> found_;                // kept from frame to frame
    std::vector<Interactable*> onOneObject_;  // likewise
};

}  // namespace game

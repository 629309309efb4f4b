#pragma once
// The hub between the player and the house, on the player's camera object. Every frame it casts a short ray
// along the view, shows the context prompt for the object it finds (or the crosshair), and reads the touch
// rig's buttons: "Jump" uses the looked-at object, "Drop" drops what the hand holds, "StandUP" gets the
// player off the sofa, "Pause" pauses the game. It keeps the single hand: empty, one carried item (known by
// its hand name, see HandNames.h) or one baby. It performs the table and desk placements itself and reports
// them to the chapter managers. After each button action in chapters one to three it may ask for an
// interstitial.
//
// Hiding the use control is how an action is forbidden: the player cannot press what is not shown. While the
// touch rig is missing the manager does nothing at all. The frame logic also runs at time scale 0 (pause).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MagicOrbManaging;
class SofaManaging;

class InteractionManager : public engine::Component {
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
    // "Drop": the held item's own drop, or the held baby's; also chapter one's door-opening event.
    void DropHeldObject();
    // Puts the wand into the hand without a pick (chapter three has already picked it into milkBottlePos).
    void ManualPickupDeclaration(engine::Ref<MagicOrbManaging> wand);
    // The player has got up from the sofa.
    void DeactivateStandUpButton();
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
    bool handlingAnItem = false;  // an item or a baby
    bool isHoldingBaby = false;
    bool isSittingOnSofa = false;
    engine::Ref<engine::GameObject> lastHandledItem;
    std::string lastHandledItemName;  // "" when empty and while a baby is held
    engine::Ref<SofaManaging> currentSofa;
    bool autoInterstitialsOn = false;
    engine::RoutineHandle remoteSettingsWaitRoutine;

private:
    // The use chain, the drop table and the prompt table (InteractionRules.h).
    friend struct InteractionRules;

    engine::Routine WaitForRemoteSettingsRoutine();
    // Puts `item` into the hand under `handName`, with the drop control shown.
    void TakeIntoHand(engine::GameObject& item, std::string_view handName);
    // Parents the held item to `place` keeping its world pose, glides it to `localPosition` (angles zero) and
    // plays the pick sound.
    void PlaceHeldItem(engine::GameObject& item, engine::Transform& place,
                       const engine::Vector3& localPosition);

    // Placements the manager performs itself; each empties the hand and reports its milestone.
    void PutSteakOnDesk(engine::Ref<engine::GameObject> desk);
    void MergeMedicineWithSteak(engine::Ref<engine::GameObject> medicine);
    void PutDrinkOnTable();
    void PutCakeOnTable();
    void PutOnGuestsTable(const engine::Vector3& localPosition, int groupIndex, int stoneIndex);
};

}  // namespace game

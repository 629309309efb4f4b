#pragma once
// The promo card of one other game in a scene: hidden until the single-game promo is switched on and this
// run's icon is stored, then filled with the icon, the title and a store button that opens the store link
// current at that moment; with `_showForALimitedTime` it hides again after `_showingDuration` seconds of
// real time. The store button shows the iOS picture on iOS, the Android one elsewhere. A card whose icon
// does not decode stays hidden.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/PromoPictures.h"

namespace game {

class OneGamePromoWidget : public engine::Component {
    NV_COMPONENT(OneGamePromoWidget, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    static void RegisterFields(engine::FieldRegistrar<OneGamePromoWidget>& f) {
        f.Required(NV_FIELD(_contentObj));
        f.Required(NV_FIELD(_chapTwoPromoImg));
        f.Required(NV_FIELD(_CTAImage));
        f.Required(NV_FIELD(_realCTAButton));
        f.Required(NV_FIELD(_tilteText));
    }

    static constexpr double kActivationPollSeconds = 0.5;
    static constexpr double kIconPollSeconds = 1;

    engine::Ref<engine::GameObject> _contentObj;
    engine::Ref<engine::Image> _chapTwoPromoImg;
    engine::Ref<engine::Image> _CTAImage;
    engine::Ref<engine::Button> _realCTAButton;
    NamedSprite _androidCTASprite;
    NamedSprite _iOSCTASprite;
    engine::Ref<engine::Text> _tilteText;
    bool _showForALimitedTime = false;
    float _showingDuration = 30;

private:
    engine::Routine WaitForPromoActivation();
    engine::Routine ShowPromoWhenReady();
    engine::Routine HideAfterShowingDuration();
    void FillCard(std::shared_ptr<const engine::Sprite> icon, const std::string& iconName);
    void StopWaitingRoutine();
    void StopHidingRoutine();

    engine::RoutineHandle waitingRoutine;
    engine::RoutineHandle hidingRoutine;
};

}  // namespace game

#pragma once
// Sits on a UI button whose use depends on the mediation ads and keeps it (and its companion objects)
// available only while ads can serve it: once the mediation SDK has started, or whenever a rewarded video is
// ready. It polls the mediation manager every `_checkingFrequency` seconds of game time (so never while the
// game is paused) and never shows an ad itself; which buttons carry it is the scenes' choice.
//
// Unavailable, the button either vanishes (image and button disabled) or stays visible greyed out
// (`_disableOnUnavailability` false). In the started-SDK mode polling ends at the first check that finds the
// ads started, and the button stays available until the component is enabled again.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class AdsRelatedBtnManager : public engine::Component {
    NV_COMPONENT(AdsRelatedBtnManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

public:
    static void RegisterFields(engine::FieldRegistrar<AdsRelatedBtnManager>& f) {
        f.Optional(NV_FIELD(_additionalStuffForStateControl));
    }

    bool CheckingSystemIsON() const { return _checkingSystemIsOn; }
    void SetCheckingSystemIsON(bool on) { _checkingSystemIsOn = on; }

    // Scene settings.
    bool _checkingSystemIsOn = true;
    bool _activateRepeatedCheck = true;
    bool _activateOnAdsInitialized = true;
    bool _activateOnRewardAdAvailable = false;  // used only when _activateOnAdsInitialized is off
    float _checkingFrequency = 0.5f;
    bool _disableOnUnavailability = true;
    std::vector<engine::Ref<engine::GameObject>> _additionalStuffForStateControl;

private:
    engine::Routine RepeatedCheckRoutine();
    // One check; true when the started-SDK mode found the ads started (polling may end).
    bool CheckOnce();
    void ApplyAvailability(bool available);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::RoutineHandle _checkRoutine;
};

}  // namespace game

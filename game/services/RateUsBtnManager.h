#pragma once
// A rate-us button in a scene. Hidden until the rating prompt has its remote record; then shown exactly when
// the rating system is on, and not looked at again. A click asks the rating prompt for the button's own
// action (or the one the remote record forces), whatever the playtime thresholds say. Without the record the
// button checks again every 5 s of game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/services/RateUsBtnActionSettings.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class RateUsBtnManager : public engine::Component {
    NV_COMPONENT(RateUsBtnManager, engine::Component)

protected:
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<RateUsBtnManager>& m) {
        m.Bind(NV_METHOD(CheckManagerState));
        m.Bind(NV_METHOD(OnRateUsBtnClicked));
    }
    static void RegisterFields(engine::FieldRegistrar<RateUsBtnManager>& f) {
        f.Optional(NV_FIELD(_imgCmp));
        f.Optional(NV_FIELD(_btnCmp));
        f.Optional(NV_FIELD(_otherStuff));
    }

    void CheckManagerState();
    void ControlBtnState(bool state);
    void OnRateUsBtnClicked();

    static constexpr float kRecheckSeconds = 5;

    bool _activateAutoCheck = true;
    RateUsBtnActionSettings _btnActionSettings;
    engine::Ref<engine::Image> _imgCmp;
    engine::Ref<engine::Button> _btnCmp;
    std::vector<engine::Ref<engine::GameObject>> _otherStuff;  // shown and hidden with the button
};

}  // namespace game

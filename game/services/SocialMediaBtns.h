#pragma once
// A social-link button in a scene. Disabled until the social links manager knows the remote answer (checked
// again every 7.5 s of game time); then enabled exactly when the social links are switched on and the
// button's own link is set, and not looked at again. A button of an unknown kind, or whose link the remote
// document left empty, stays disabled: enabled, it would open nothing.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/services/SocialMediaProfile.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class SocialMediaBtns : public engine::Component {
    NV_COMPONENT(SocialMediaBtns, engine::Component)

protected:
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<SocialMediaBtns>& m) {
        m.Bind(NV_METHOD(CheckManagerState));
    }
    static void RegisterFields(engine::FieldRegistrar<SocialMediaBtns>& f) {
        f.Optional(NV_FIELD(_imgCmp));
        f.Optional(NV_FIELD(_btnCmp));
    }

    void CheckManagerState();
    // Enabled, the button's one click listener opens its kind's link, looked up at click time.
    void ControlBtnState(bool enabled);

    static constexpr float kRecheckSeconds = 7.5f;

    bool _activateAutoCheck = true;
    SocialMediaProfile _buttonProfile = SocialMediaProfile::YOUTUBE;
    engine::Ref<engine::Image> _imgCmp;
    engine::Ref<engine::Button> _btnCmp;
};

}  // namespace game

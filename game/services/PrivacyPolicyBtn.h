#pragma once
// The privacy-policy button: opens the maker's privacy-policy page through the platform's link service. On a
// platform it is not offered on, its image and button are disabled (the object stays, invisible and inert)
// and its decorations are hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class PrivacyPolicyBtn : public engine::Component {
    NV_COMPONENT(PrivacyPolicyBtn, engine::Component)

protected:
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<PrivacyPolicyBtn>& m) {
        m.Bind(NV_METHOD(OnPrivacyPolicyBtnClick));
        m.Bind(NV_METHOD(HidePrivacyPolicyBtn));
    }
    static void RegisterFields(engine::FieldRegistrar<PrivacyPolicyBtn>& f) {
        f.Required(NV_FIELD(_btnImg));
        f.Required(NV_FIELD(_ppBtn));
        f.Optional(NV_FIELD(_otherComponents));
    }

    void OnPrivacyPolicyBtnClick();
    void HidePrivacyPolicyBtn();

    engine::Ref<engine::Image> _btnImg;
    engine::Ref<engine::Button> _ppBtn;
    std::vector<engine::Ref<engine::GameObject>> _otherComponents;
    bool _activateOnAndroid = true;
    bool _activateOnIOS = false;

private:
    void OpenPrivacyPolicy();
};

}  // namespace game

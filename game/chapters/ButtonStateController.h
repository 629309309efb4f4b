#pragma once
// A group of chapter promo elements in the main menu (images, buttons and texts) shown only while the
// more-games manager's cross-promotion switch is on. While the switch is off it looks again every 5 seconds;
// once on, it stays on for the scene. Without a more-games manager, or with its check switched off, the
// elements stay disabled and nothing is looked at again. Only the components are disabled, never their
// objects, so the layout keeps its place. Both promo buttons open the same promo link.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonStateController : public engine::Component {
    NV_COMPONENT(ButtonStateController, engine::Component)

protected:
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<ButtonStateController>& m) {
        m.Bind(NV_METHOD(RefreshPromoButtons));
        m.Bind(NV_METHOD(OnOpenNVKChapterOneClick));
        m.Bind(NV_METHOD(OnOpenNVKChapterTwoClick));
    }
    static void RegisterFields(engine::FieldRegistrar<ButtonStateController>& f) {
        f.Optional(NV_FIELD(_imagesList));
        f.Optional(NV_FIELD(_buttonsList));
        f.Optional(NV_FIELD(_textsList));
    }

    static constexpr float kRecheckSeconds = 5;

    void RefreshPromoButtons();
    void OnOpenNVKChapterOneClick();
    void OnOpenNVKChapterTwoClick();
    void SetPromoElementsEnabled(bool on);

    bool _activateAutoCheck = true;
    std::vector<engine::Ref<engine::Image>> _imagesList;
    std::vector<engine::Ref<engine::Button>> _buttonsList;
    std::vector<engine::Ref<engine::Text>> _textsList;
    std::string _promoLink;
};

}  // namespace game

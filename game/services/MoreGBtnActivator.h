#pragma once
// The menu's more-games button: disabled, with its picture, label and companions hidden, until the
// more-games manager has cached every promoted picture; then it opens the more-games panel. It checks once
// when the scene starts and then every `_checkingDelay` seconds of game time, at most `_maxCheckingAttempts`
// times more; after that the button stays disabled for this visit of the menu.
//
// A button or image not wired in the scene is taken from the activator's own object; when there is none
// either, the activator says so once and the button is never enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace game {

class MoreGBtnActivator : public engine::Component {
    NV_COMPONENT(MoreGBtnActivator, engine::Component)

protected:
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MoreGBtnActivator>& m) {
        m.Bind(NV_METHOD(CheckMoreGamesState));
        m.Bind(NV_METHOD(HandleOnMoreGBtnClicked));
    }
    static void RegisterFields(engine::FieldRegistrar<MoreGBtnActivator>& f) {
        f.Required(NV_FIELD(_moreGamesPanel));
        f.Optional(NV_FIELD(_moreGBtn));
        f.Optional(NV_FIELD(_moreGImage));
        f.Optional(NV_FIELD(_textChildren));
        f.Optional(NV_FIELD(_additionalStuff));
    }

    // Shows the panel.
    void HandleOnMoreGBtnClicked();
    // By name, from its own delayed calls.
    void CheckMoreGamesState();

    engine::Ref<engine::GameObject> _moreGamesPanel;
    int _maxCheckingAttempts = 300;
    float _checkingDelay = 0.25f;
    engine::Ref<engine::Button> _moreGBtn;
    engine::Ref<engine::Image> _moreGImage;
    engine::Ref<engine::GameObject> _textChildren;
    // Run after the panel is shown: the scene's by-name extras.
    engine::UiEvent<> _additionalCallback;
    std::vector<engine::Ref<engine::GameObject>> _additionalStuff;
    int checkingAttemptsDone = 0;

private:
    void OnMoreGBtnPressed();
    void ShowCompanions(bool shown);
};

}  // namespace game

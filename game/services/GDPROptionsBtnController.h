#pragma once
// The privacy-options button: for a user who completed the consent platform's form it reopens the platform's
// privacy-options form, then starts the mobile ads SDK again and reloads the banner if it is on. Evaluated
// each time it is enabled, so it appears once the form has been completed and disappears when the remote
// configuration turns the options off.
//
// The platform may report the form's dismissal on its own thread: the dismissal only queues the two calls on
// the main-thread dispatcher of this button's object, switched on from the click until they have run, so no
// routine or SDK call ever starts on the platform's thread.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shared/PersistedKeys.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class MainThreadDispatcher;

class GDPROptionsBtnController : public engine::Component {
    NV_COMPONENT(GDPROptionsBtnController, engine::Component)

protected:
    void Awake() override;
    void OnEnable() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<GDPROptionsBtnController>& m) {
        m.Bind(NV_METHOD(OnPrivacyOptionsBtnClick));
    }
    static void RegisterFields(engine::FieldRegistrar<GDPROptionsBtnController>& f) {
        f.Required(NV_FIELD(_privacyOptionsBtnObj));
        f.Required(NV_FIELD(_privacyOptionsBtn));
    }

    static constexpr const char* PREF_PLAYER_IN_EEA = PersistedKeys::playerIsInEea;

    void OnPrivacyOptionsBtnClick();
    // The form's dismissal handler; any thread.
    void OnPrivacyOptionsFormDismissed();

    engine::Ref<engine::GameObject> _privacyOptionsBtnObj;
    engine::Ref<engine::Button> _privacyOptionsBtn;

private:
    MainThreadDispatcher* _dispatcher = nullptr;  // on this object, so it lives exactly as long
};

}  // namespace game

#pragma once
// The one-time privacy-policy notice box: a caller that wants the notice before it goes on hands its
// continuation to ShowPpNoticeMessage; once the user has closed the box ("PlayerSawBoxBefore"), in this run
// or an earlier one, the continuation runs at once and the box stays hidden. Either answer closes the box and
// counts as seen; the answer itself is not recorded. The box pauses nothing, so closing it leaves the time
// scale to its owners (PauseKeeper): it never ends another owner's pause.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shared/PersistedKeys.h"

namespace game {

class AndroidPPBoxManager : public engine::Component {
    NV_COMPONENT(AndroidPPBoxManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<AndroidPPBoxManager>& m) {
        m.Bind(NV_METHOD(ShowPpNotice));
        m.Bind(NV_METHOD(OnAgreeOrNotBtnClick));
        m.Bind(NV_METHOD(OnPpLinkBtnClick));
    }
    static void RegisterFields(engine::FieldRegistrar<AndroidPPBoxManager>& f) {
        f.Required(NV_FIELD(_ppNoticeCanvas));
    }

    static constexpr const char* PREF_SAW_BOX = PersistedKeys::playerSawPrivacyBox;

    void ShowPpNoticeMessage(std::function<void()> onDone);
    // The same with nothing to continue, for a button of the scene.
    void ShowPpNotice() { ShowPpNoticeMessage(nullptr); }
    void OnAgreeOrNotBtnClick();
    void OnPpLinkBtnClick();
    // The maker's privacy-policy page, the consent pop-up's own.
    static std::string PrivacyPolicyLink();

    engine::Ref<engine::GameObject> _ppNoticeCanvas;

    static inline engine::Ref<AndroidPPBoxManager> instance;

private:
    std::function<void()> _afterBoxCallback;
};

}  // namespace game

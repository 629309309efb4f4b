#pragma once
// A TV in the house that advertises the next chapter once the special remote data says it is out: it
// downloads the chapter's picture, caches it as "NextChapterSpecPromo" in the pictures folder (re-encoded as
// PNG, replacing the old file), shows it on its live canvas, and opens the chapter's store page when the
// player uses the TV or taps its button. Until then, and whenever the chapter is not out, the not-live
// canvas is shown.
//
// It polls the special remote data (every 1.5 s, then 0.5 s more) since nobody calls it. The store link is
// ready as soon as the data says the chapter is out, before the picture arrives. A failed download is tried
// again every 15 s of game time; a picture that does not decode keeps the not-live canvas up (a live canvas
// with no picture would show an empty screen); an address that is not http(s) is refused once, with an
// error.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/PromoPictures.h"
#include "game/shared/Interactable.h"

namespace game {

class NextChapterPromoterTV : public engine::Component, public Interactable {
    NV_COMPONENT(NextChapterPromoterTV, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<NextChapterPromoterTV>& m) {
        m.Bind(NV_METHOD(InteractWithObject));
        m.Bind(NV_METHOD(RetryPromoImageDownload));
    }
    static void RegisterFields(engine::FieldRegistrar<NextChapterPromoterTV>& f) {
        f.Required(NV_FIELD(_nextChapterNotLiveCanvasObj));
        f.Required(NV_FIELD(_nextChapterIsLiveCanvasObj));
        f.Optional(NV_FIELD(_nextChapterPromoImg));
        f.Required(NV_FIELD(_nextChapterStoreCTA));
        f.Required(NV_FIELD(_nextChapterClickBtn));
    }

    static constexpr const char* kPictureFileName = "NextChapterSpecPromo";
    static constexpr double kRetrySeconds = 15;

    // Opens the next chapter's page while it promotes it; its prompt is the remote text ("Download Chapter 4"
    // until the remote record arrives; a null text shows as nothing).
    Place InteractionPlace() const override { return {.use = 30, .prompt = 20}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    // Opens the next chapter's store page.
    void InteractWithObject();
    bool NextChapterPromotionIsOn() const { return promotionIsOn; }
    // By name, 15 s after a failed download.
    void RetryPromoImageDownload();

    engine::Ref<engine::GameObject> _nextChapterNotLiveCanvasObj;
    engine::Ref<engine::GameObject> _nextChapterIsLiveCanvasObj;
    NamedSprite _appSotreCtaSprite;
    NamedSprite _playStoreCtaSprite;
    engine::Ref<engine::Image> _nextChapterPromoImg;
    engine::Ref<engine::Image> _nextChapterStoreCTA;
    engine::Ref<engine::Button> _nextChapterClickBtn;

    bool promotionIsOn = false;  // the next chapter is out
    std::string storeLink;       // from the remote data; empty until the promotion is set up
    std::string imageUrl;

private:
    engine::Routine WaitForRemoteSettingsRoutine();
    void ApplyRemoteData();
    void SetUpPromotion();
    engine::Routine DownloadPromoImageRoutine();
    void ShowLive(bool live);
    void OpenStorePage();

    engine::RoutineHandle remoteSettingsWaitRoutine;
};

}  // namespace game

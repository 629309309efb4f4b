/*
 * Switches the TV between its not-live and live canvases. Start applies the remote data at once if
 * it is there, or a routine waits for it; when the chapter is out, the link and button are set up
 * first and the picture download follows. The live canvas comes up as the last step of a
 * successful download. Use and the prompt depend on the promotion flag, while opening the page
 * depends on the stored link, so both work before the picture is there.
 */
#include "game/services/NextChapterPromoterTV.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/shared/RemoteSettingsWait.h"
#include "game/shared/SpecialRemoteData.h"

namespace game {

void NextChapterPromoterTV::Awake() {
    ShowLive(false);
    // Every platform other than iPhone gets the Play Store picture.
    const bool iOS = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    if (auto* cta = _nextChapterStoreCTA.get())
        PromoPictures::ShowOn(*cta, iOS ? _appSotreCtaSprite : _playStoreCtaSprite);
}

void NextChapterPromoterTV::Start() {
    if (SpecialRemoteData::dataReceived)
        ApplyRemoteData();
    else
        remoteSettingsWaitRoutine = StartRoutine(WaitForRemoteSettingsRoutine());
}

void NextChapterPromoterTV::OnDestroy() {
    // The wait is started only when the data was missing at Start, so there may be nothing to
    // stop.
    if (IsRoutineRunning(remoteSettingsWaitRoutine)) StopRoutine(remoteSettingsWaitRoutine);
}

engine::Routine NextChapterPromoterTV::WaitForRemoteSettingsRoutine() {
    co_await WaitForRemoteSettings();
    ApplyRemoteData();
}

void NextChapterPromoterTV::ApplyRemoteData() {
    promotionIsOn = SpecialRemoteData::chapterFourIsReleased;
    if (promotionIsOn)
        SetUpPromotion();
    else
        ShowLive(false);
}

void NextChapterPromoterTV::SetUpPromotion() {
    storeLink = SpecialRemoteData::chapterFourAppStoreLink.value_or("");
    imageUrl = SpecialRemoteData::chapterFourImageUrl.value_or("");
    if (auto* button = _nextChapterClickBtn.get()) {
        // Clears earlier listeners so that setting up again would not open the page twice per tap.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = engine::Ref<NextChapterPromoterTV>(this)] {
            if (auto* tv = self.get()) tv->OpenStorePage();
        });
    }
    RetryPromoImageDownload();
}

void NextChapterPromoterTV::RetryPromoImageDownload() {
    // A refused address schedules no retry, since the same address would be refused again.
    if (!engine::Http::IsFetchable(imageUrl)) {
        engine::Log::Error("NextChapterPromoterTV on " + gameObject().path() +
                           ": the next chapter's picture address is not an http or https address");
        return;
    }
    StartRoutine(DownloadPromoImageRoutine());
}

engine::Routine NextChapterPromoterTV::DownloadPromoImageRoutine() {
    engine::HttpRequest request = engine::Http::GetPicture(imageUrl);
    co_await request;
    engine::PictureJob prepared = PromoPictures::Prepare(request);
    co_await prepared;
    // An answer that is no picture counts as a failed download, as the platform's picture request has it.
    if (auto stored = PromoPictures::Store(prepared, kPictureFileName); !stored) {
        engine::Log::Warning("NextChapterPromoterTV: the next chapter's picture is not stored: " +
                             stored.error());
        // Found by its name, so the string must match the method bound in RegisterMethods. This
        // routine ends here and the retry starts a new one.
        Invoke("RetryPromoImageDownload", kRetrySeconds);
        co_return;
    }
    // The picture shown is read back from the stored file, not taken from the download.
    auto sprite = PromoPictures::LoadSpriteFromFile(kPictureFileName);
    if (!sprite) co_return;
    if (auto* image = _nextChapterPromoImg.get())
        PromoPictures::ShowOn(*image, std::move(sprite), kPictureFileName);
    ShowLive(true);
}

void NextChapterPromoterTV::ShowLive(bool live) {
    if (auto* notLive = _nextChapterNotLiveCanvasObj.get()) notLive->SetActive(!live);
    if (auto* isLive = _nextChapterIsLiveCanvasObj.get()) isLive->SetActive(live);
}

void NextChapterPromoterTV::InteractWithObject() {
    OpenStorePage();
}

void NextChapterPromoterTV::OpenStorePage() {
    // Nothing to open before the remote data has named the page; the platform refuses what is no link.
    if (!storeLink.empty()) engine::Application::OpenURL(storeLink);
}

// Reports the use as taken even while the promotion is off, when nothing opens.
Interactable::Used NextChapterPromoterTV::Use(Interactor& /*by*/, engine::GameObject& /*target*/) {
    if (promotionIsOn) InteractWithObject();
    return Used::taken;
}

Interactable::Prompt NextChapterPromoterTV::PromptFor(const Hand& /*hand*/) const {
    if (!NextChapterPromotionIsOn()) return Prompt::None();
    // Bound by reference because the view returned below points into this text; a local copy would
    // be gone on return.
    const auto& text = SpecialRemoteData::chapterFourInteractionTxt;
    return Prompt::Shown(text ? std::string_view(*text) : std::string_view());
}

}  // namespace game

/*
 * Downloads a JSON document, parses it, saves it locally and passes its records to the game's
 * services through a table of steps. `StartCheckingForMetaData` is the entry for the first try and
 * for each retry: it starts the routine, which leads to `ApplyResponse` or to `OnFailedAttempt`,
 * and the latter schedules the entry again or gives up through `NotifyMetaDataGrabFail`. The
 * received and applied flags tell the entry what is left to do. `_delivered` links the two tables:
 * a successful step sets its bit, and the failure pass skips consumers whose bit is set.
 */
#include "game/services/EventsSystemManager.h"

#include <array>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/net/Http.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/AdsStateManager.h"
#include "game/services/CrossPromoManager.h"
#include "game/services/MoreGManager.h"
#include "game/services/NewRatingManager.h"
#include "game/services/OneGamePromoManager.h"
#include "game/services/ServersSynchronizationManager.h"
#include "game/services/Settings.h"
#include "game/services/SocialMediaManager.h"
#include "game/services/TextDecryptor.h"
#include "game/shared/SpecialRemoteData.h"

namespace game {

namespace {

using engine::Fail;
using engine::Result;
using Consumer = EventsSystemManager::Consumer;

// The console follows these lines; they never hold an address.
void Note(const std::string& what) {
    engine::Log::Info("Remote configuration: " + what);
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// What a step does once its records are there and its consumer lives: false when there is no consumer.
struct Step {
    // Also the bit position in `_delivered`, by way of `IndexOf`.
    Consumer consumer;
    const char* name;
    // An error ends the whole attempt, false moves on without marking the consumer, and true marks
    // it as delivered.
    Result<bool> (*deliver)(const AllGameMetaData& d);
};

// Hands `record` to the live consumer; a missing record fails the step, a missing consumer skips it.
template <class R, class M, class F>
Result<bool> Hand(const std::optional<R>& record, const char* member, const engine::Ref<M>& instance,
                  F call) {
    // The record is tested before the consumer, so a document without it fails the attempt even
    // when the service is absent. `DistributeMetaData` puts the step's name in front, which gives
    // for example "CrossPromoManager.AfterMetadataGrabbing: the document has no
    // gleyCrossPromoMetaData".
    if (!record) return Fail(std::string("the document has no ") + member);
    M* consumer = instance.get();
    if (!consumer) return false;
    call(*consumer, *record);
    return true;
}

// The call needs two records, but `Hand` checks only one. The app-open record is therefore checked
// here and its consent flag copied out first, while `Hand` takes care of the ads record.
Result<bool> DeliverAdbomRemoteData(const AllGameMetaData& d) {
    if (!d.appOpenAdsMetaData) return Fail("the document has no appOpenAdsMetaData");
    const bool gdpr = d.appOpenAdsMetaData->showGdprOptions;
    return Hand(d.gleyAdsMetaData, "gleyAdsMetaData", AdbomAdsManager::Instance,
                [gdpr](AdbomAdsManager& m, const AdsMetaData& a) {
                    m.SetSpecialAdbomRemoteData(a.useBomBannerI7, a.alienBomBannerWareArm, gdpr);
                });
}

Result<bool> DeliverAdbomAds(const AllGameMetaData& d) {
    if (!d.gleyAdsMetaData) return Fail("the document has no gleyAdsMetaData");
    // True only for a banner that is on with provider 1: provider 2 gives false, and so does
    // provider 1 with the banner off.
    const bool adbomBanner = d.gleyAdsMetaData->BannerStateIsON && d.gleyAdsMetaData->BannerProvider == 1;
    return Hand(d.appOpenAdsMetaData, "appOpenAdsMetaData", AdbomAdsManager::Instance,
                [adbomBanner](AdbomAdsManager& m, const AppOpenAdsMetaData& o) {
                    m.AfterMetadataGrabbing(o.ActivateAppOpenAds, o.AppOpenAdsOrientation, o.intelCoreI10,
                                            o.alienWareOpenArm, adbomBanner, o.AppOpenInMainMenuFreq);
                });
}

Result<bool> DeliverSocialLinks(const AllGameMetaData& d) {
    return Hand(d.socialMetaData, "socialMetaData", SocialMediaManager::instance,
                [](SocialMediaManager& m, const SocialMediaMetaData& r) {
                    m.AfterMetadataGrabbing(r.SocialPromotionIsON, r.YoutubeChannelLink, r.DiscordServerLink,
                                            r.TwitterProfileLink);
                });
}

Result<bool> DeliverMoreGames(const AllGameMetaData& d) {
    return Hand(d.moreGamesPromMetaData, "moreGamesPromMetaData", MoreGManager::instance,
                [](MoreGManager& m, const MoreGManagerMetaData& r) {
                    m.AfterMetadataGrabbing(r.PromoteMoreGIsON, r.MoreGJsonFileName);
                });
}

Result<bool> DeliverInternetMonitor(const AllGameMetaData& d) {
    return Hand(d.internetMonitorMetaData, "internetMonitorMetaData", ServersSynchronizationManager::instance,
                [](ServersSynchronizationManager& m, const ServersSyncMetaData& r) {
                    m.AfterMetadataGrabbing(r.InternetMonitoringSystemIsON,
                                            r.MinimumPlaytimeToStartMonitoring);
                });
}

Result<bool> DeliverOneGamePromo(const AllGameMetaData& d) {
    return Hand(d.oneGamePromoMetaData, "oneGamePromoMetaData", OneGamePromoManager::instance,
                [](OneGamePromoManager& m, const OneGamePromoMetaData& r) {
                    m.AfterMetadataGrabbing(r.PromoOneGameIsON, r.PromoIconLink, r.TargetAppStoreLink,
                                            r.PromoTitleText);
                });
}

Result<bool> DeliverRating(const AllGameMetaData& d) {
    return Hand(d.ratingManagerMetaData, "ratingManagerMetaData", NewRatingManager::Instance,
                [](NewRatingManager& m, const RatingManagerMetaData& r) { m.AfterMetadataGrabbing(r); });
}

Result<bool> DeliverCrossPromo(const AllGameMetaData& d) {
    return Hand(d.gleyCrossPromoMetaData, "gleyCrossPromoMetaData", CrossPromoManager::instance,
                [](CrossPromoManager& m, const CrossPromoMetaData& r) {
                    m.AfterMetadataGrabbing(r.gleyCrossPromoIsON);
                });
}

Result<bool> DeliverAdsState(const AllGameMetaData& d) {
    return Hand(d.gleyAdsMetaData, "gleyAdsMetaData", AdsStateManager::instance,
                [](AdsStateManager& m, const AdsMetaData& a) { m.AfterMetadataGrabbing(a); });
}

// The store is reached by a static call, so there is no instance that could be missing and this
// step never answers false. A document that announces no special data counts as delivered, which
// also keeps the failure pass away from the store.
Result<bool> DeliverSpecialData(const AllGameMetaData& d) {
    if (!d.gameHasSpecialRemoteMetaData) return true;
    if (!d.specialGameMetaData) return Fail("the document has no specialGameMetaData");
    const SpecialGameMetaDataRemoteData& r = *d.specialGameMetaData;
    SpecialRemoteData::SetSpecialRemoteData(r.activateAutoAdsMode, r.chapterFourIsReleased,
                                            r.chapterFourImageUrl, r.chapterFourAppStoreLink,
                                            r.chapterFourInteractionTxt);
    return true;
}

// The rows run from top to bottom and follow the order of `Consumer`. The size comes from
// `kCount`, so a new enumerator without a row here still compiles but leaves a last row whose
// `deliver` is null, and `DistributeMetaData` would call it.
constexpr std::array<Step, static_cast<std::size_t>(Consumer::kCount)> kDistribution = {{
    {Consumer::AdbomRemoteData, "AdbomAdsManager.SetSpecialAdbomRemoteData", &DeliverAdbomRemoteData},
    {Consumer::AdbomAds, "AdbomAdsManager.AfterMetadataGrabbing", &DeliverAdbomAds},
    {Consumer::SocialLinks, "SocialMediaManager.AfterMetadataGrabbing", &DeliverSocialLinks},
    {Consumer::MoreGames, "MoreGManager.AfterMetadataGrabbing", &DeliverMoreGames},
    {Consumer::InternetMonitor, "ServersSynchronizationManager.AfterMetadataGrabbing",
     &DeliverInternetMonitor},
    {Consumer::OneGamePromo, "OneGamePromoManager.AfterMetadataGrabbing", &DeliverOneGamePromo},
    {Consumer::Rating, "NewRatingManager.AfterMetadataGrabbing", &DeliverRating},
    {Consumer::CrossPromo, "CrossPromoManager.AfterMetadataGrabbing", &DeliverCrossPromo},
    {Consumer::AdsState, "AdsStateManager.AfterMetadataGrabbing", &DeliverAdsState},
    {Consumer::SpecialData, "SpecialRemoteData.SetSpecialRemoteData", &DeliverSpecialData},
}};

// The failure fan-out, in its own order; the special store's failure changes nothing and is left out.
struct FailStep {
    Consumer consumer;
    const char* name;
    void (*fail)();
};

// The instance is a template argument, so each service gets a plain function without captures
// whose address fits the constexpr table. A service that is not alive is passed over silently.
template <class T, engine::Ref<T>& Instance>
void FailOn() {
    if (T* m = Instance.get()) m->OnMetaDataGrabFail();
}

// The monitor's handler takes a flag, so `FailOn` does not fit it. False stands for a failure of
// the fetch itself; `ReportOfflineToMonitor` passes true for a device that is offline.
void FailMonitorOnline() {
    if (auto* m = ServersSynchronizationManager::instance.get()) m->OnMetaDataGrabFail(false);
}

// The size is written out by hand and must match the rows: a larger number would leave rows with a
// null `fail`.
constexpr std::array<FailStep, 8> kFailure = {{
    {Consumer::AdbomAds, "AdbomAdsManager", &FailOn<AdbomAdsManager, AdbomAdsManager::Instance>},
    {Consumer::AdsState, "AdsStateManager", &FailOn<AdsStateManager, AdsStateManager::instance>},
    {Consumer::SocialLinks, "SocialMediaManager", &FailOn<SocialMediaManager, SocialMediaManager::instance>},
    {Consumer::MoreGames, "MoreGManager", &FailOn<MoreGManager, MoreGManager::instance>},
    {Consumer::InternetMonitor, "ServersSynchronizationManager", &FailMonitorOnline},
    {Consumer::OneGamePromo, "OneGamePromoManager",
     &FailOn<OneGamePromoManager, OneGamePromoManager::instance>},
    {Consumer::Rating, "NewRatingManager", &FailOn<NewRatingManager, NewRatingManager::Instance>},
    {Consumer::CrossPromo, "CrossPromoManager", &FailOn<CrossPromoManager, CrossPromoManager::instance>},
}};

std::size_t IndexOf(Consumer c) {
    return static_cast<std::size_t>(c);
}

}  // namespace

void EventsSystemManager::Awake() {
    const Settings& settings = Settings::Current();
    // A suffix that does not decipher leaves the name empty. The download still runs, but
    // `ApplyResponse` then fails each attempt before anything is distributed.
    if (auto suffix = TextDecryptor::Decrypt(settings.documentSuffix()))
        _metaDataCacheFileName = settings.remoteConfigurationCachePrefix() + *suffix;
    else
        Note("the local copy's name cannot be made: the document suffix " + suffix.error());
    engine::MakeSingleton(*this, instance);
}

void EventsSystemManager::StartCheckingForMetaData() {
    if (!Online()) {
        // With checks 5 s apart, the first raises the count to 1 at 0 s and the seventh raises it
        // to 7 at 30 s of game time, which is when the monitor is told.
        ++_offlineCheckCount;
        Note("offline check " + std::to_string(_offlineCheckCount) + ", again in 5 s of game time");
        // The method is named by text here and in the other `Invoke` calls, so renaming it means
        // changing these strings too.
        Invoke("StartCheckingForMetaData", static_cast<float>(kOfflineCheckSeconds));
        // The next check is already scheduled, so checking goes on after the report. The flag
        // keeps later checks in the same offline stretch from repeating it.
        if (_offlineCheckCount >= kOfflineChecksBeforeReport && !_offlineFailReported)
            ReportOfflineToMonitor();
        return;
    }
    // An answer is in but not yet applied, as during the routine's one-second wait. Looking again
    // later avoids a second download on top of it.
    if (_metaDataResponseReceived) {
        if (!_metaDataApplied) Invoke("StartCheckingForMetaData", static_cast<float>(kRetrySeconds));
        return;
    }
    if (_metaDataApplied) return;
    // Being online again ends the offline stretch, so a later one may be reported anew.
    _offlineFailReported = false;
    StartRoutine(FetchMetaDataRoutine());
}

void EventsSystemManager::ReportOfflineToMonitor() {
    _offlineFailReported = true;
    Note("still offline: the internet monitor is told");
    if (auto* monitor = ServersSynchronizationManager::instance.get())
        monitor->OnMetaDataGrabFail(true);
    else
        engine::Log::Warning("EventsSystemManager: no internet monitor to tell that the device is offline");
}

// The pieces are deciphered one by one and joined in the order of the settings. The first that
// fails ends the build, so a partial address is never returned, and an empty result is an error as
// well.
Result<std::string> EventsSystemManager::BuildMetaDataServerUrl() {
    std::string url;
    for (const std::string& piece : Settings::Current().remoteConfigurationServer()) {
        auto plain = TextDecryptor::Decrypt(piece);
        if (!plain) return engine::Error{"a piece of the server address " + plain.error()};
        url += *plain;
    }
    if (url.empty()) return engine::Error{"no server address in the settings"};
    return url;
}

Result<std::string> EventsSystemManager::GetMetaDataFileSuffix() {
    auto suffix = TextDecryptor::Decrypt(Settings::Current().documentSuffix());
    if (!suffix) return engine::Error{"the document suffix " + suffix.error()};
    return suffix;
}

Result<std::string> EventsSystemManager::BuildMetaDataUrl() const {
    auto url = BuildMetaDataServerUrl();
    if (!url) return Fail(url.error());
    auto suffix = GetMetaDataFileSuffix();
    if (!suffix) return Fail(suffix.error());
    // The three parts are joined with nothing between them, so any separator has to be in the
    // parts themselves.
    return *url + Settings::Current().remoteConfigurationDocument() + *suffix;
}

engine::Routine EventsSystemManager::FetchMetaDataRoutine() {
    // Deciphering belongs to the attempt: a piece that does not decipher fails it like a download.
    auto url = BuildMetaDataUrl();
    if (!url) {
        OnFailedAttempt(url.error());
        co_return;
    }
    Note("request sent");
    _request = engine::Http::Get(*url);
    co_await _request;
    // Only these two outcomes count as a failed download. Anything else goes on to the parser,
    // which rejects a body that is not a valid document.
    if (_request.outcome() == engine::HttpOutcome::ConnectionError ||
        _request.outcome() == engine::HttpOutcome::ProtocolError) {
        OnFailedAttempt("the download failed (" + std::string(engine::ToString(_request.outcome())) +
                        (_request.error().empty() ? "" : ": " + _request.error()) + ")");
        co_return;
    }
    _metaDataResponseReceived = true;
    _responseText = _request.text();
    Note("answer received (status " + std::to_string(_request.statusCode()) + "), read in 1 s of game time");
    co_await engine::Seconds(kResponseWaitSeconds);
    if (auto applied = ApplyResponse(); !applied) {
        // Cleared before the retry is scheduled. Left true, it would make
        // `StartCheckingForMetaData` reschedule itself every 10 s without ever downloading again.
        _metaDataResponseReceived = false;
        OnFailedAttempt(applied.error());
        co_return;
    }
    _metaDataApplied = true;
    _metaDataResponseReceived = false;
    Note("applied");
}

Result<void> EventsSystemManager::ApplyResponse() {
    auto parsed = AllGameMetaData::Parse(_responseText);
    if (!parsed) return Fail("the document: " + parsed.error());
    // Kept before the later steps can fail, so `ReadAllGameMetaData` may return a document while
    // `MetaDataApplied` is still false.
    _readAllGameMetaData = std::move(parsed).value();
    if (_metaDataCacheFileName.empty()) return Fail("the local copy has no name");
    // Written beside the old copy and renamed over it: a failed write keeps the previous copy.
    if (auto written = engine::DataFiles::WriteAllText(_metaDataCacheFileName, _readAllGameMetaData.ToJson());
        !written)
        return Fail("the local copy: " + written.error());
    Note("local copy written to " + _metaDataCacheFileName);
    return DistributeMetaData();
}

Result<void> EventsSystemManager::DistributeMetaData() {
    // Each attempt starts at the first row again, so after a failure halfway the consumers already
    // served are called once more on the retry. An error stops the loop and leaves the rows below
    // it uncalled.
    for (const Step& step : kDistribution) {
        auto delivered = step.deliver(_readAllGameMetaData);
        if (!delivered) return Fail(std::string(step.name) + ": " + delivered.error());
        if (!*delivered) {
            engine::Log::Warning(std::string("EventsSystemManager: no live consumer for ") + step.name +
                                 "; the remote configuration goes on without it");
            // The bit stays clear, so a service that comes alive later can still be reached by the
            // failure pass.
            continue;
        }
        _delivered.set(IndexOf(step.consumer));
        Note(std::string("called ") + step.name);
    }
    return {};
}

void EventsSystemManager::OnFailedAttempt(const std::string& why) {
    Note("attempt failed: " + why);
    // The test comes before the increment. Failures one to eight find counts 0 to 7, raise them
    // and schedule a retry; the ninth finds 8, which is above 7, and gives up.
    if (_fetchRetryCount > _maxFetchRetries) {
        NotifyMetaDataGrabFail();
        return;
    }
    ++_fetchRetryCount;
    Note("retry " + std::to_string(_fetchRetryCount) + " in 10 s of game time");
    Invoke("StartCheckingForMetaData", static_cast<float>(kRetrySeconds));
}

// Nothing is scheduled from here, so the fetching ends unless `StartCheckingForMetaData` is called
// again from outside.
void EventsSystemManager::NotifyMetaDataGrabFail() {
    Note("failed for good: the consumers fall back to their defaults");
    for (const FailStep& step : kFailure) {
        // Bits are never cleared during the run, so values delivered by an earlier, partly
        // successful attempt are not overwritten by defaults.
        if (_delivered.test(IndexOf(step.consumer))) continue;
        step.fail();
        Note(std::string("called ") + step.name + ".OnMetaDataGrabFail");
    }
    // Special data has no row in `kFailure` and is handled here, on the word of the last document
    // that parsed.
    if (_readAllGameMetaData.gameHasSpecialRemoteMetaData && !_delivered.test(IndexOf(Consumer::SpecialData)))
        SpecialRemoteData::OnSpecialRemoteDataFail();
}

}  // namespace game

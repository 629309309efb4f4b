#pragma once
// Fetches the remote configuration once per run, keeps re-checking while the device is offline, retries a
// failed download every 10 s of game time (the failure fan-out after the ninth failure), writes the parsed
// document back as the local copy and hands each record to its consumer in a fixed order. A persistent
// service, started once by the start-up flow.
//
// Each consumer is reached through its own live instance. One that is missing (its service is not in this
// build) is skipped with a warning, so that the others still get their values; a record missing from the
// document still fails the attempt at its consumer. A consumer that has received its record in this run
// keeps it: the failure fan-out reaches only the consumers that have not. Every delay runs on game time, so
// nothing moves while the internet monitor's pop-up holds the game.
#include <bitset>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/net/HttpRequest.h"
#include "game/services/AllGameMetaData.h"

namespace game {

class EventsSystemManager : public engine::Component {
    NV_COMPONENT(EventsSystemManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<EventsSystemManager>& m) {
        m.Bind(NV_METHOD(StartCheckingForMetaData));
    }

    static constexpr double kRetrySeconds = 10;
    static constexpr double kOfflineCheckSeconds = 5;
    static constexpr double kResponseWaitSeconds = 1;
    static constexpr int kOfflineChecksBeforeReport = 7;

    // Starts the fetch, re-schedules it, or does nothing once a document has been applied.
    void StartCheckingForMetaData();

    // The server's base address and the document-name suffix, deciphered now; the consent flow fetches its
    // own document from the same place.
    static engine::Result<std::string> BuildMetaDataServerUrl();
    static engine::Result<std::string> GetMetaDataFileSuffix();

    const AllGameMetaData& ReadAllGameMetaData() const { return _readAllGameMetaData; }
    const std::string& MetaDataCacheFileName() const { return _metaDataCacheFileName; }
    bool MetaDataApplied() const { return _metaDataApplied; }
    int FetchRetryCount() const { return _fetchRetryCount; }

    // The one live manager.
    static inline engine::Ref<EventsSystemManager> instance;

    // The consumers in the order they receive the document.
    enum class Consumer {
        AdbomRemoteData,
        AdbomAds,
        SocialLinks,
        MoreGames,
        InternetMonitor,
        OneGamePromo,
        Rating,
        CrossPromo,
        AdsState,
        SpecialData,
        kCount
    };

private:
    engine::Routine FetchMetaDataRoutine();
    // The server's base address, document name and suffix, deciphered now.
    engine::Result<std::string> BuildMetaDataUrl() const;
    // Parse, keep, write the local copy, distribute: one step, any error fails the attempt.
    engine::Result<void> ApplyResponse();
    engine::Result<void> DistributeMetaData();
    engine::Result<void> Deliver(Consumer consumer);
    void NotifyMetaDataGrabFail();
    void OnFailedAttempt(const std::string& why);
    void ReportOfflineToMonitor();

    AllGameMetaData _readAllGameMetaData;
    std::string _metaDataCacheFileName;
    int _maxFetchRetries = 7;
    int _fetchRetryCount = 0;
    int _offlineCheckCount = 0;
    bool _offlineFailReported = false;
    bool _metaDataApplied = false;
    bool _metaDataResponseReceived = false;
    engine::HttpRequest _request;
    std::string _responseText;
    // Consumers that have received a record in this run.
    std::bitset<static_cast<std::size_t>(Consumer::kCount)> _delivered;
};

}  // namespace game

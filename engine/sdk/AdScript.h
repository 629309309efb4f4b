#pragma once
// The outcomes a simulated ad of one kind follows: the profile's list for each load and each show, one entry
// per attempt, then its default. Also the errors the simulated ad SDKs report.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/sdk/SdkError.h"
#include "engine/sdk/SimulationProfile.h"

namespace engine {

class AdScript {
public:
    AdScript() = default;
    explicit AdScript(AdKindProfile profile) : profile_(std::move(profile)) {}

    AdLoadOutcome NextLoad() {
        return loads_ < profile_.loads.size() ? profile_.loads[loads_++] : profile_.defaultLoad;
    }
    AdShowOutcome NextShow() {
        return shows_ < profile_.shows.size() ? profile_.shows[shows_++] : profile_.defaultShow;
    }
    const AdKindProfile& profile() const { return profile_; }

    static SdkError NoFill() { return {3, "no fill"}; }
    static SdkError NetworkError() { return {2, "network error"}; }
    static SdkError Offline() { return {2, "network error: no internet connection"}; }
    static SdkError NotReady() { return {4, "no ad is ready to show"}; }
    static SdkError ShowFailed() { return {1, "the ad failed to show"}; }
    static SdkError NotInitialized() { return {5, "the SDK is not initialised"}; }
    static SdkError InvalidRequest() { return {1, "invalid request: empty ad unit id"}; }

    // What the next load attempt ends with: an error, or none for an ad. An attempt that cannot start (the
    // SDK not started, an empty ad unit id, no internet) does not use up an entry of the profile's list.
    std::optional<SdkError> NextLoadError(bool sdkReady, std::string_view adUnitId) {
        if (!sdkReady) return NotInitialized();
        if (adUnitId.empty()) return InvalidRequest();
        if (Application::internetReachability() == NetworkReachability::NotReachable) return Offline();
        const AdLoadOutcome outcome = NextLoad();
        if (outcome == AdLoadOutcome::Fill) return std::nullopt;
        return outcome == AdLoadOutcome::NoFill ? NoFill() : NetworkError();
    }

private:
    AdKindProfile profile_;
    std::size_t loads_ = 0;
    std::size_t shows_ = 0;
};

}  // namespace engine

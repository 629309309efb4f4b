#pragma once
// How the simulated SDKs behave: a JSON file under assets/profiles/ (default.json is what a user with a good
// connection outside the consent regions sees). Every delay is in seconds of real time, counted in engine
// frames. A key the file leaves out keeps the default below; an unknown key or a wrong value is an error.
// Each record binds its keys once (Bind), for reading and writing alike.
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/EnumNames.h"
#include "engine/json/MemberRules.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/InAppReview.h"
#include "engine/sdk/RatingDialog.h"
#include "engine/sdk/TrackingPermission.h"

namespace engine {

enum class AdLoadOutcome { Fill, NoFill, Error };
enum class AdShowOutcome { Show, Fail };
enum class CallbackThread { Main, Worker };
enum class ConsentAnswer { Accept, Reject };

std::span<const json::EnumName<AdLoadOutcome>> NamesOf(AdLoadOutcome);
std::span<const json::EnumName<AdShowOutcome>> NamesOf(AdShowOutcome);
std::span<const json::EnumName<CallbackThread>> NamesOf(CallbackThread);
std::span<const json::EnumName<ConsentAnswer>> NamesOf(ConsentAnswer);

// Every delay of a profile.
inline constexpr json::Rule<double> kProfileSeconds{[](const double& seconds) { return seconds >= 0; },
                                                    "a number of seconds, 0 or more"};

// One kind of ad: the outcome of each load attempt in turn, then the default; the same for each show.
struct AdKindProfile {
    std::vector<AdLoadOutcome> loads;
    AdLoadOutcome defaultLoad = AdLoadOutcome::Fill;
    std::vector<AdShowOutcome> shows;
    AdShowOutcome defaultShow = AdShowOutcome::Show;
    double loadDelay = 0.5;
    double openSeconds = 3;  // a full-screen ad stays open this long
    bool clicked = false;    // the user taps a shown ad
    friend bool operator==(const AdKindProfile&, const AdKindProfile&) = default;

    static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
    template <class B>
    void Bind(B& b) {
        b("loads", loads);
        b("defaultLoad", defaultLoad);
        b("shows", shows);
        b("defaultShow", defaultShow);
        b("loadDelay", loadDelay, kProfileSeconds);
        b("openSeconds", openSeconds, kProfileSeconds);
        b("clicked", clicked);
    }
};

struct SimulationProfile {
    struct Consent {
        bool required = false;  // the user is in a region where consent must be asked
        ConsentAnswer answer = ConsentAnswer::Accept;
        std::optional<std::string> updateError;  // the consent-information update fails with this message
        std::optional<std::string> formError;
        std::optional<std::string> privacyOptionsFormError;
        double updateDelay = 0.3;
        double formDelay = 1;  // how long the user takes to answer a form
        CallbackThread callbacks = CallbackThread::Main;
        friend bool operator==(const Consent&, const Consent&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("required", required);
            b("answer", answer);
            b("updateError", updateError);
            b("formError", formError);
            b("privacyOptionsFormError", privacyOptionsFormError);
            b("updateDelay", updateDelay, kProfileSeconds);
            b("formDelay", formDelay, kProfileSeconds);
            b("callbacks", callbacks);
        }
    } consent;

    struct MobileAds {
        double initDelay = 0.5;
        AdKindProfile appOpen;
        AdKindProfile banner;
        friend bool operator==(const MobileAds&, const MobileAds&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("initDelay", initDelay, kProfileSeconds);
            b("appOpen", appOpen);
            b("banner", banner);
        }
    } mobileAds;

    struct Mediation {
        double initDelay = 1;
        AdKindProfile interstitial;
        AdKindProfile rewarded;
        AdKindProfile banner;
        bool rewardedVideoWatched = true;  // watched to its reward, or closed early
        std::string rewardName = "Reward";
        int rewardAmount = 1;
        friend bool operator==(const Mediation&, const Mediation&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("initDelay", initDelay, kProfileSeconds);
            b("interstitial", interstitial);
            b("rewarded", rewarded);
            b("banner", banner);
            b("rewardedVideoWatched", rewardedVideoWatched);
            b("rewardName", rewardName);
            b("rewardAmount", rewardAmount);
        }
    } mediation;

    struct Review {
        ReviewErrorCode requestError = ReviewErrorCode::NoError;
        ReviewErrorCode launchError = ReviewErrorCode::NoError;
        double delay = 0.5;
        friend bool operator==(const Review&, const Review&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("requestError", requestError);
            b("launchError", launchError);
            b("delay", delay, kProfileSeconds);
        }
    } review;

    struct Rating {
        std::optional<RateAnswer> answer = RateAnswer::Later;  // none: the alert stays open
        double delay = 2;
        friend bool operator==(const Rating&, const Rating&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("answer", answer);
            b("delay", delay, kProfileSeconds);
        }
    } ratingDialog;

    struct CrossPromo {
        bool initSucceeds = true;
        std::string initError = "the promotion catalogue could not be loaded";
        double initDelay = 0.5;
        int showEvery = 1;  // its own rule: a normal request shows the pop-up every N-th time (0: never)
        double popupSeconds = 3;
        friend bool operator==(const CrossPromo&, const CrossPromo&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("initSucceeds", initSucceeds);
            b("initError", initError);
            b("initDelay", initDelay, kProfileSeconds);
            b("showEvery", showEvery);
            b("popupSeconds", popupSeconds, kProfileSeconds);
        }
    } crossPromotion;

    struct Games {
        bool loginSucceeds = true;
        double loginDelay = 0.5;
        GameServicesResult achievementResult = GameServicesResult::Success;
        std::map<int, GameServicesResult> achievements;  // by achievement id, over the default
        GameServicesResult scoreResult = GameServicesResult::Success;
        double submitDelay = 0.5;
        friend bool operator==(const Games&, const Games&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("loginSucceeds", loginSucceeds);
            b("loginDelay", loginDelay, kProfileSeconds);
            b("achievementResult", achievementResult);
            b("achievements", achievements);
            b("scoreResult", scoreResult);
            b("submitDelay", submitDelay, kProfileSeconds);
        }
    } gameServices;

    struct Tracking {
        TrackingStatus status = TrackingStatus::NotDetermined;  // before the request
        TrackingStatus answer = TrackingStatus::Authorized;
        double delay = 1;
        friend bool operator==(const Tracking&, const Tracking&) = default;

        static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
        template <class B>
        void Bind(B& b) {
            b("status", status);
            b("answer", answer);
            b("delay", delay, kProfileSeconds);
        }
    } tracking;

    friend bool operator==(const SimulationProfile&, const SimulationProfile&) = default;

    static constexpr json::RecordOptions kJsonOptions = json::kRefuseUnknownMembers;
    template <class B>
    void Bind(B& b) {
        b("consent", consent);
        b("mobileAds", mobileAds);
        b("mediation", mediation);
        b("review", review);
        b("ratingDialog", ratingDialog);
        b("crossPromotion", crossPromotion);
        b("gameServices", gameServices);
        b("tracking", tracking);
    }

    static Result<SimulationProfile> Parse(std::string_view text);
    static Result<SimulationProfile> Read(const std::filesystem::path& file);
    // A file that cannot be read or is malformed is logged as an error and the defaults apply.
    static SimulationProfile LoadOrDefault(const std::filesystem::path& file);
    // <source dir>/assets/profiles/<name>.json
    static std::filesystem::path Named(const std::filesystem::path& sourceDir, std::string_view name);
};

}  // namespace engine

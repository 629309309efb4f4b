#include "engine/sdk/SimulationProfile.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/JsonTextPosition.h"

namespace engine {
namespace {

using nlohmann::json;

template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

const Names<AdLoadOutcome> kLoadOutcomes = {
    {"fill", AdLoadOutcome::Fill}, {"no-fill", AdLoadOutcome::NoFill}, {"error", AdLoadOutcome::Error}};
const Names<AdShowOutcome> kShowOutcomes = {{"show", AdShowOutcome::Show}, {"fail", AdShowOutcome::Fail}};
const Names<CallbackThread> kThreads = {{"main", CallbackThread::Main}, {"worker", CallbackThread::Worker}};
const Names<ConsentAnswer> kAnswers = {{"accept", ConsentAnswer::Accept}, {"reject", ConsentAnswer::Reject}};

const Names<ReviewErrorCode> kReviewErrors = {{"NoError", ReviewErrorCode::NoError},
                                              {"ServiceUnavailable", ReviewErrorCode::ServiceUnavailable},
                                              {"NetworkError", ReviewErrorCode::NetworkError},
                                              {"InvalidRequest", ReviewErrorCode::InvalidRequest},
                                              {"InternalError", ReviewErrorCode::InternalError}};
const Names<RateAnswer> kRateAnswers = {
    {"Rate", RateAnswer::Rate}, {"Later", RateAnswer::Later}, {"Never", RateAnswer::Never}};
const Names<GameServicesResult> kGameResults = {
    {"NotLoggedIn", GameServicesResult::NotLoggedIn},
    {"Success", GameServicesResult::Success},
    {"AchievementSubmitFailed", GameServicesResult::AchievementSubmitFailed},
    {"AchievementAlreadySubmitted", GameServicesResult::AchievementAlreadySubmitted},
    {"ScoreSubmitFailed", GameServicesResult::ScoreSubmitFailed}};
const Names<TrackingStatus> kTracking = {{"NotDetermined", TrackingStatus::NotDetermined},
                                         {"Restricted", TrackingStatus::Restricted},
                                         {"Denied", TrackingStatus::Denied},
                                         {"Authorized", TrackingStatus::Authorized}};

// Reads members strictly; the first fault is kept with the member's path and everything after it is skipped.
class Reader {
public:
    std::string error;

    bool Object(const json& o, const std::string& path, std::initializer_list<std::string_view> known) {
        if (!error.empty()) return false;
        if (!o.is_object()) return Fail(path, "expected an object");
        for (const auto& [key, value] : o.items()) {
            bool found = false;
            for (std::string_view k : known) found = found || k == key;
            if (!found) return Fail(Join(path, key), "unknown key");
        }
        return true;
    }

    void Bool(const json& o, std::string_view key, bool& out, const std::string& path) {
        if (const json* v = Find(o, key))
            v->is_boolean() ? void(out = v->get<bool>())
                            : void(Fail(Join(path, key), "expected true or false"));
    }

    // A value beyond int is refused rather than narrowed into another count.
    void Int(const json& o, std::string_view key, int& out, const std::string& path) {
        const json* v = Find(o, key);
        if (!v) return;
        const bool fits = v->is_number_unsigned()
                              ? std::in_range<int>(v->get<std::uint64_t>())
                              : v->is_number_integer() && std::in_range<int>(v->get<std::int64_t>());
        if (fits)
            out = v->get<int>();
        else
            Fail(Join(path, key), v->is_number_integer()
                                      ? "expected an integer from " + std::to_string(INT_MIN) + " to " +
                                            std::to_string(INT_MAX)
                                      : "expected an integer");
    }

    void Seconds(const json& o, std::string_view key, double& out, const std::string& path) {
        const json* v = Find(o, key);
        if (!v) return;
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0)
            Fail(Join(path, key), "expected a number of seconds, 0 or more");
        else
            out = v->get<double>();
    }

    void String(const json& o, std::string_view key, std::string& out, const std::string& path) {
        if (const json* v = Find(o, key))
            v->is_string() ? void(out = v->get<std::string>())
                           : void(Fail(Join(path, key), "expected a string"));
    }

    void OptionalString(const json& o, std::string_view key, std::optional<std::string>& out,
                        const std::string& path) {
        const json* v = Find(o, key);
        if (!v) return;
        if (v->is_null())
            out.reset();
        else if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(Join(path, key), "expected a string or null");
    }

    template <class E>
    bool Enum(const json& v, E& out, const std::string& path, Names<E> names) {
        if (v.is_string())
            for (const auto& [name, value] : names)
                if (v.get<std::string>() == name) {
                    out = value;
                    return true;
                }
        std::string all;
        for (const auto& [name, value] : names) all += (all.empty() ? "" : ", ") + std::string(name);
        return Fail(path, "expected one of " + all);
    }

    template <class E>
    void Enum(const json& o, std::string_view key, E& out, const std::string& path, Names<E> names) {
        if (const json* v = Find(o, key)) Enum(*v, out, Join(path, key), names);
    }

    template <class E>
    void EnumList(const json& o, std::string_view key, std::vector<E>& out, const std::string& path,
                  Names<E> names) {
        const json* v = Find(o, key);
        if (!v) return;
        if (!v->is_array()) {
            Fail(Join(path, key), "expected an array");
            return;
        }
        out.clear();
        for (std::size_t i = 0; i < v->size(); ++i) {
            E item{};
            if (!Enum((*v)[i], item, Join(path, key) + "[" + std::to_string(i) + "]", names)) return;
            out.push_back(item);
        }
    }

    const json* Find(const json& o, std::string_view key) const {
        if (!error.empty()) return nullptr;
        const auto found = o.find(key);
        return found == o.end() ? nullptr : &*found;
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

private:
    bool Fail(const std::string& path, const std::string& what) {
        if (error.empty()) error = path + ": " + what;
        return false;
    }
};

void ReadAdKind(Reader& r, const json& parent, std::string_view key, AdKindProfile& out,
                const std::string& path) {
    const json* o = r.Find(parent, key);
    const std::string at = Reader::Join(path, key);
    if (!o ||
        !r.Object(*o, at,
                  {"loads", "defaultLoad", "shows", "defaultShow", "loadDelay", "openSeconds", "clicked"}))
        return;
    r.EnumList(*o, "loads", out.loads, at, kLoadOutcomes);
    r.Enum(*o, "defaultLoad", out.defaultLoad, at, kLoadOutcomes);
    r.EnumList(*o, "shows", out.shows, at, kShowOutcomes);
    r.Enum(*o, "defaultShow", out.defaultShow, at, kShowOutcomes);
    r.Seconds(*o, "loadDelay", out.loadDelay, at);
    r.Seconds(*o, "openSeconds", out.openSeconds, at);
    r.Bool(*o, "clicked", out.clicked, at);
}

void ReadConsent(Reader& r, const json& root, SimulationProfile::Consent& c) {
    const json* o = r.Find(root, "consent");
    if (!o || !r.Object(*o, "consent",
                        {"required", "answer", "updateError", "formError", "privacyOptionsFormError",
                         "updateDelay", "formDelay", "callbacks"}))
        return;
    r.Bool(*o, "required", c.required, "consent");
    r.Enum(*o, "answer", c.answer, "consent", kAnswers);
    r.OptionalString(*o, "updateError", c.updateError, "consent");
    r.OptionalString(*o, "formError", c.formError, "consent");
    r.OptionalString(*o, "privacyOptionsFormError", c.privacyOptionsFormError, "consent");
    r.Seconds(*o, "updateDelay", c.updateDelay, "consent");
    r.Seconds(*o, "formDelay", c.formDelay, "consent");
    r.Enum(*o, "callbacks", c.callbacks, "consent", kThreads);
}

void ReadAds(Reader& r, const json& root, SimulationProfile& p) {
    if (const json* o = r.Find(root, "mobileAds");
        o && r.Object(*o, "mobileAds", {"initDelay", "appOpen", "banner"})) {
        r.Seconds(*o, "initDelay", p.mobileAds.initDelay, "mobileAds");
        ReadAdKind(r, *o, "appOpen", p.mobileAds.appOpen, "mobileAds");
        ReadAdKind(r, *o, "banner", p.mobileAds.banner, "mobileAds");
    }
    auto& m = p.mediation;
    if (const json* o = r.Find(root, "mediation");
        o && r.Object(*o, "mediation",
                      {"initDelay", "interstitial", "rewarded", "banner", "rewardedVideoWatched",
                       "rewardName", "rewardAmount"})) {
        r.Seconds(*o, "initDelay", m.initDelay, "mediation");
        ReadAdKind(r, *o, "interstitial", m.interstitial, "mediation");
        ReadAdKind(r, *o, "rewarded", m.rewarded, "mediation");
        ReadAdKind(r, *o, "banner", m.banner, "mediation");
        r.Bool(*o, "rewardedVideoWatched", m.rewardedVideoWatched, "mediation");
        r.String(*o, "rewardName", m.rewardName, "mediation");
        r.Int(*o, "rewardAmount", m.rewardAmount, "mediation");
    }
}

void ReadPackages(Reader& r, const json& root, SimulationProfile& p) {
    if (const json* o = r.Find(root, "review");
        o && r.Object(*o, "review", {"requestError", "launchError", "delay"})) {
        r.Enum(*o, "requestError", p.review.requestError, "review", kReviewErrors);
        r.Enum(*o, "launchError", p.review.launchError, "review", kReviewErrors);
        r.Seconds(*o, "delay", p.review.delay, "review");
    }
    if (const json* o = r.Find(root, "ratingDialog");
        o && r.Object(*o, "ratingDialog", {"answer", "delay"})) {
        if (const json* a = r.Find(*o, "answer")) {
            RateAnswer answer{};
            if (a->is_null())
                p.ratingDialog.answer.reset();
            else if (r.Enum(*a, answer, "ratingDialog.answer", kRateAnswers))
                p.ratingDialog.answer = answer;
        }
        r.Seconds(*o, "delay", p.ratingDialog.delay, "ratingDialog");
    }
    auto& x = p.crossPromotion;
    if (const json* o = r.Find(root, "crossPromotion");
        o && r.Object(*o, "crossPromotion",
                      {"initSucceeds", "initError", "initDelay", "showEvery", "popupSeconds"})) {
        r.Bool(*o, "initSucceeds", x.initSucceeds, "crossPromotion");
        r.String(*o, "initError", x.initError, "crossPromotion");
        r.Seconds(*o, "initDelay", x.initDelay, "crossPromotion");
        r.Int(*o, "showEvery", x.showEvery, "crossPromotion");
        r.Seconds(*o, "popupSeconds", x.popupSeconds, "crossPromotion");
    }
    if (const json* o = r.Find(root, "tracking");
        o && r.Object(*o, "tracking", {"status", "answer", "delay"})) {
        r.Enum(*o, "status", p.tracking.status, "tracking", kTracking);
        r.Enum(*o, "answer", p.tracking.answer, "tracking", kTracking);
        r.Seconds(*o, "delay", p.tracking.delay, "tracking");
    }
}

void ReadGameServices(Reader& r, const json& root, SimulationProfile::Games& g) {
    const json* o = r.Find(root, "gameServices");
    if (!o || !r.Object(*o, "gameServices",
                        {"loginSucceeds", "loginDelay", "achievementResult", "achievements", "scoreResult",
                         "submitDelay"}))
        return;
    r.Bool(*o, "loginSucceeds", g.loginSucceeds, "gameServices");
    r.Seconds(*o, "loginDelay", g.loginDelay, "gameServices");
    r.Enum(*o, "achievementResult", g.achievementResult, "gameServices", kGameResults);
    r.Enum(*o, "scoreResult", g.scoreResult, "gameServices", kGameResults);
    r.Seconds(*o, "submitDelay", g.submitDelay, "gameServices");
    const json* list = r.Find(*o, "achievements");
    if (!list) return;
    if (!list->is_object()) {
        r.Object(*list, "gameServices.achievements", {});
        return;
    }
    for (const auto& [key, value] : list->items()) {
        int id = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        const std::string at = "gameServices.achievements." + key;
        GameServicesResult result{};
        if (ec != std::errc() || end != key.data() + key.size()) {
            r.error = at + ": expected an achievement number as the key";
            return;
        }
        if (!r.Enum(value, result, at, kGameResults)) return;
        g.achievements[id] = result;
    }
}

}  // namespace

Result<SimulationProfile> SimulationProfile::Parse(std::string_view text) {
    auto parsed = ParseLocalJson(text);
    if (!parsed) return Fail(parsed.error());
    const json& root = *parsed;
    Reader r;
    SimulationProfile p;
    if (r.Object(root, "",
                 {"consent", "mobileAds", "mediation", "review", "ratingDialog", "crossPromotion",
                  "gameServices", "tracking"})) {
        ReadConsent(r, root, p.consent);
        ReadAds(r, root, p);
        ReadPackages(r, root, p);
        ReadGameServices(r, root, p.gameServices);
    }
    if (!r.error.empty()) return Fail(r.error.starts_with(": ") ? r.error.substr(2) : r.error);
    return p;
}

Result<SimulationProfile> SimulationProfile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = Parse(text.str());
    if (!parsed) return Fail(file.string() + ": " + parsed.error());
    return parsed;
}

SimulationProfile SimulationProfile::LoadOrDefault(const std::filesystem::path& file) {
    auto read = Read(file);
    if (read) return std::move(read).value();
    Log::Error("Simulation profile " + read.error() + "; using the default profile");
    return {};
}

std::filesystem::path SimulationProfile::Named(const std::filesystem::path& sourceDir,
                                               std::string_view name) {
    return sourceDir / "assets" / "profiles" / (std::string(name) + ".json");
}

}  // namespace engine

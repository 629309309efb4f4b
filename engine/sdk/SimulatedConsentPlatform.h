#pragma once
// The simulated consent platform. The update learns from the profile whether consent is required (it fails
// offline or with the profile's update error); the consent form, when required, takes the profile's form
// delay and records the profile's answer. Like the real platform it remembers an obtained consent across
// runs, in the data folder, until Reset. Its answers arrive on the main thread or on a worker thread, as the
// profile says.
//
// Like a phone's consent platform it records what it learnt under the TCF keys of the key/value store, which
// the game reads: each update "IABTCF_gdprApplies" (1 where consent must be asked, else 0), each answered
// form "IABTCF_PurposeConsents" (a digit per purpose, all 1 for an acceptance, all 0 for a refusal). They are
// written on the main thread just before the answer comes, and Reset deletes them.
#include <atomic>
#include <string>

#include "engine/sdk/ConsentPlatform.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedConsentPlatform : public ConsentPlatform {
public:
    static constexpr const char* kStateFile = "consent-platform.txt";
    static constexpr const char* kTcfGdprApplies = "IABTCF_gdprApplies";
    static constexpr const char* kTcfPurposeConsents = "IABTCF_PurposeConsents";
    static constexpr int kTcfPurposes = 11;

    SimulatedConsentPlatform(SimulationScheduler& scheduler, const SimulationProfile::Consent& profile);

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onDone) override;
    PrivacyOptionsRequirement privacyOptionsRequirement() const override { return privacy_; }
    ConsentStatus consentStatus() const override { return status_; }
    bool canRequestAds() const override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;
    void Reset() override;

    int updateRequests() const { return updates_; }
    int consentFormsShown() const { return consentForms_; }
    int privacyOptionsFormsShown() const { return privacyForms_; }
    bool formShowing() const { return formShowing_; }
    // What the user chose in the last consent form (meaningful once the status is Obtained).
    ConsentAnswer answer() const { return answer_; }
    // How the user answers the next consent forms (the profile's start value).
    void SetAnswer(ConsentAnswer answer) { profile_.answer = answer; }

private:
    void Answer(double delay, Completion callback, std::optional<SdkError> error, const char* what);
    void Remember(bool obtained) const;
    // The TCF keys of an answer, on the main thread, due with the answer that follows.
    void RecordTcf(double delay, bool gdprApplies, std::optional<ConsentAnswer> answer);
    SimulationScheduler::On Thread() const;

    SimulationScheduler& scheduler_;
    SimulationProfile::Consent profile_;
    std::atomic<ConsentStatus> status_{ConsentStatus::Unknown};
    std::atomic<PrivacyOptionsRequirement> privacy_{PrivacyOptionsRequirement::Unknown};
    std::atomic<bool> formShowing_{false};
    ConsentAnswer answer_ = ConsentAnswer::Accept;
    int updates_ = 0;
    int consentForms_ = 0;
    int privacyForms_ = 0;
};

}  // namespace engine

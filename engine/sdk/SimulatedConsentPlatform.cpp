/*
 * Simulates the consent platform: an update finds out whether consent is required, the form
 * obtains it, and the resulting status decides whether ads may be requested. Answers go through
 * the scheduler, after the profile's delay where one applies, on the thread the profile names.
 * Obtained consent is kept in a state file that the constructor reads back, while the player's
 * choices go to PlayerPrefs through RecordTcf.
 */
#include "engine/sdk/SimulatedConsentPlatform.h"

#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {
namespace {
// Written by Remember and compared by the constructor; with another word here, consents already
// stored would no longer be recognised.
constexpr const char* kObtained = "obtained";
}

SimulatedConsentPlatform::SimulatedConsentPlatform(SimulationScheduler& scheduler,
                                                   const SimulationProfile::Consent& profile)
    : scheduler_(scheduler), profile_(profile) {
    // Read only when it is a regular file: a pipe in its place would hold the start for ever.
    if (!DataFiles::Exists(kStateFile) && !DataFiles::IsNotAFile(kStateFile)) return;
    auto stored = DataFiles::ReadAllText(kStateFile);
    // An unreadable file costs only the stored consent: the start goes on and the status keeps its
    // initial value.
    if (!stored) {
        Log::Warning("Consent platform: the stored consent is not read: " + stored.error());
        return;
    }
    std::istringstream in(*stored);
    std::string word;
    // Reading by word skips the line end that Remember writes. An empty file or another word
    // leaves the status alone.
    if (in >> word && word == kObtained) status_ = ConsentStatus::Obtained;
}

SimulationScheduler::On SimulatedConsentPlatform::Thread() const {
    return profile_.callbacks == CallbackThread::Worker ? SimulationScheduler::On::WorkerThread
                                                        : SimulationScheduler::On::MainThread;
}

bool SimulatedConsentPlatform::canRequestAds() const {
    // Copied once, so both comparisons judge the same value even if a callback changes the status
    // in between.
    const ConsentStatus s = status_;
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

// The label is kept as a bare pointer until the answer is delivered, so it must outlive the delay;
// callers pass string literals.
void SimulatedConsentPlatform::Answer(double delay, Completion callback, std::optional<SdkError> error,
                                      const char* what) {
    scheduler_.After(
        delay, [callback, error, what] { callback.Call(what, error); }, Thread());
}

void SimulatedConsentPlatform::RequestConsentInfoUpdate(const ConsentRequestParameters&, Completion onDone) {
    ++updates_;
    // Checked before the scripted error, so an offline update reports code 2 even when the profile
    // sets an error. Neither failure touches the status, so consent restored from the state file
    // still allows ads.
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        Answer(profile_.updateDelay, std::move(onDone), SdkError{2, "network error: no internet connection"},
               "consent information update");
        return;
    }
    if (profile_.updateError) {
        Answer(profile_.updateDelay, std::move(onDone), SdkError{1, *profile_.updateError},
               "consent information update");
        return;
    }
    // The new state is known when the answer comes, not before.
    RecordTcf(profile_.updateDelay, profile_.required, std::nullopt);
    scheduler_.After(
        profile_.updateDelay,
        [this, onDone] {
            privacy_ = profile_.required ? PrivacyOptionsRequirement::Required
                                         : PrivacyOptionsRequirement::NotRequired;
            // When consent is required, Obtained stays Obtained, so the player is not asked again,
            // and any other status becomes Required. When it is not required, even Obtained
            // becomes NotRequired.
            if (!profile_.required)
                status_ = ConsentStatus::NotRequired;
            else if (status_ != ConsentStatus::Obtained)
                status_ = ConsentStatus::Required;
            onDone.Call("consent information update", std::nullopt);
        },
        Thread());
}

void SimulatedConsentPlatform::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    // Every other status, Unknown after a Reset included, is answered without a form and without
    // an error.
    if (status_ != ConsentStatus::Required) {
        Answer(0, std::move(onDismissed), std::nullopt, "consent form");
        return;
    }
    // The status stays Required, so a later call tries the form again; this attempt is not counted
    // as a form.
    if (profile_.formError) {
        Answer(profile_.formDelay, std::move(onDismissed), SdkError{7, *profile_.formError}, "consent form");
        return;
    }
    ++consentForms_;
    formShowing_ = true;
    // The profile's answer is taken as the form opens, both here and in the capture below, so the
    // stored choices and answer_ agree.
    RecordTcf(profile_.formDelay, true, profile_.answer);
    scheduler_.After(
        profile_.formDelay,
        [this, onDismissed, answer = profile_.answer] {
            formShowing_ = false;
            answer_ = answer;
            // Obtained means that the form was answered, not that it was accepted: after a refusal
            // canRequestAds is true as well.
            status_ = ConsentStatus::Obtained;
            Remember(true);
            onDismissed.Call("consent form", std::nullopt);
        },
        Thread());
}

void SimulatedConsentPlatform::ShowPrivacyOptionsForm(Completion onDismissed) {
    // The requirement is set by a successful update, so before one this form is refused with code
    // 3.
    if (privacy_ != PrivacyOptionsRequirement::Required) {
        Answer(0, std::move(onDismissed), SdkError{3, "privacy options are not required"},
               "privacy options form");
        return;
    }
    // Counted before the scripted error is checked, so failed attempts are included here, unlike
    // with the consent form.
    ++privacyForms_;
    if (profile_.privacyOptionsFormError) {
        Answer(profile_.formDelay, std::move(onDismissed), SdkError{7, *profile_.privacyOptionsFormError},
               "privacy options form");
        return;
    }
    // The player answers the choices again here and may change them: recorded as the consent form's answer.
    RecordTcf(profile_.formDelay, true, profile_.answer);
    scheduler_.After(
        profile_.formDelay,
        [this, onDismissed, answer = profile_.answer] {
            // Only the answer changes; the status and the state file stay as they are.
            answer_ = answer;
            onDismissed.Call("privacy options form", std::nullopt);
        },
        Thread());
}

void SimulatedConsentPlatform::Reset() {
    status_ = ConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirement::Unknown;
    // Without this the next construction would read the stored word and start as Obtained again.
    Remember(false);
    PlayerPrefs::DeleteKey(kTcfGdprApplies);
    PlayerPrefs::DeleteKey(kTcfPurposeConsents);
}

// Scheduled before the answer with the same delay, so it is due first; the store is the main thread's.
void SimulatedConsentPlatform::RecordTcf(double delay, bool gdprApplies,
                                         std::optional<ConsentAnswer> answer) {
    scheduler_.After(delay, [gdprApplies, answer] {
        PlayerPrefs::SetInt(kTcfGdprApplies, gdprApplies ? 1 : 0);
        // Without an answer, as after an update, the choices stored earlier stay. Otherwise the
        // string holds one character per purpose, all 1 for Accept and all 0 for any other answer.
        if (answer)
            PlayerPrefs::SetString(kTcfPurposeConsents,
                                   std::string(kTcfPurposes, *answer == ConsentAnswer::Accept ? '1' : '0'));
    });
}

void SimulatedConsentPlatform::Remember(bool obtained) const {
    // Replaced whole (a temporary file renamed over it): a run killed while writing keeps the consent it had.
    const auto stored = obtained ? DataFiles::WriteAllText(kStateFile, std::string(kObtained) + '\n')
                                 : DataFiles::Delete(kStateFile);
    // A failure only warns: the status holds for this run, but the file may not match it at the
    // next start.
    if (!stored) Log::Warning("Consent platform: could not store the consent: " + stored.error());
}

}  // namespace engine

#pragma once
// The consent platform of the mobile ads SDK: it learns whether the user must be asked (an update of the
// consent information), shows its consent form when it is required, and later its privacy-options form. Its
// answers may arrive on a thread other than the main thread (a platform matter): a handler that touches the
// game must hand its work to the main thread.
#include <optional>

#include "engine/sdk/SdkCallback.h"
#include "engine/sdk/SdkError.h"

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentPlatform {
public:
    // An empty error means success.
    using Completion = SdkCallback<std::optional<SdkError>>;

    virtual ~ConsentPlatform() = default;

    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onDone) = 0;
    virtual PrivacyOptionsRequirement privacyOptionsRequirement() const = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual bool canRequestAds() const = 0;
    // Shows the consent form if the status is Required; `onDismissed` runs when it closes (at once without a
    // form).
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
    // Forgets what the user answered.
    virtual void Reset() = 0;
};

}  // namespace engine

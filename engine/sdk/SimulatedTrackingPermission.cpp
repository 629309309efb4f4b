#include "engine/sdk/SimulatedTrackingPermission.h"

namespace engine {

const char* ToString(TrackingStatus status) {
    switch (status) {
        case TrackingStatus::NotDetermined:
            return "NotDetermined";
        case TrackingStatus::Restricted:
            return "Restricted";
        case TrackingStatus::Denied:
            return "Denied";
        case TrackingStatus::Authorized:
            return "Authorized";
    }
    return "?";
}

void SimulatedTrackingPermission::RequestAuthorization(SdkCallback<TrackingStatus> onAnswer) {
    if (status_ != TrackingStatus::NotDetermined) {
        scheduler_.After(0, [this, onAnswer] { onAnswer.Call("tracking permission", status_); });
        return;
    }
    // A second request while the prompt is up waits for the same answer.
    if (!prompting_) ++prompts_;
    prompting_ = true;
    scheduler_.After(profile_.delay, [this, onAnswer] {
        prompting_ = false;
        status_ = profile_.answer;
        onAnswer.Call("tracking permission", status_);
    });
}

}  // namespace engine

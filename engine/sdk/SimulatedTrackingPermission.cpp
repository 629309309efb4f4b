/*
 * Moves the permission from undetermined to the profile's answer through delayed tasks; a profile
 * that starts with a settled status never prompts.
 */
#include "engine/sdk/SimulatedTrackingPermission.h"

namespace engine {

namespace {
constexpr json::EnumName<TrackingStatus> kTrackingStatuses[] = {
    {"NotDetermined", TrackingStatus::NotDetermined},
    {"Restricted", TrackingStatus::Restricted},
    {"Denied", TrackingStatus::Denied},
    {"Authorized", TrackingStatus::Authorized}};
}  // namespace

std::span<const json::EnumName<TrackingStatus>> NamesOf(TrackingStatus) {
    return kTrackingStatuses;
}

const char* ToString(TrackingStatus status) {
    return json::NameOf(status).data();
}

void SimulatedTrackingPermission::RequestAuthorization(SdkCallback<TrackingStatus> onAnswer) {
    if (status_ != TrackingStatus::NotDetermined) {
        scheduler_.After(0, [this, onAnswer] { onAnswer.Call("tracking permission", status_); });
        return;
    }
    // A second request while the prompt is up waits for the same answer.
    if (!prompting_) ++prompts_;
    prompting_ = true;
    // Each request has its own task: with delay 1, requests at 0 and 0.4 s count as one prompt and
    // are answered at 1 and 1.4 s, both with the profile's answer.
    scheduler_.After(profile_.delay, [this, onAnswer] {
        prompting_ = false;
        status_ = profile_.answer;
        onAnswer.Call("tracking permission", status_);
    });
}

}  // namespace engine

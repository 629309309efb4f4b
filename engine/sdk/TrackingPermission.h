#pragma once
// The platform's app-tracking permission (iOS): the user is asked once; later requests answer with the stored
// status without asking. The answer comes later than the request.
#include "engine/sdk/SdkCallback.h"

namespace engine {

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

const char* ToString(TrackingStatus status);

class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;

    virtual void RequestAuthorization(SdkCallback<TrackingStatus> onAnswer) = 0;
    virtual TrackingStatus status() const = 0;
};

}  // namespace engine

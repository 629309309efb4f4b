#pragma once
// The platform's app-tracking permission (iOS): the user is asked once; later requests answer with the stored
// status without asking. The answer comes later than the request.
#include <span>

#include "engine/json/EnumNames.h"
#include "engine/sdk/SdkCallback.h"

namespace engine {

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

// The member names, as the package prints them and the simulation profiles name them.
std::span<const json::EnumName<TrackingStatus>> NamesOf(TrackingStatus);
const char* ToString(TrackingStatus status);

class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;

    virtual void RequestAuthorization(SdkCallback<TrackingStatus> onAnswer) = 0;
    virtual TrackingStatus status() const = 0;
};

}  // namespace engine

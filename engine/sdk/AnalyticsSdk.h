#pragma once
// The analytics SDK: its start, push notifications and custom events (a name, a name with a value, or a name
// with string parameters). Nothing comes back.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void InitializePushNotifications() = 0;
    virtual void RegisterForPushNotifications() = 0;

    virtual void CustomEvent(std::string_view name) = 0;
    virtual void CustomEvent(std::string_view name, std::string_view value) = 0;
    virtual void CustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace engine

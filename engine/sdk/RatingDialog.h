#pragma once
// The rating-dialog package: a native "rate this game" alert with a title, a message and three buttons,
// shown at once. The user's answer comes later; pressing the rate button takes them to the store page.
#include <span>
#include <string>

#include "engine/json/EnumNames.h"
#include "engine/sdk/SdkCallback.h"

namespace engine {

enum class RateAnswer { Rate, Later, Never };

// The member names, as the package prints them and the simulation profiles name them.
std::span<const json::EnumName<RateAnswer>> NamesOf(RateAnswer);
const char* ToString(RateAnswer answer);

struct RateAlert {
    std::string title{};
    std::string message{};
    std::string rateButton = "Rate";
    std::string laterButton = "Later";
    std::string neverButton = "Never";
    std::string storeLink{};  // empty: the application's store page
};

class RatingDialog {
public:
    virtual ~RatingDialog() = default;

    virtual void ShowRateAlert(const RateAlert& alert, SdkCallback<RateAnswer> onAnswer = {}) = 0;
    virtual bool isShowing() const = 0;
};

}  // namespace engine

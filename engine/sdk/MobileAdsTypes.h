#pragma once
// The small values of the mobile ads SDK: banner positions and sizes, ad requests, paid values, response
// information and the application's foreground state.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The seven places a banner view can sit, in the SDK's order (values 0 to 6).
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

struct AdRequest {
    std::vector<std::string> keywords{};
};

// What an impression earned: micro-units of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode{};
};

// Which network served an ad; its text form is what the game logs with a load.
struct ResponseInfo {
    std::string responseId{};
    std::string adapter{};
    std::string ToString() const { return "{ response id: " + responseId + ", adapter: " + adapter + " }"; }
};

enum class AppState { Foreground, Background };

}  // namespace engine

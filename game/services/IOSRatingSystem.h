#pragma once
// The rating prompt kinds of the iOS build, by their numbers in the remote rating record.
namespace game {

enum class IOSRatingSystem : int {
    STANDARD_PopUp = 0,
    RateBox_iOSReview = 1,
    BEGGING_PopUp = 2,
};

}  // namespace game

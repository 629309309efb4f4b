#pragma once
// The rating prompt kinds of the Android build, by their numbers in the remote rating record.
namespace game {

enum class AndroidRatingSystem : int {
    STANDARD_PopUp = 0,
    RateBox_AlertPopUp = 1,
    BEGGING_PopUp = 2,
    IN_APP_PopUp = 3,
};

}  // namespace game

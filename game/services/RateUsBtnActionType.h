#pragma once
// What a rate-us button asks the rating prompt for.
namespace game {

enum class RateUsBtnActionType : int {
    Open_Store_Page = 0,
    Open_Standard_PopUp = 1,
    Open_Begging_PopUp = 2,
};

}  // namespace game

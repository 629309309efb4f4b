#pragma once
// Which link a social button opens.
namespace game {

enum class SocialMediaProfile : int {
    YOUTUBE = 0,
    DISCORD = 1,
    TWITTER = 2,
};

}  // namespace game

#pragma once
// The values in which the four chapter managers differ while they share one frame: what they record, when
// the automatic interstitials come in, and how the chapter ends. Each manager passes its own to the frame.
#include <string_view>

namespace game {

struct ChapterProfile {
    // The player's `levelNumber` in the chapter's scene: 0 the tutorial, 1 to 3 chapters one to three.
    int levelNumber = 0;
    // Analytics event of every accepted milestone ("Milestones_00" ...).
    std::string_view milestoneEvent;
    // Value of "Level Start" and "Level Complete" ("Tuto_Scene", "Level_1" ...).
    std::string_view levelValue;
    // False: "Level Start" is recorded when the manager starts, before the intro wait.
    bool levelStartAtIntroEnd = true;
    // Waits for the remote settings, then may launch the automatic interstitials.
    bool usesAutoInterstitials = true;
    double endFirstDelay = 0;   // seconds before the win panel
    double endSecondDelay = 0;  // seconds from the win panel to the scene load
    // With the win panel: the rating prompt, and an interstitial after "Level Complete"; when false, an
    // interstitial with the win panel and none after.
    bool asksForRating = true;
    int continueSceneIndex = 0;  // build index stored under "Last_LevelPROG"
    int nextSceneIndex = 0;      // build index loaded at the end
};

}  // namespace game

#pragma once
// Which chapter is running, as the scene's player controller knows it (`levelNumber`: 0 tutorial, 1 to 3
// chapters one to three), and its manager. Objects report their milestones through Report: without a player
// or without the chapter's manager (not in the scene, or already destroyed) a report is dropped.
#include <optional>

namespace game {

class ChapterManager;

struct RunningChapter {
    // The player controller's `levelNumber`; none without a player controller.
    static std::optional<int> Number();
    // Whether chapter `levelNumber` is the one running.
    static bool Is(int levelNumber);
    // The manager of chapter `levelNumber`, nullptr when it is absent or the number names no chapter.
    static ChapterManager* Manager(int levelNumber);
    // Sends (group, stone) to chapter `levelNumber`'s manager if that chapter is running.
    static void Report(int levelNumber, int groupIndex, int stoneIndex);
};

}  // namespace game

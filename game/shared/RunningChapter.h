#pragma once
// Which chapter is running, as the scene's player knows it (0 tutorial, 1 to 3 chapters one to three), and
// the managers of the chapters, each registered when it wakes. Objects report their milestones through
// Report and ask before acting at one step: without a player, or without that chapter's manager (not in the
// scene, or already destroyed), a report is dropped and nothing is taken.
#include <optional>

#include "game/shared/ChapterCue.h"
#include "game/shared/ChapterSteps.h"
#include "game/shared/SceneSlot.h"

namespace game {

struct RunningChapter {
    static constexpr int kChapters = 4;

    // The player's chapter number; none without a player.
    static std::optional<int> Number();
    // Whether chapter `levelNumber` is the one running.
    static bool Is(int levelNumber);

    // A chapter's manager takes its chapter's place when it wakes, unless a live one holds it.
    template <class M>
    static void Register(int levelNumber, M& manager) {
        if (SceneSlot<ChapterSteps>* slot = SlotOf(levelNumber)) slot->Offer(manager);
    }
    // Tests that stage managers which never wake: `manager` holds the place whoever held it (nullptr: none).
    template <class M>
    static void Set(int levelNumber, M* manager) {
        if (SceneSlot<ChapterSteps>* slot = SlotOf(levelNumber)) slot->Set(manager);
    }
    static void Clear(int levelNumber) {
        if (SceneSlot<ChapterSteps>* slot = SlotOf(levelNumber)) slot->Clear();
    }
    // The manager of chapter `levelNumber`, running or not; nullptr when it is absent or the number names no
    // chapter.
    static ChapterSteps* Manager(int levelNumber);

    // Sends (group, stone) to chapter `levelNumber`'s manager if that chapter is running.
    static void Report(int levelNumber, int groupIndex, int stoneIndex);
    // Sends it to chapter `levelNumber`'s manager whichever chapter runs: what belongs to one chapter's story
    // alone reports to that chapter (the secret room, the card reader, the steak's placements).
    static void ReportTo(int levelNumber, int groupIndex, int stoneIndex);
    // False only while chapter `levelNumber` runs, its manager is there and would drop (g, s) now: an object
    // that would use something up on that report keeps it instead.
    static bool TakesMilestoneNow(int levelNumber, int groupIndex, int stoneIndex);
    // True only while chapter `levelNumber` runs and its manager stands at the step of (g, s).
    static bool Awaits(int levelNumber, int groupIndex, int stoneIndex);
    // Whether the running chapter would take `cue` now; and the cue given to it (true: taken).
    static bool TakesCue(ChapterCue cue);
    static bool Cue(ChapterCue cue, engine::GameObject& from);
    // Whether the running chapter's end has begun (false with no chapter running).
    static bool HasEnded();

private:
    static SceneSlot<ChapterSteps>* SlotOf(int levelNumber);
    static ChapterSteps* Running();

    static inline SceneSlot<ChapterSteps> slots_[kChapters];
};

}  // namespace game

/*
 * Routes calls to chapter managers through a table of slots indexed by chapter number, while the
 * scene's player decides which number is running. Both are looked up afresh on each call, and a
 * missing player, number or manager comes back as empty or null for the caller to test.
 */
#include "game/shared/RunningChapter.h"

#include "game/shared/ScenePlayer.h"

namespace game {

std::optional<int> RunningChapter::Number() {
    if (const ScenePlayer* player = ScenePlayer::Current()) return player->ChapterNumber();
    return std::nullopt;
}

bool RunningChapter::Is(int levelNumber) {
    // An empty optional equals no int, so without a player this is false even for chapter 0.
    return Number() == levelNumber;
}

SceneSlot<ChapterSteps>* RunningChapter::SlotOf(int levelNumber) {
    // Guards the array index: with kChapters at 4, 0 to 3 pass, while -1 and 4 give nullptr.
    if (levelNumber < 0 || levelNumber >= kChapters) return nullptr;
    return &slots_[levelNumber];
}

ChapterSteps* RunningChapter::Manager(int levelNumber) {
    const SceneSlot<ChapterSteps>* slot = SlotOf(levelNumber);
    return slot ? slot->get() : nullptr;
}

ChapterSteps* RunningChapter::Running() {
    const std::optional<int> number = Number();
    return number ? Manager(*number) : nullptr;
}

void RunningChapter::Report(int levelNumber, int groupIndex, int stoneIndex) {
    if (Is(levelNumber)) ReportTo(levelNumber, groupIndex, stoneIndex);
}

void RunningChapter::ReportTo(int levelNumber, int groupIndex, int stoneIndex) {
    if (ChapterSteps* manager = Manager(levelNumber)) manager->ValidateMilestone(groupIndex, stoneIndex);
}

bool RunningChapter::TakesMilestoneNow(int levelNumber, int groupIndex, int stoneIndex) {
    // The default is the opposite of the one in Awaits: here a chapter that isn't running has no
    // say, so the caller may go ahead.
    if (!Is(levelNumber)) return true;
    const ChapterSteps* manager = Manager(levelNumber);
    return !manager || manager->TakesMilestoneNow(groupIndex, stoneIndex);
}

bool RunningChapter::Awaits(int levelNumber, int groupIndex, int stoneIndex) {
    if (!Is(levelNumber)) return false;
    const ChapterSteps* manager = Manager(levelNumber);
    return manager && manager->AwaitsMilestone(groupIndex, stoneIndex);
}

bool RunningChapter::TakesCue(ChapterCue cue) {
    ChapterSteps* manager = Running();
    return manager && manager->TakesCue(cue);
}

bool RunningChapter::HasEnded() {
    const ChapterSteps* manager = Running();
    return manager && manager->HasEnded();
}

bool RunningChapter::Cue(ChapterCue cue, engine::GameObject& from) {
    ChapterSteps* manager = Running();
    return manager && manager->Cue(cue, from);
}

}  // namespace game

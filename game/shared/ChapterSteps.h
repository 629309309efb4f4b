#pragma once
// A chapter's manager as the objects of its scene see it: the one entry for milestones, and the questions
// an object asks before it acts at one step of the chapter only. The step numbers themselves live in each
// chapter's milestone and cue tables; an object names the pair it reports, or the cue it gives, never a step.
#include "engine/core/GameObject.h"
#include "game/shared/ChapterCue.h"

namespace game {

class ChapterSteps {
public:
    // A completed action, as a pair of group and stone; acts only when the pair matches the current step.
    virtual void ValidateMilestone(int groupIndex, int stoneIndex) = 0;
    // False only when (g, s) is one of the chapter's pairs and its counter stands at another step: the report
    // would be dropped.
    virtual bool TakesMilestoneNow(int groupIndex, int stoneIndex) const = 0;
    // True only when (g, s) is one of the chapter's pairs and its counter stands at that pair's step.
    virtual bool AwaitsMilestone(int groupIndex, int stoneIndex) const = 0;
    // Whether the chapter would take `cue` now.
    virtual bool TakesCue(ChapterCue cue) = 0;
    // Runs what the chapter does on `cue` from `from` when it takes it now; false when it leaves it.
    virtual bool Cue(ChapterCue cue, engine::GameObject& from) = 0;
    // True once the chapter's end has begun: its last milestone is taken and the win sequence is on its way.
    virtual bool HasEnded() const = 0;

protected:
    ~ChapterSteps() = default;
};

}  // namespace game

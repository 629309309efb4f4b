#pragma once
// The frame shared by the four chapter managers (tutorial and chapters one to three): one per chapter scene,
// driving the chapter from its intro to its completion.
//
// - A step counter, `levelStepCount` (1 at construction), and one entry, `ValidateMilestone`, through which
//   the chapter's objects, triggers and the manager itself report completed actions; each chapter accepts a
//   report only at one value of the counter and drops every other silently.
// - An objective list (`allGroups`): lines, each possibly with sub-lines (its children), switched on, marked
//   as the current task ("OnDuty"), completed and hidden as the chapter advances.
// - Cut scenes on timelines whose signals call the chapter's public handlers by name.
// - An intro, a wait for the remote settings before automatic interstitials (chapters one to three), and an
//   end that shows the win panel, asks for cross-promotion and a rating prompt or an interstitial, saves the
//   chapter to continue and loads the next scene.
//
// Each chapter class keeps its own static `instance` and takes its chapter's place in RunningChapter when it
// wakes: the objects of the families below the chapters reach it there, through ChapterSteps. This base holds
// what the four share. Waits run on game time, so a time scale of 0 halts them.
//
// A step number appears only in a chapter's tables: its milestone rows and its cue rows (a cue is what an
// object tells the chapter when the chapter may run a sequence of its own on it, ChapterCue.h).
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/chapters/ChapterProfile.h"
#include "game/shared/ChapterSteps.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BabyController;

class ChapterManager : public engine::Component, public ChapterSteps {
    NV_COMPONENT(ChapterManager, engine::Component)

protected:
    explicit ChapterManager(const ChapterProfile& profile);
    // Takes the chapter's place in RunningChapter (each manager's Awake, beside its `instance`).
    void TakeChaptersPlace();
    // Stops the remote-settings wait if it still runs.
    void OnDestroy() override;

public:
    static void RegisterFields(engine::FieldRegistrar<ChapterManager>& f) {
        f.Required(NV_FIELD(allGroups));
        f.Required(NV_FIELD(introPanel));
        f.Required(NV_FIELD(instructionsPanel));
        f.Required(NV_FIELD(levelWinPanel));
        f.Required(NV_FIELD(touchControlsRig));
        f.Optional(NV_FIELD(blackPanelForAnim));
        f.Required(NV_FIELD(clownBabyGirl));
        f.Required(NV_FIELD(clownBabyBoy));
        f.Required(NV_FIELD(blueBabyGirl));
    }

    // A completed action, as a pair of group and stone; acts only when the pair matches the current step.
    void ValidateMilestone(int groupIndex, int stoneIndex) override = 0;
    bool TakesMilestoneNow(int groupIndex, int stoneIndex) const final;
    bool AwaitsMilestone(int groupIndex, int stoneIndex) const final;
    bool TakesCue(ChapterCue cue) final;
    bool Cue(ChapterCue cue, engine::GameObject& from) final;
    bool HasEnded() const final { return ended_; }
    // Records the chapter's milestone event with "groupIndex={0};stoneIndex={1};".
    void SendMilestoneEvent(int groupIndex, int stoneIndex);

    std::vector<engine::Ref<engine::Text>> allGroups;  // objective lines; a line's children are its sub-lines
    int levelStepCount = 1;
    engine::Ref<engine::GameObject> introPanel;
    engine::Ref<engine::GameObject> instructionsPanel;  // the objective list
    engine::Ref<engine::GameObject> levelWinPanel;
    engine::Ref<engine::GameObject> touchControlsRig;
    engine::Ref<engine::GameObject> blackPanelForAnim;  // overlay the cut scenes show
    engine::Ref<BabyController> clownBabyGirl;
    engine::Ref<BabyController> clownBabyBoy;
    engine::Ref<BabyController> blueBabyGirl;
    // Chapters one to three only.
    bool autoInterstitialsOn = false;
    engine::RoutineHandle remoteSettingsWaitRoutine;

protected:
    // One row of a chapter's milestone table: the pair, the step at which it is accepted, its effects and
    // how the counter moves. `advances` is false where a cut scene's end handler or a timed routine moves
    // the counter instead; `sendsEvent` is false where that timed routine sends the event when it finishes;
    // `afterEvent` runs after the milestone event.
    template <class M>
    struct MilestoneRow {
        int group = 0;
        int stone = 0;
        int step = 0;
        void (M::*effects)() = nullptr;
        bool advances = true;
        bool hint = false;
        bool endsChapter = false;
        void (M::*afterEvent)() = nullptr;
        bool sendsEvent = true;
    };
    // Runs the row of (g, s) when the counter stands at its step: effects, counter, hint, event, and the end
    // routine where the row ends the chapter. Anything else is dropped without a trace.
    template <class M>
    void AcceptMilestone(M& self, std::span<const MilestoneRow<M>> rows, int groupIndex, int stoneIndex);
    // The step at which the chapter takes (g, s); none for a pair it does not know.
    virtual std::optional<int> StepOf(int groupIndex, int stoneIndex) const = 0;
    template <class M>
    static std::optional<int> StepIn(std::span<const MilestoneRow<M>> rows, int groupIndex, int stoneIndex);

    // One row of a chapter's cue table: the cue, the step at which the chapter takes it (kAnyStep: at every
    // step), and what it does with it, given the object the cue came from.
    static constexpr int kAnyStep = 0;
    template <class M>
    struct CueRow {
        ChapterCue cue{};
        int step = kAnyStep;
        void (M::*taken)(engine::GameObject& from) = nullptr;
    };
    // Whether the chapter takes `cue` now and, given the object it came from, runs the row; no cue by
    // default.
    virtual bool AnswerCue(ChapterCue /*cue*/, engine::GameObject* /*from*/) { return false; }
    // AnswerCue from a cue table: the row of `cue` that the counter is at, run on `from` when there is one.
    template <class M>
    bool AnswerFrom(M& self, std::span<const CueRow<M>> rows, ChapterCue cue, engine::GameObject* from);
    // The chapter's hints manager, asked after a row marked with a hint; the tutorial has none.
    virtual void RequestHint(int /*groupIndex*/, int /*stoneIndex*/) {}

    // Records "Level Start" or "Level Complete" with the chapter's value.
    void SendLevelEvent(std::string_view eventName) const;

    // Waits `delay`, hides the intro panel, opens the chapter (OnIntroEnded), then records "Level Start"
    // where the profile says so.
    engine::Routine IntroRoutine(float delay);
    virtual void OnIntroEnded() = 0;
    // Win panel, cross-promotion, rating or interstitial, "Last_LevelPROG", "Level Complete", next scene.
    engine::Routine LevelEndRoutine();
    // The chapter's end begins: from now on it has ended (HasEnded), and LevelEndRoutine runs.
    void BeginLevelEnd();
    // Launches the automatic interstitials at once when the remote settings are known, else starts the wait.
    void ArrangeAutoInterstitials();
    engine::Routine WaitForRemoteSettingsRoutine();
    // Copies the remote switch and, when it is on, launches the automatic-interstitial panel.
    void ApplyAutoInterstitialSettings();

    // The objective list: [k] is allGroups[k], [k].i its i-th child.
    engine::Ref<engine::Text> Line(int k) const;
    engine::Ref<engine::Text> SubLine(int k, int i) const;
    // Animator off, " (Complete)" appended, text opaque green.
    void CompleteLine(engine::Ref<engine::Text> line);
    // Object active, "OnDuty" on.
    void ActivateLine(engine::Ref<engine::Text> line);
    // Line k's object active and "OnDuty" on its sub-line 0 (line k's own animator untouched).
    void ActivateLineAtFirstSubLine(int k);
    // [k].i -> [k].i+1: complete the sub-line, activate the next.
    void AdvanceSubLine(int k, int i);
    // Sub-lines 0 to `last` of line k inactive.
    void HideSubLines(int k, int last);
    // Text opaque green, nothing else.
    void RecolourLine(engine::Ref<engine::Text> line);
    // Whether the line has been completed (its text ends with " (Complete)").
    static bool IsLineComplete(engine::Ref<engine::Text> line);

    const ChapterProfile& profile() const { return profile_; }

    // A scene object switched on or off; a missing one is skipped.
    static void Switch(const engine::Ref<engine::GameObject>& object, bool active);
    // The player controller's `blockPlayer`, when there is a player.
    static void SetPlayerBlocked(bool blocked);

    // "OnDuty" on the line's animator, nothing else.
    static void SetOnDuty(engine::Ref<engine::Text> line);

private:
    ChapterProfile profile_;
    bool ended_ = false;
};

template <class M>
void ChapterManager::AcceptMilestone(M& self, std::span<const MilestoneRow<M>> rows, int groupIndex,
                                     int stoneIndex) {
    for (const MilestoneRow<M>& row : rows) {
        if (row.group != groupIndex || row.stone != stoneIndex) continue;
        if (row.step != levelStepCount) return;
        if (row.effects) (self.*row.effects)();
        if (row.advances) ++levelStepCount;
        if (row.hint) RequestHint(groupIndex, stoneIndex);
        if (row.sendsEvent) SendMilestoneEvent(groupIndex, stoneIndex);
        if (row.afterEvent) (self.*row.afterEvent)();
        if (row.endsChapter) BeginLevelEnd();
        return;
    }
}

template <class M>
std::optional<int> ChapterManager::StepIn(std::span<const MilestoneRow<M>> rows, int groupIndex,
                                          int stoneIndex) {
    for (const MilestoneRow<M>& row : rows)
        if (row.group == groupIndex && row.stone == stoneIndex) return row.step;
    return std::nullopt;
}

template <class M>
bool ChapterManager::AnswerFrom(M& self, std::span<const CueRow<M>> rows, ChapterCue cue,
                                engine::GameObject* from) {
    for (const CueRow<M>& row : rows) {
        if (row.cue != cue || (row.step != kAnyStep && row.step != levelStepCount)) continue;
        if (from) (self.*row.taken)(*from);
        return true;
    }
    return false;
}

}  // namespace game

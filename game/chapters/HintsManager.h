#pragma once
// The hints of a numbered chapter, shared by the three chapters' managers: after an accepted milestone the
// chapter manager asks `CheckIfHintAvailable`; a pair of the chapter's table shows the hint button, whose
// press (or the touch rig's "Hint" button) pauses the game and opens a pop-up in which the player unlocks
// the text by watching a rewarded video, or at once when the scene makes hints free.
//
// A hint is paid for once: only an earned reward unlocks it, and an unlocked hint stays unlocked for every
// opening until a later check replaces it. A result that comes back for a hint a later check has replaced
// is dropped; an earned one that comes back after the pop-up closed unlocks its hint for the next opening.
// The open pop-up holds the game paused (PauseKeeper); closing it releases that hold only, so a game another
// owner holds stays paused. Each chapter passes its table; the chapter managers reach their own class's
// static `instance`.
#include <span>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// One row of a chapter's hint table: the milestone pair, then its text.
struct HintRow {
    int group = 0;
    int stone = 0;
    std::string_view text;
};

struct HintsProfile {
    std::span<const HintRow> hints;
    // Chapter one writes "Show Hints Boolean Status: False" when a check finds no video ready.
    bool logsNoVideoStatus = false;
};

class HintsManager : public engine::Component {
    NV_COMPONENT(HintsManager, engine::Component)

protected:
    explicit HintsManager(const HintsProfile& profile) : profile_(profile) {}
    // The touch rig's "Hint" button, and the way back from "no video" while the pop-up waits.
    void Update() override;
    void OnDestroy() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<HintsManager>& m) {
        m.Bind(NV_METHOD(OnHintBtnClicked));
        m.Bind(NV_METHOD(OnWatchRewardedAdForHintClicked));
        m.Bind(NV_METHOD(OnCloseHintPanelBtnClick));
    }
    static void RegisterFields(engine::FieldRegistrar<HintsManager>& f) {
        f.Required(NV_FIELD(hintButton));
        f.Required(NV_FIELD(hintPopUpPanel));
        f.Required(NV_FIELD(hintContentSpot));
        f.Required(NV_FIELD(noInternetErrorMsg));
        f.Required(NV_FIELD(hintRewardedVidBtn));
    }

    // Shows the hint button with the pair's text, or hides it and empties the text when the pair has no
    // hint or no video is ready (and hints are not free): a hint never outlives the milestone it was for.
    void CheckIfHintAvailable(int groupIndex, int stoneIndex);
    // Pauses the game and opens the pop-up.
    void OnHintBtnClicked();
    // Unlocks the hint at once when hints are free, else asks for a rewarded video.
    void OnWatchRewardedAdForHintClicked();
    // Closes the pop-up; the hint button stays for a hint not unlocked yet.
    void OnCloseHintPanelBtnClick();
    // The rewarded video's result for the current hint: true unlocks it; false (no video could be shown)
    // leaves it locked and the pop-up asks again.
    void OnHintAdRewarded(bool rewarded);

    engine::Ref<engine::GameObject> hintButton;
    engine::Ref<engine::GameObject> hintPopUpPanel;
    engine::Ref<engine::Text> hintContentSpot;
    engine::Ref<engine::Text> noInternetErrorMsg;
    engine::Ref<engine::Button> hintRewardedVidBtn;
    bool activateHintsDirectly = false;
    bool waitingForConnection = false;
    bool hintPanelOpen = false;
    bool hintRevealed = false;
    bool rewardedAdReady = false;

private:
    static bool IsRewardedVideoReady();
    // Free, or online with a video ready.
    bool CanOfferHint() const;
    const HintRow* FindHint(int groupIndex, int stoneIndex) const;
    void SetHint(const HintRow* hint);
    // Error message, unlock button and `waitingForConnection` as the offer stands now.
    void ShowOffer();
    void ShowWaitOver();
    void Reveal();
    void ShowRevealed();

    HintsProfile profile_;
    // Counts the checks, so that a video's result finds out whether its hint is still the current one.
    int _hintSerial = 0;
};

}  // namespace game

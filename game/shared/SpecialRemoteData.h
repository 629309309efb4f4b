#pragma once
// The special part of the remote configuration for the whole run: whether the chapters run automatic
// interstitials, and the next-chapter promotion on the in-scene TV. The chapter managers, the interaction
// manager and the next-chapter promoter poll `dataReceived` instead of being called; the interaction prompts
// read the TV text whenever they show it. Written only by the remote configuration's distribution, on the
// main thread; never saved. A failed fetch leaves the initial values, so the readers keep waiting.
#include <optional>
#include <string>

namespace game {

class SpecialRemoteData {
public:
    SpecialRemoteData() = delete;

    static constexpr const char* kInitialInteractionTxt = "Download Chapter 4";

    static inline bool dataReceived = false;
    static inline bool activateAutoAdsMode = false;
    static inline bool chapterFourIsReleased = false;
    // The document may carry null for the texts; nullopt keeps that apart from "".
    static inline std::optional<std::string> chapterFourImageUrl;
    static inline std::optional<std::string> chapterFourAppStoreLink;
    static inline std::optional<std::string> chapterFourInteractionTxt = kInitialInteractionTxt;

    // The special record has arrived: copies its values and sets dataReceived.
    static void SetSpecialRemoteData(bool autoAdsMode, bool chapterFourReleased,
                                     std::optional<std::string> imageUrl,
                                     std::optional<std::string> appStoreLink,
                                     std::optional<std::string> interactionTxt);
    // The fetch has failed for good: the store keeps what it has.
    static void OnSpecialRemoteDataFail();

    // Back to the values the program starts with: the store outlives engines, so a test and a run played
    // before another in one process (the console's --after) start the next from these.
    static void ResetToStart();
};

}  // namespace game

#pragma once
// What the simulated ad SDKs put before the player, in order, for tests and the console: each full-screen ad
// shown and how it ended (closed, failed to show, a rewarded video's reward or its early close), each banner
// coming on screen, hidden or destroyed with its position, and each start of the mediation SDK with the
// consent it was told. One log a run (SdkSystem), kept when a profile replaces the simulations. Main thread.
//
//     interstitial shown          rewarded-video rewarded Reward 1      banner shown at bottom
//     interstitial closed         rewarded-video closed before its reward
//     app-open failed (no ad is ready to show)                          mediation-banner hidden
//     mediation started without consent
#include <string>
#include <vector>

namespace engine {

struct AdRecord {
    std::string
        kind;  // "interstitial", "rewarded-video", "app-open", "banner", "mediation-banner", "mediation"
    std::string event;  // "shown", "closed", "failed", "rewarded", "hidden", "destroyed", "started ..."
    std::string
        detail;  // "at bottom", "(the ad failed to show)", "Reward 1", "before its reward"; may be empty

    std::string what() const { return kind + " " + event; }
};

class AdLog {
public:
    void Add(std::string kind, std::string event, std::string detail = {}) {
        records_.push_back({std::move(kind), std::move(event), std::move(detail)});
    }
    const std::vector<AdRecord>& records() const { return records_; }

private:
    std::vector<AdRecord> records_;
};

}  // namespace engine

/*
 * Filters the engine's audio log down to the play entries of one item, or of all items, and counts
 * plays from that same filtered list.
 */
#include "tests/support/AudioPlays.h"

namespace testing_support {

std::vector<engine::AudioLogEntry> PlaysOf(const std::string& item) {
    std::vector<engine::AudioLogEntry> plays;
    for (const engine::AudioLogEntry& e : engine::AudioLog::Entries())
        if (e.event == engine::AudioEvent::Play && (item.empty() || e.item == item)) plays.push_back(e);
    return plays;
}

int Played(const std::string& item) {
    return static_cast<int>(PlaysOf(item).size());
}

}  // namespace testing_support

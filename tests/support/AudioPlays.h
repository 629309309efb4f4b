#pragma once
// What the audio log says was played: the plays only, not the stops or the refusals of an unknown item.
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"

namespace testing_support {

// The plays of `item` in order; of every item when `item` is empty.
std::vector<engine::AudioLogEntry> PlaysOf(const std::string& item = "");
// How many times `item` was played.
int Played(const std::string& item);

}  // namespace testing_support

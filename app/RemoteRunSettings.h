#pragma once
// The settings of a run against the loopback remote server: the shipped settings file with the remote
// configuration server's and the more-games server's base addresses replaced by the loopback server's,
// enciphered with the shipped key as the shipped ones are. The game then reaches the server through the
// same settings and the same code as the shipped address. They are made in memory and become the current
// settings; no file is written, so a killed run leaves no copy of the key and vector behind.
#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace app {

// Needs the shipped settings loaded (their key enciphers the new pieces).
engine::Result<void> LoadRemoteRunSettings(const std::filesystem::path& shipped,
                                           const std::string& loopbackBase);

}  // namespace app

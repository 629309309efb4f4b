#pragma once
// The settings of a run against the loopback remote server: the shipped settings file with the remote
// configuration server's and the more-games server's base addresses replaced by the loopback server's,
// enciphered with the shipped key as the shipped ones are. The game then reaches the server through the
// same settings and the same code as the shipped address. The file is written into a folder of the run,
// never over the shipped file.
#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace app {

// Needs the shipped settings loaded (their key enciphers the new pieces). Returns the file written.
engine::Result<std::filesystem::path> WriteRemoteRunSettings(const std::filesystem::path& shipped,
                                                             const std::string& loopbackBase,
                                                             const std::filesystem::path& folder);

}  // namespace app

#pragma once
// Addresses that come from outside data (remote documents, the scenes' settings), parsed by libcurl's URL
// parser (`curl_url`), the one that would fetch them, instead of by hand. An address passes only in the
// plain form "<scheme>://<host>..." with a host and without a user name or password; blanks, control
// characters and backslashes anywhere are refused before parsing. A message shows an address only through
// Shown (never its user name or password).
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class WebAddress {
public:
    // Why `url` may not be fetched over HTTP, or nothing: http or https (any case), as above.
    static Result<void> CheckFetchable(std::string_view url);
    // Why the application may not open `link`, or nothing: an http(s) address as above, or a store link
    // ("market://details?id=...", "itms-apps://apps.apple.com/app/id..."), which has a host part of its own
    // and the same plain form.
    static Result<void> CheckLink(std::string_view link);
    // The address for a message: what stands between "//" and an "@" before the host taken out, control
    // characters, quotes and backslashes as \xNN, cut after 200 bytes.
    static std::string Shown(std::string_view url);
    // The host alone, lower case as parsed (empty when there is none): as much of an address as a log of
    // failed requests shows.
    static std::string HostOf(std::string_view url);
};

}  // namespace engine

/*
 * Judges addresses from outside data and extracts the parts that may be shown. Both checks go
 * through Parse, which refuses bad characters, unlisted schemes and missing hosts on the raw text
 * before curl parses the rest; they differ only in the schemes they list. Shown works on the raw
 * text instead, so it can also present an address that the parser refuses. HostOf parses without
 * those checks and yields an empty string on failure.
 */
#include "engine/net/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/ShownText.h"

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The scheme as written before "://", lower case; empty when the address does not start that way.
std::string SchemeOf(std::string_view url) {
    const auto at = url.find("://");
    if (at == std::string_view::npos || at == 0) return {};
    const std::string_view scheme = url.substr(0, at);
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    // A scheme must begin with a letter. Index 0 exists, because a "://" at position 0 was turned
    // away above.
    return plain && std::isalpha(static_cast<unsigned char>(scheme[0])) ? Lower(scheme) : std::string();
}

// curl allocates the text, so it is copied and released with curl_free. A part that is absent
// reads as empty.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

// The plain form for any of `schemes`; the parsed address when it passes.
Result<Url> Parse(std::string_view address, std::initializer_list<std::string_view> schemes) {
    if (address.empty()) return Fail("it is empty");
    // As unsigned char, bytes from 0x80 up pass this test; as signed ones they would be negative
    // and count as control characters.
    if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return Fail("it holds a blank or a control character");
    if (address.find('\\') != std::string_view::npos) return Fail("it holds a backslash");
    const std::string scheme = SchemeOf(address);
    if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end())
        return Fail(scheme.empty() ? "it does not start with a scheme and \"//\""
                                   : "its scheme is " + scheme);
    // curl would take "scheme:///x" as the host x; written so, it names none.
    const std::string_view authority = address.substr(scheme.size() + 3);
    // Lowering keeps the scheme's length, so adding 3 for "://" lands on the authority: for "http"
    // that is index 7.
    if (authority.empty() || authority.front() == '/' || authority.front() == '?' || authority.front() == '#')
        return Fail("it has no host");
    Url url(curl_url());
    if (!url) return Fail("it cannot be parsed (out of memory)");
    const std::string text(address);
    // The flag for unsupported schemes lets store links through curl's parser; the list above has
    // already limited which ones get here.
    const CURLUcode parsed =
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER);
    if (parsed == CURLUE_USER_NOT_ALLOWED) return Fail("it holds a user name or a password");
    if (parsed != CURLUE_OK) return Fail(std::string("it is malformed: ") + curl_url_strerror(parsed));
    if (Part(url.get(), CURLUPART_HOST).empty()) return Fail("it has no host");
    if (!Part(url.get(), CURLUPART_USER).empty() || !Part(url.get(), CURLUPART_PASSWORD).empty())
        return Fail("it holds a user name or a password");
    return url;
}

}  // namespace

Result<void> WebAddress::CheckFetchable(std::string_view url) {
    if (auto parsed = Parse(url, {"http", "https"}); !parsed) return Fail(parsed.error());
    return {};
}

Result<void> WebAddress::CheckLink(std::string_view link) {
    if (auto parsed = Parse(link, {"http", "https", "market", "itms-apps"}); !parsed)
        return Fail(parsed.error());
    return {};
}

std::string WebAddress::Shown(std::string_view url) {
    std::string address(url);
    if (const auto start = address.find("//"); start != std::string::npos) {
        const auto end = address.find_first_of("/?#", start + 2);
        const auto at = address.rfind('@', end == std::string::npos ? std::string::npos : end);
        if (at != std::string::npos && at > start) address.erase(start + 2, at + 1 - (start + 2));
    }
    return ShownText(address);
}

std::string WebAddress::HostOf(std::string_view url) {
    Url parsed(curl_url());
    if (!parsed) return {};
    const std::string text(url);
    // A user name is tolerated here, since only the host is returned.
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return {};
    return Part(parsed.get(), CURLUPART_HOST);
}

}  // namespace engine

#pragma once
// HTTP GET as the game calls it. Only http and https addresses are fetched (redirects too), TLS certificates
// are verified, every request has a connect and an overall time-out and a cap on its body size. While the
// platform reports no internet, a request fails at once with a connection error and opens no socket.
//
//     Routine Fetch() {
//         _request = Http::Get(address);
//         co_await _request;
//         if (_request.succeeded()) Parse(_request.text());
//     }
//
// The completion form calls back in the platform pump of the frame the request ends in, through the engine's
// guard, and not at all once `owner` has been destroyed. Failures are logged with the host only, never with
// the address, which may have come from an enciphered setting.
#include <functional>
#include <string_view>

#include "engine/net/HttpOptions.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class Component;

class Http {
public:
    using Completion = std::function<void(const HttpRequest&)>;

    // A document (text or bytes), with the HTTP system's default limits or the given ones.
    static HttpRequest Get(std::string_view url);
    static HttpRequest Get(std::string_view url, const HttpOptions& options);
    static HttpRequest Get(std::string_view url, Component& owner, Completion onDone);

    // A picture: the bytes of a PNG or JPEG, with the picture limits (a larger body cap). Decoding is the
    // caller's business.
    static HttpRequest GetPicture(std::string_view url);
    static HttpRequest GetPicture(std::string_view url, Component& owner, Completion onDone);

    // Whether an address from outside data may be fetched: http or https (any case) in the plain form
    // "scheme://host...", parsed by libcurl, with a host and no user name or password, and no blank,
    // control character or backslash anywhere (WebAddress::CheckFetchable says why not). The getters refuse
    // anything else too, but only once asked; a caller that retries on failure checks first, so a bad
    // address is reported once instead of fetched forever.
    static bool IsFetchable(std::string_view url);
};

}  // namespace engine

/*
 * Runs HTTP requests on one curl multi handle and reports their ends through state shared with the
 * callers' handles. Start either completes that state at once with an error or puts a Transfer in
 * flight. Pump advances the transfers, lets CollectFinished pass the ended ones to Finish, and
 * then calls the queued completions. A request's state is therefore done before its callback runs,
 * even when Start itself failed. The Http functions at the end are thin entries that choose limits
 * and forward to Start on the current engine's system.
 */
#include "engine/net/HttpSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr std::size_t kPictureBodyCap = 16u << 20;

using State = detail::HttpRequestState;

// An empty `what` would match at every position, hence the early return. The search resumes after
// the inserted text, so a replacement that contains `what` cannot make the loop run forever.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}

// curl's messages rarely quote the address, but the address may be a secret: keep at most its host.
std::string Scrub(std::string text, const std::string& url, const std::string& host) {
    ReplaceAll(text, url, host);
    const auto start = url.find("://");
    const auto tailAt = start == std::string::npos ? start : url.find_first_of("/?#", start + 3);
    if (tailAt != std::string::npos && url.size() - tailAt > 1) ReplaceAll(text, url.substr(tailAt), "/...");
    return text;
}

void Complete(State& state, HttpOutcome outcome, long status, std::string error) {
    state.done = true;
    state.outcome = outcome;
    state.status = status;
    state.error = std::move(error);
}

void LogFailure(const State& state, const std::string& host) {
    // A protocol error is logged by its number; the other failures carry their reason in `error`.
    const std::string reason =
        state.outcome == HttpOutcome::ProtocolError ? "status " + std::to_string(state.status) : state.error;
    Log::Warning("HTTP request failed: " + reason + (host.empty() ? "" : " (host " + host + ")"));
}

// The floor of 1 matters because curl reads a time-out of 0 as "use the default" or "no limit". So
// 0.0004 seconds gives 1 ms, not an unlimited wait.
long Milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

// What one request needs while curl works on it. curl keeps raw pointers to this object, to
// `errorText` and to `headers`, so the object must stay at its address until the easy handle is
// cleaned up.
struct Transfer {
    std::shared_ptr<State> state;
    Ref<Component> owner;
    Http::Completion onDone;
    std::string url;
    std::string host;
    std::size_t cap = 0;
    // Tells an abort made by WriteBody from other write errors, which curl reports with the same
    // code.
    bool oversized = false;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
};

// curl calls this for each piece of body that arrives. The limit is tested before appending: with
// a cap of 10 and 8 bytes held, a piece of 2 is taken and a piece of 3 aborts. Returning a count
// other than the one offered is how curl is told to stop.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t.state->body.size() + n > t.cap) {
        t.oversized = true;
        return 0;  // curl aborts the transfer
    }
    t.state->body.append(data, n);
    return n;
}

// Returns false if any option was refused. After the first refusal the remaining options are not
// set, so the handle must then be discarded, not run.
bool Configure(CURL* easy, Transfer& t, const HttpOptions& options) {
    bool ok = true;
    // curl_easy_setopt is variadic and converts nothing, so `value` must already have the exact
    // type curl expects. That is why the numbers are written as long (1L) and the size limit is
    // cast to curl_off_t.
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, t.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, Application::identity().userAgent.c_str());
    set(CURLOPT_WRITEFUNCTION, &WriteBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
    set(CURLOPT_ERRORBUFFER, t.errorText);
    set(CURLOPT_PRIVATE, static_cast<void*>(&t));
    // curl does not copy this list; it may be freed only after the easy handle is gone.
    if (t.headers) set(CURLOPT_HTTPHEADER, t.headers);
    return ok;
}

}  // namespace

struct HttpSystem::Impl {
    CURLM* multi = nullptr;
    // Holding the transfers by pointer keeps their addresses stable when the map rehashes.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
    struct Delivery {
        HttpRequest request;
        Ref<Component> owner;
        Http::Completion onDone;
    };
    // Completions of ended requests, kept until Pump calls them. Each holds its own handle, so the
    // state survives even if the caller dropped theirs.
    std::vector<Delivery> deliveries;
    HttpOptions defaults;
    // Only the body limit differs from the documents' defaults; the time-outs keep their values
    // from HttpOptions.
    HttpOptions pictureDefaults{.maxBodyBytes = kPictureBodyCap};

    void Fail(const std::shared_ptr<State>& state, std::string_view url, Ref<Component> owner,
              Http::Completion onDone, std::string error);
    void Finish(CURL* easy, CURLcode code);
    void Perform();
    // Moves the transfers that have ended out of the ones in flight; their completions wait for Pump.
    void CollectFinished();
};

// Ends a request that never got into flight. The callback is queued, not called, so a caller of
// Start is never re-entered from within its own call.
void HttpSystem::Impl::Fail(const std::shared_ptr<State>& state, std::string_view url, Ref<Component> owner,
                            Http::Completion onDone, std::string error) {
    Complete(*state, HttpOutcome::ConnectionError, 0, std::move(error));
    LogFailure(*state, WebAddress::HostOf(url));
    if (onDone) deliveries.push_back({HttpRequest(state), std::move(owner), std::move(onDone)});
}

// Takes the transfer out of the map, releases curl's side and then settles the outcome.
void HttpSystem::Impl::Finish(CURL* easy, CURLcode code) {
    auto found = transfers.find(easy);
    if (found == transfers.end()) return;
    std::unique_ptr<Transfer> t = std::move(found->second);
    transfers.erase(found);
    long status = 0;
    // The status must be read before the cleanup below destroys the handle.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(t->headers);

    State& state = *t->state;
    // Tested before the general error branch, because an abort from WriteBody also arrives as a
    // failed `code` and would otherwise be reported with curl's generic write error. The partial
    // body is dropped; the status stays, so a 200 can accompany a connection error here.
    if (t->oversized || code == CURLE_FILESIZE_EXCEEDED) {
        state.body.clear();
        Complete(state, HttpOutcome::ConnectionError, status,
                 "the response body is larger than the limit of " + std::to_string(t->cap) + " bytes");
    } else if (code != CURLE_OK) {
        state.body.clear();
        // The buffer holds curl's detailed message if it wrote one; otherwise the code's general
        // description serves.
        const std::string text = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
        Complete(state, HttpOutcome::ConnectionError, status, Scrub(text, t->url, t->host));
    } else if (status >= 400) {
        // The body is kept here, so the caller can read what the server said about the error.
        Complete(state, HttpOutcome::ProtocolError, status, "HTTP status " + std::to_string(status));
    } else {
        Complete(state, HttpOutcome::Success, status, "");
    }
    if (state.outcome != HttpOutcome::Success) LogFailure(state, t->host);
    if (t->onDone) deliveries.push_back({HttpRequest(t->state), std::move(t->owner), std::move(t->onDone)});
}

// Does the work that is possible now, without waiting. The running count is not used, as
// CollectFinished learns of ended transfers from curl's message queue.
void HttpSystem::Impl::Perform() {
    int running = 0;
    curl_multi_perform(multi, &running);
}

HttpSystem::HttpSystem() : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    // curl's global set-up belongs to the process, so it runs once however many systems are
    // constructed.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    impl_->multi = curl_multi_init();
    if (!impl_->multi) Log::Error("HTTP: the transfer engine could not be created; every request will fail");
}

HttpSystem::~HttpSystem() {
    // Each easy handle leaves the multi handle before either is cleaned up. The states are
    // completed too, since callers may still hold handles to them and would otherwise wait
    // forever.
    for (auto& [easy, t] : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(t->headers);
        t->state->body.clear();
        Complete(*t->state, HttpOutcome::ConnectionError, 0, "cancelled: the engine shut down");
    }
    impl_->transfers.clear();
    impl_->deliveries.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpOptions& HttpSystem::defaults() {
    return impl_->defaults;
}
HttpOptions& HttpSystem::pictureDefaults() {
    return impl_->pictureDefaults;
}
std::size_t HttpSystem::inFlight() const {
    return impl_->transfers.size();
}

HttpRequest HttpSystem::Start(std::string_view url, Kind kind, const HttpOptions& options,
                              Ref<Component> owner, Http::Completion onDone) {
    auto state = std::make_shared<State>();
    if (auto fetchable = WebAddress::CheckFetchable(url); !fetchable) {
        // The address is withheld from Fail, so the log line for a refused address names no host.
        impl_->Fail(
            state, {}, owner, std::move(onDone),
            "only http and https addresses with a host and no user name are fetched: " + fetchable.error());
    } else if (Application::internetReachability() == NetworkReachability::NotReachable) {
        impl_->Fail(state, url, owner, std::move(onDone), "no internet connection");
    } else if (CURL* easy = impl_->multi ? curl_easy_init() : nullptr; !easy) {
        // Reached when the multi handle is missing or curl gave no easy handle. Thus nothing
        // enters `transfers` without a multi handle.
        impl_->Fail(state, url, owner, std::move(onDone), "the request could not be created");
    } else {
        auto t = std::make_unique<Transfer>();
        t->state = state;
        t->owner = owner;
        t->onDone = std::move(onDone);
        t->url = std::string(url);
        t->host = WebAddress::HostOf(url);
        // Limits are copied into the transfer and the easy handle here, so later changes to the
        // defaults affect only later requests.
        t->cap = options.maxBodyBytes;
        if (kind == Kind::Picture) t->headers = curl_slist_append(nullptr, "Accept: image/png, image/jpeg");
        // The handle joins the multi handle only if every option was accepted. On failure it is
        // cleaned up before the header list it may point to.
        if (!Configure(easy, *t, options) || curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            curl_slist_free_all(t->headers);
            impl_->Fail(state, url, t->owner, std::move(t->onDone), "the request could not be set up");
        } else {
            impl_->transfers.emplace(easy, std::move(t));
        }
    }
    return HttpRequest(state);
}

void HttpSystem::WaitForActivity(int milliseconds) {
    // With nothing in flight, curl_multi_poll would sit out the whole time.
    if (impl_->transfers.empty() || !impl_->multi) return;
    curl_multi_poll(impl_->multi, nullptr, 0, milliseconds, nullptr);
    impl_->Perform();
    impl_->CollectFinished();
}

void HttpSystem::Impl::CollectFinished() {
    int left = 0;
    // The result is passed by value because the message is no longer valid once Finish removes its
    // handle.
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
}

void HttpSystem::Pump() {
    if (impl_->multi && !impl_->transfers.empty()) {
        impl_->Perform();
        impl_->CollectFinished();
    }
    // Callbacks may start new requests; those deliver in a later pump.
    auto deliveries = std::move(impl_->deliveries);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Callbacks can
    // then append to it while the loop walks the local one.
    impl_->deliveries.clear();
    for (auto& d : deliveries) {
        // Looked up right before each call, as an earlier callback in this loop may have destroyed
        // the owner.
        Component* owner = d.owner.get();
        if (!owner) continue;
        Engine::Guard(*owner, "HTTP completion", [&] { d.onDone(d.request); });
    }
}

// ---- the game's front ----

namespace {
HttpRequest StartOn(std::string_view url, HttpSystem::Kind kind, const HttpOptions* options, Component* owner,
                    Http::Completion onDone) {
    // Null `options` selects the system's limits for the kind; null `owner` goes with an empty
    // completion, which is never queued.
    HttpSystem& http = Engine::Current().System<HttpSystem>();
    const HttpOptions& limits = options                             ? *options
                                : kind == HttpSystem::Kind::Picture ? http.pictureDefaults()
                                                                    : http.defaults();
    return http.Start(url, kind, limits, Ref<Component>(owner), std::move(onDone));
}
}  // namespace

HttpRequest Http::Get(std::string_view url) {
    return StartOn(url, HttpSystem::Kind::Document, nullptr, nullptr, {});
}

HttpRequest Http::Get(std::string_view url, const HttpOptions& options) {
    return StartOn(url, HttpSystem::Kind::Document, &options, nullptr, {});
}

HttpRequest Http::Get(std::string_view url, Component& owner, Completion onDone) {
    return StartOn(url, HttpSystem::Kind::Document, nullptr, &owner, std::move(onDone));
}

HttpRequest Http::GetPicture(std::string_view url) {
    return StartOn(url, HttpSystem::Kind::Picture, nullptr, nullptr, {});
}

HttpRequest Http::GetPicture(std::string_view url, Component& owner, Completion onDone) {
    return StartOn(url, HttpSystem::Kind::Picture, nullptr, &owner, std::move(onDone));
}

bool Http::IsFetchable(std::string_view url) {
    return WebAddress::CheckFetchable(url).ok();
}

}  // namespace engine

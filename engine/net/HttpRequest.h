#pragma once
// One HTTP request as the game sees it: a copyable handle to the request's shared state. A routine can
// `co_await` it (it has isDone()); everything else is read once it is done. The engine's HTTP system fills it
// in during the frame's platform pump, on the main thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

enum class HttpOutcome {
    InProgress,
    Success,          // a response with a status below 400
    ConnectionError,  // no usable response: offline, refused, timed out, refused scheme, body too large
    ProtocolError,    // the server answered with an error status (400 and above)
};

const char* ToString(HttpOutcome outcome);

namespace detail {
struct HttpRequestState {
    bool done = false;
    HttpOutcome outcome = HttpOutcome::InProgress;
    long status = 0;
    std::string body;
    std::string error;
};
}  // namespace detail

class HttpRequest {
public:
    // A handle that names no request: done at once, as a connection error.
    HttpRequest();

    bool isDone() const { return state_->done; }
    HttpOutcome outcome() const { return state_->outcome; }
    bool succeeded() const { return state_->outcome == HttpOutcome::Success; }
    // The last HTTP status received (after redirects); 0 when no response came.
    long statusCode() const { return state_->status; }
    // The body as received (also for an error status); empty until done.
    const std::string& text() const { return state_->body; }
    std::span<const std::uint8_t> bytes() const;
    // Why the request failed; empty on success. Never holds the full address.
    const std::string& error() const { return state_->error; }

private:
    friend class HttpSystem;
    using State = detail::HttpRequestState;
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace engine

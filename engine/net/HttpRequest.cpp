/*
 * Names the outcomes as text, builds the handle that stands for no request, and exposes the body
 * as raw bytes.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const char* ToString(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::InProgress:
            return "InProgress";
        case HttpOutcome::Success:
            return "Success";
        case HttpOutcome::ConnectionError:
            return "ConnectionError";
        case HttpOutcome::ProtocolError:
            return "ProtocolError";
    }
    return "?";
}

// Marked done so that a wait on such a handle ends.
HttpRequest::HttpRequest() : state_(std::make_shared<State>()) {
    state_->done = true;
    state_->outcome = HttpOutcome::ConnectionError;
    state_->error = "no request was made";
}

// The span views the shared body without copying, so some handle must outlive it.
std::span<const std::uint8_t> HttpRequest::bytes() const {
    const std::string& body = state_->body;
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

}  // namespace engine

#pragma once
// Limits of one HTTP request. The HTTP system holds the defaults (one set for documents, one for pictures);
// a caller may pass its own.
#include <cstddef>

namespace engine {

struct HttpOptions {
    double connectTimeoutSeconds = 10;    // to reach the server
    double timeoutSeconds = 30;           // for the whole request, redirects and body included
    std::size_t maxBodyBytes = 4u << 20;  // a larger body aborts the request (a connection error)
};

}  // namespace engine

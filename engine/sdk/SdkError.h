#pragma once
// What an SDK reports when an operation fails: a code of the SDK's own and a message for the log.
#include <string>

namespace engine {

struct SdkError {
    int code = 0;
    std::string message{};

    std::string ToString() const { return message + " (code " + std::to_string(code) + ")"; }
};

}  // namespace engine

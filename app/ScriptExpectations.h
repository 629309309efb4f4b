#pragma once
// The console's assertions (`expect ...`). Each one looks at the game as it is between frames and, when it
// does not hold, says what was expected and what is there instead.
#include "app/ConsoleHooks.h"
#include "app/ScriptCommand.h"
#include "engine/core/Result.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptExpectations {
public:
    // `command` is one of the Expect verbs.
    static engine::Result<void> Check(const ScriptCommand& command, engine::Engine& engine,
                                      const ConsoleHooks& hooks);
};

}  // namespace app

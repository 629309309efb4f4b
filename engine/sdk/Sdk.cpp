/*
 * Resolves the SDK system through the current engine on every call, caching no reference.
 */
#include "engine/sdk/Sdk.h"

#include "engine/core/Engine.h"

namespace engine {

SdkSystem& Sdk::system() {
    return Engine::Current().System<SdkSystem>();
}

}  // namespace engine

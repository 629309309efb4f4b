/*
 * Forwards a component's requests to the running engine's core, where its routines and delayed
 * calls are kept. Apart from the plain look-ups on the game object, these calls need a current
 * engine, and the component must already belong to an object. Empty handles and empty method names
 * are dealt with here and do not reach the core.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/EngineCore.h"

namespace engine {

Component::~Component() = default;

const MethodTable& Component::StaticMethods() {
    static const MethodTable table;
    return table;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}

void Component::SetEnabled(bool enabled) {
    Engine::Current().core().SetEnabled(*this, enabled);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || !alive()) {
        Log::Warning("Routine not started: '" + gameObject_->name + "' is inactive");
        return {};
    }
    return Engine::Current().core().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) Engine::Current().core().routines().Stop(*this, handle);
    // Clearing the caller's handle makes a second stop with it do nothing.
    handle = {};
}

void Component::StopAllRoutines() {
    Engine::Current().core().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return handle && Engine::Current().core().routines().IsRunning(handle);
}

bool Component::Invoke(std::string_view method, float delay) {
    return Engine::Current().core().invokes().Add(*this, method, delay);
}
void Component::CancelInvoke() {
    Engine::Current().core().invokes().Cancel(*this, {});
}
void Component::CancelInvoke(std::string_view method) {
    // The overload without a name passes an empty value to this same call to cancel everything, so
    // an empty name must not get through and widen the cancel.
    if (!method.empty()) Engine::Current().core().invokes().Cancel(*this, method);
}
bool Component::IsInvoking() const {
    return Engine::Current().core().invokes().IsPending(*this, {});
}
bool Component::IsInvoking(std::string_view method) const {
    return !method.empty() && Engine::Current().core().invokes().IsPending(*this, method);
}

}  // namespace engine

#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

const MethodTable& Component::StaticMethods() {
    static const MethodTable table;
    return table;
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) { Engine::Current().SetEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy() || !alive()) {
        Log::Warning("Routine not started: '" + gameObject_->name + "' is inactive");
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle) Engine::Current().routines().Stop(*this, handle);
    handle = {};
}

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(*this); }

bool Component::Invoke(std::string_view method, float delay) { return Engine::Current().Invoke(*this, method, delay); }
void Component::CancelInvoke() { Engine::Current().CancelInvoke(*this, {}); }
void Component::CancelInvoke(std::string_view method) {
    if (!method.empty()) Engine::Current().CancelInvoke(*this, method);
}
bool Component::IsInvoking() const { return Engine::Current().IsInvoking(*this, {}); }
bool Component::IsInvoking(std::string_view method) const {
    return !method.empty() && Engine::Current().IsInvoking(*this, method);
}

}  // namespace engine

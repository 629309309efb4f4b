/*
 * Forwards each call on a handle to the tween system's entry with the same id, looked up afresh
 * every time. With no engine, no system or no live entry, the call does nothing.
 */
#include "engine/presentation/Tween.h"

#include "engine/core/Engine.h"
#include "engine/presentation/TweenSystem.h"

namespace engine {
namespace {
TweenSystem* System() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<TweenSystem>() : nullptr;
}
}  // namespace

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenSystem* s = System())
        if (auto* e = s->Find(id_)) {
            e->onComplete = std::move(callback);
            // Clears an owner set by an earlier call, which would otherwise still decide whether
            // the new callback runs.
            e->hasOwner = false;
            e->owner.reset();
        }
    return *this;
}

Tween& Tween::OnComplete(Component& owner, std::function<void()> callback) {
    if (TweenSystem* s = System())
        if (auto* e = s->Find(id_)) {
            e->onComplete = std::move(callback);
            e->hasOwner = true;
            e->owner = Ref<Component>(owner);
        }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenSystem* s = System())
        if (auto* e = s->Find(id_)) e->ease = ease;
    return *this;
}

void Tween::Kill(bool complete) {
    TweenSystem* s = System();
    if (!s) return;
    // IndexOf returns the list's size when the id is not found.
    if (std::size_t i = s->IndexOf(id_); i < s->entries_.size()) s->Finish(i, complete);
}

bool Tween::isActive() const {
    TweenSystem* s = System();
    if (!s) return false;
    const auto* e = s->Find(id_);
    // An entry outlives its destroyed target until the next cleanup, so the target is checked too.
    return e && e->target.get();
}

}  // namespace engine

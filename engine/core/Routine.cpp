#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.slot = parent.promise().slot;
    return handle_;
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace detail {
void Suspend(Routine::Handle h, RoutineWait&& wait) {
    RoutineSlot* slot = h.promise().slot;
    wait.frame = Time::frameCount();
    slot->wait = std::move(wait);
    slot->leaf = h;
}
}  // namespace detail

void Seconds::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {RoutineWait::Kind::GameTime, 0, Time::time() + seconds, {}});
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {RoutineWait::Kind::RealTime, 0, Time::realtimeSinceStartup() + seconds, {}});
}

void NextFrame::await_suspend(Routine::Handle h) const {
    detail::Suspend(h, {RoutineWait::Kind::NextFrame, 0, 0, {}});
}

void Until::await_suspend(Routine::Handle h) {
    detail::Suspend(h, {RoutineWait::Kind::Until, 0, 0, std::move(predicate)});
}

void While::await_suspend(Routine::Handle h) {
    detail::Suspend(h, {RoutineWait::Kind::While, 0, 0, std::move(predicate)});
}

}  // namespace engine

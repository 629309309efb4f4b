#include "engine/core/Routine.h"

#include <new>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Sanitizer builds give every frame its own allocation, so that a frame used after its routine ended is
// still caught.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPoolFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
#else
constexpr bool kPoolFrames = true;
#endif

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kPooledUpTo = 4096;  // larger frames are rare: they come and go as they are

// Freed frames of each size class (multiples of kFrameGrain), one list per thread, linked through the frames
// themselves. The lists go with their thread; a frame freed after that (at the very end of the program)
// goes back to the heap.
struct FreeFrame {
    FreeFrame* next;
};
struct FramePool {
    FreeFrame* heads[kPooledUpTo / kFrameGrain] = {};
    ~FramePool();
};
thread_local FramePool t_framePool;
thread_local bool t_framePoolGone = false;  // trivially destructible: still readable after the pool went

FramePool::~FramePool() {
    t_framePoolGone = true;
    for (FreeFrame* head : heads)
        while (head) ::operator delete(std::exchange(head, head->next));
}

bool Pooled(std::size_t size) {
    return kPoolFrames && size > 0 && size <= kPooledUpTo && !t_framePoolGone;
}
FreeFrame*& FreeFramesOf(std::size_t size) {
    return t_framePool.heads[(size - 1) / kFrameGrain];
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    FreeFrame*& head = FreeFramesOf(size);
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    return ::operator new(((size - 1) / kFrameGrain + 1) * kFrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (!Pooled(size)) return ::operator delete(frame);
    FreeFrame*& head = FreeFramesOf(size);
    head = new (frame) FreeFrame{head};
}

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

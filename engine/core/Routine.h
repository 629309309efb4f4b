#pragma once
// Timed routines: C++20 coroutines that a component starts with StartRoutine. A routine runs at once up to
// its first wait, then resumes in the frame's routine phase when its wait is over. Every wait lasts at least
// until the next frame. A routine ends when its body returns, on StopRoutine / StopAllRoutines, when its
// object is deactivated and when its object is destroyed; a fault inside it is logged and ends only that
// routine.
//
//     Routine DoorManaging::CloseLater() {
//         co_await Seconds(2);                  // game time: stands still at time scale 0
//         co_await Until([this] { return ready; });
//         co_await OtherRoutine();              // runs inline, resumes here when it ends
//     }
//
// Anything with `bool isDone() const` (a scene load, an HTTP request) can be awaited too.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineSlot;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineSlot* slot = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        // A routine's frame comes from the frames of its size that routines before it left, so a routine
        // started every few seconds (a patrol's pause) allocates nothing once one of its size has ended.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() { return std::exchange(handle_, {}); }

    Handle handle_;
};

// What a routine waits for. Stored in its scheduler slot while it is suspended.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, GameTime, RealTime, Until, While };
    Kind kind = Kind::None;
    std::uint64_t frame = 0;  // the frame in which the wait began
    double until = 0;
    std::function<bool()> predicate;
};

namespace detail {
void Suspend(Routine::Handle h, RoutineWait&& wait);
}

// Waits `seconds` of game time.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, which never stops.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once a frame from the next frame on.
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits while the predicate holds.
struct While {
    std::function<bool()> predicate;
    explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

template <class T>
concept Completable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

// Awaiting a completable handle (a copyable handle to shared state) waits until it is done.
template <Completable T>
requires std::copy_constructible<T> Until operator co_await(const T& operation) {
    return Until([operation] { return static_cast<bool>(operation.isDone()); });
}

// Names one running routine; empty once it has ended. Stopping an ended routine does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine

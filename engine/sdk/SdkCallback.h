#pragma once
// A completion or event handler handed to an SDK. Bound to a component, it is skipped once that component has
// been destroyed, so an answer that arrives after its requester is gone reaches nothing. Every call goes
// through the engine's guard: a fault in the handler is logged and goes no further.
//
//     Sdk::gameServices().LogIn({*this, [this](bool ok) { OnLoginDone(ok); }});
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

template <class... Args>
class SdkCallback {
public:
    SdkCallback() = default;
    template <class F>
    requires(std::invocable<F&, Args...> && !std::same_as<std::decay_t<F>, SdkCallback>) SdkCallback(F f)
        : fn_(std::move(f)) {}
    template <class F>
    requires std::invocable<F&, Args...> SdkCallback(const Component& owner, F f)
        : fn_(std::move(f)), anchor_(owner.anchor()), owner_(&owner) {}

    explicit operator bool() const { return static_cast<bool>(fn_) && (!owner_ || anchor_->alive); }

    // `what` names the answer in the log if the handler fails.
    void Call(const char* what, Args... args) const {
        if (!*this) return;
        if (owner_)
            Engine::Guard(*owner_, what, [&] { fn_(args...); });
        else
            Engine::Guard(what, [&] { fn_(args...); });
    }

private:
    std::function<void(Args...)> fn_;
    std::shared_ptr<detail::Anchor> anchor_;
    const Component* owner_ = nullptr;
};

}  // namespace engine

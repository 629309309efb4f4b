#pragma once
// The event of a UI widget (a button's click, a toggle's or slider's value change). Two kinds of receivers:
// the scene's by-name bindings, resolved when the scene is built, and listeners added by code at run time.
// Bindings run first, then listeners, each through the engine's fault guard so that one failing receiver does
// not keep the others from running. RemoveAllListeners removes only the listeners added by code; the scene's
// bindings stay, as in the original engine. Receivers added or removed while the event runs take effect from
// the next run.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Methods.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // A by-name call from the scene, with the one argument fixed when the scene was built (or none); the
    // widget's own value is not passed (a receiver that needs it reads the widget).
    void AddBinding(MethodBinding binding) { bindings_.push_back(std::move(binding)); }

    std::size_t listenerCount() const { return listeners_.size(); }
    std::size_t bindingCount() const { return bindings_.size(); }

    // `owner` is the widget, named in the log when a listener fails.
    void Invoke(const Component& owner, const char* what, Args... args) const {
        const auto bindings = bindings_;
        const auto listeners = listeners_;
        for (const MethodBinding& b : bindings) b.Invoke();
        for (const Listener& l : listeners)
            if (l) Engine::Guard(owner, what, [&] { l(args...); });
    }

private:
    std::vector<MethodBinding> bindings_;
    std::vector<Listener> listeners_;
};

}  // namespace engine

#pragma once
// An event of an SDK (an ad closed, a reward earned...). Handlers subscribe, optionally bound to a component
// (see SdkCallback), and are called in subscription order when the SDK raises the event, on the main thread
// in the platform pump. A handler may subscribe or unsubscribe others while the event runs; the change
// applies from the next raise.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/SdkCallback.h"

namespace engine {

template <class... Args>
class SdkEvent {
public:
    explicit SdkEvent(std::string name) : name_(std::move(name)) {}
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    int Subscribe(SdkCallback<Args...> handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    // Handlers whose owner is still alive.
    std::size_t size() const {
        std::size_t n = 0;
        for (const Entry& e : handlers_) n += static_cast<bool>(e.handler);
        return n;
    }

    void Raise(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
        const std::vector<Entry> now = handlers_;
        for (const Entry& e : now) e.handler.Call(name_.c_str(), args...);
    }
    const std::string& name() const { return name_; }

private:
    struct Entry {
        int id;
        SdkCallback<Args...> handler;
    };
    std::string name_;
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace engine

#pragma once
// The progress of an asynchronous scene load. A copyable handle; a routine can `co_await` it.
#include <memory>

namespace engine {

class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}
    bool isDone() const { return state_->done; }
    float progress() const { return state_->done ? 1.0f : state_->progress; }

private:
    friend class Engine;
    struct State {
        bool done = false;
        float progress = 0;
    };
    void Complete() const { state_->done = true; }
    std::shared_ptr<State> state_;
};

}  // namespace engine

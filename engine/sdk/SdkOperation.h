#pragma once
// The pending answer of an SDK operation: a copyable handle to shared state that a routine can `co_await`
// (it has isDone()). The SDK completes it later, on the main thread.
#include <memory>
#include <utility>

namespace engine {

template <class T>
class SdkOperation {
public:
    SdkOperation() : state_(std::make_shared<State>()) {}

    bool isDone() const { return state_->done; }
    // Meaningful once done.
    const T& result() const { return state_->value; }

    // For the SDK: delivers the answer.
    void Complete(T value) const {
        state_->value = std::move(value);
        state_->done = true;
    }

private:
    struct State {
        bool done = false;
        T value{};
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine

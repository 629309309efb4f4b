#pragma once
// A weak handle to an object or component. It reads as empty once its target has been destroyed, so a field
// that points to another object, a static instance or a pending call can never reach freed memory. Using an
// empty Ref through -> or * raises a NullReferenceError, which the engine catches and logs like any other
// fault of a callback: the frame goes on.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("the object was used through an empty reference") {}
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? target->anchor() : nullptr), target_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : anchor_(other.anchor_), target_(other.target_) {}

    T* get() const { return anchor_ && anchor_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* t = get();
        if (!t) throw NullReferenceError();
        return *t;
    }
    void reset() {
        anchor_.reset();
        target_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
    T* target_ = nullptr;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine

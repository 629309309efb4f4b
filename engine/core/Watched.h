#pragma once
// A field that tells its owner when it takes a new value. It is read and set as the plain value would be
// (`o.layer = 8`, `int l = o.layer`, `if (o.layer == 8)`), so code that sets it calls nothing more; the owner
// hears of each real change (setting the value it holds is none) through its `FieldChanged()`, which it lets
// this class call. Reading a member of the value goes through `->` (`box.size->x`) or `get()`.
#include <utility>

namespace engine {

template <class T, class Owner>
class Watched {
public:
    Watched(Owner& owner, T value) : owner_(&owner), value_(std::move(value)) {}
    // Bound to its owner: a copy would tell the wrong one.
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched& other) { return *this = other.value_; }

    Watched& operator=(const T& value) {
        if (value_ == value) return *this;
        value_ = value;
        owner_->FieldChanged();
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }
    // Compared as the value, also where a template would not see the conversion (a shared_ptr, a vector).
    friend bool operator==(const Watched& a, const T& b) { return a.value_ == b; }

private:
    Owner* owner_;
    T value_;
};

}  // namespace engine

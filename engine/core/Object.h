#pragma once
// The common base of game objects and components: an identity that `Ref` handles follow. When the engine
// destroys an object (at the end of a frame) its anchor is cleared, and every Ref to it reads as empty.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct Anchor {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uint64_t instanceId() const { return id_; }
    // False once the engine has destroyed the object (its memory may still be there until the sweep ends).
    bool alive() const { return anchor_->alive; }
    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

protected:
    Object();

private:
    friend class Engine;
    void Kill() { anchor_->alive = false; }

    std::shared_ptr<detail::Anchor> anchor_;
    std::uint64_t id_;
};

}  // namespace engine

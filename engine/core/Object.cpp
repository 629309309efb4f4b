/*
 * Gives each object a fresh id and a shared anchor, marked dead on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextId{1};
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), id_(nextId++) {}

Object::~Object() {
    anchor_->alive = false;
}

}  // namespace engine

#pragma once
// The engine's delayed calls by name (Component::Invoke): each waits for its due game time and runs in the
// frame's invoke phase, after the routines. Due calls run in due-time order, equal times in request order; a
// call requested while the phase runs waits for the next frame. Pending calls hold their component's anchor,
// so a destroyed component's calls resolve to nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct MethodEntry;

class InvokeQueue {
public:
    // Schedules `method` of `target`'s by-name table; false (logged, nothing scheduled) for an unknown name.
    bool Add(Component& target, std::string_view method, float delay);
    // An empty `method` names every pending call of `target`.
    void Cancel(const Component& target, std::string_view method);
    bool IsPending(const Component& target, std::string_view method) const;
    // The invoke phase: runs every call due at `gameTime` (within the time tolerance).
    void RunDue(double gameTime);

private:
    struct Pending {
        Component* target;
        std::shared_ptr<detail::Anchor> anchor;
        const MethodEntry* method;
        double due;
        std::uint64_t sequence;
        bool cancelled = false;
    };
    static bool Matches(const Pending& p, const Component& target, std::string_view method);

    std::vector<Pending> pending_;
    std::vector<Pending> due_;
    std::uint64_t sequence_ = 0;
};

}  // namespace engine

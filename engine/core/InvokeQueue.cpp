/*
 * Keeps delayed calls in pending_ until their game time comes, then moves the due ones to due_ and
 * runs them from there. Callbacks may add or cancel calls while the phase runs, which is why there
 * are two lists. Cancelling only marks an entry, and RunDue drops it later.
 */
#include "engine/core/InvokeQueue.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

bool InvokeQueue::Add(Component& target, std::string_view method, float delay) {
    const MethodEntry* entry = target.Methods().Find(method);
    if (!entry) {
        Log::Error("Invoke: no method '" + std::string(method) + "' on " + std::string(target.TypeName()) +
                   " of '" + target.gameObject().name + "'");
        return false;
    }
    // A negative delay counts as zero, so the call is due at the current game time.
    pending_.push_back({&target, target.anchor(), entry, Time::time() + std::max(delay, 0.0f), sequence_++});
    return true;
}

bool InvokeQueue::Matches(const Pending& p, const Component& target, std::string_view method) {
    return p.target == &target && (method.empty() || p.method->name == method);
}

void InvokeQueue::Cancel(const Component& target, std::string_view method) {
    auto cancel = [&](Pending& p) {
        if (Matches(p, target, method)) p.cancelled = true;
    };
    // Marking instead of erasing keeps positions in due_ steady when a running callback cancels
    // another call.
    std::for_each(pending_.begin(), pending_.end(), cancel);
    std::for_each(due_.begin(), due_.end(), cancel);
}

bool InvokeQueue::IsPending(const Component& target, std::string_view method) const {
    auto pending = [&](const Pending& p) {
        return !p.cancelled && p.anchor->alive && Matches(p, target, method);
    };
    return std::any_of(pending_.begin(), pending_.end(), pending) ||
           std::any_of(due_.begin(), due_.end(), pending);
}

void InvokeQueue::RunDue(double gameTime) {
    const double now = gameTime + kTimeTolerance;
    const std::uint64_t madeBefore = sequence_;  // calls scheduled by these calls wait for a later frame
    due_.clear();
    std::size_t kept = 0;
    // Dead and cancelled calls fall out here; the rest close up at the front of pending_ in their
    // old order.
    for (auto& p : pending_) {
        if (p.cancelled || !p.anchor->alive) continue;
        if (p.sequence < madeBefore && p.due <= now)
            due_.push_back(std::move(p));
        else
            pending_[kept++] = std::move(p);
    }
    pending_.resize(kept, Pending{nullptr, nullptr, nullptr, 0, 0});
    // Sequence settles ties: due times 2.0, 2.0 and 1.5 with sequences 3, 5 and 9 run as 9, 3, 5.
    std::sort(due_.begin(), due_.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (std::size_t i = 0; i < due_.size(); ++i) {
        Pending& p = due_[i];
        // Checked again because an earlier call in this same loop may have cancelled this one or
        // destroyed its component.
        if (p.cancelled || !p.anchor->alive) continue;
        Component* c = p.target;
        const MethodEntry* m = p.method;
        Engine::Guard(*c, m->name.c_str(), [c, m] { m->call(*c); });
    }
    due_.clear();
}

}  // namespace engine

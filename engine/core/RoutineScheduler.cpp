/*
 * Runs coroutines for components, one slot per started routine. Start runs the first segment at
 * once; after that, Resume checks each slot's wait once per call and continues those that are
 * ready. Ended slots stay in the list with an empty root until no pass is under way, then Compact
 * moves them to a spare list for Start to reuse. The depth counter shared by Run, StopAll and
 * Resume is what holds compaction back.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
void LogFault(const Component* owner, const std::string& what) {
    std::string who = owner ? owner->gameObject().name + " (" + std::string(owner->TypeName()) + ")" : "?";
    Log::Error("Routine of " + who + " failed: " + what);
}

std::string Describe(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    // Destroys the frames directly, since Finish could compact the list in the middle of this
    // loop.
    for (auto& slot : slots_)
        if (slot->root) {
            slot->root.destroy();
            slot->root = {};
        }
    slots_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // The slot owns the frame from here on; Finish or Clear destroys it.
    Routine::Handle root = routine.release();
    if (!root) return {};
    std::unique_ptr<detail::RoutineSlot> slot;
    if (!spare_.empty()) {
        slot = std::move(spare_.back());
        spare_.pop_back();
    } else {
        slot = std::make_unique<detail::RoutineSlot>();
    }
    *slot = detail::RoutineSlot{};
    slot->id = nextId_++;
    slot->owner = &owner;
    slot->root = root;
    slot->leaf = root;
    // Must be set before the first resume: a wait is stored through this pointer, and an awaited
    // child routine copies it.
    root.promise().slot = slot.get();
    detail::RoutineSlot& s = *slot;
    slots_.push_back(std::move(slot));
    const RoutineHandle handle{s.id};
    Run(s);  // the first segment runs at once
    // A routine that ended in its first segment gives an empty handle. The slot can still be read
    // then, because compaction keeps it in the spare list.
    return s.root ? handle : RoutineHandle{};
}

void RoutineScheduler::Run(detail::RoutineSlot& slot) {
    slot.running = true;
    slot.wait.kind = RoutineWait::Kind::None;
    ++resumeDepth_;
    // The leaf is the innermost suspended routine. When an awaited child ends, control passes
    // straight to its parent within this same call.
    slot.leaf.resume();
    --resumeDepth_;
    slot.running = false;
    if (slot.root.done() || slot.cancelled) Finish(slot);
}

void RoutineScheduler::Finish(detail::RoutineSlot& slot) {
    if (!slot.root) return;
    // The exception lives in the root's promise, so it is logged before the frame is destroyed,
    // and while the owner is still set.
    if (slot.root.done() && slot.root.promise().exception)
        LogFault(slot.owner, Describe(slot.root.promise().exception));
    // This also destroys a child being awaited, as its Routine object lives in the parent's frame.
    slot.root.destroy();
    slot.root = {};
    slot.leaf = {};
    slot.wait = {};
    slot.owner = nullptr;
    needsCompact_ = true;
    if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
    for (auto& slot : slots_) {
        if (slot->id != handle.id || slot->owner != &owner || !slot->root) continue;
        if (slot->running)
            slot->cancelled = true;  // it stops at its next wait: a running frame can't be destroyed
        else
            Finish(*slot);
        return;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Compacting between two stops would shift the next slot under the index just passed.
    ++resumeDepth_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& slot = *slots_[i];
        if (slot.owner != &owner || !slot.root) continue;
        if (slot.running)
            slot.cancelled = true;
        else
            Finish(slot);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0 && needsCompact_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // A cancelled routine counts as ended even while its last segment is still running.
    for (const auto& slot : slots_)
        if (slot->id == handle.id && slot->root && !slot->cancelled) return true;
    return false;
}

bool RoutineScheduler::Ready(detail::RoutineSlot& slot, std::uint64_t frame, double gameTime,
                             double realTime) {
    const RoutineWait& w = slot.wait;
    // A wait begun in frame 10 can end in frame 11 at the earliest, even Seconds(0).
    if (frame <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameTime:
            // Seconds(2) begun at time 5 is due at 7; the tolerance accepts a clock that falls
            // just short through rounding.
            return gameTime + kTimeTolerance >= w.until;
        case RoutineWait::Kind::RealTime:
            return realTime + kTimeTolerance >= w.until;
        case RoutineWait::Kind::Until:
            return w.predicate();
        case RoutineWait::Kind::While:
            return !w.predicate();
    }
    return true;
}

void RoutineScheduler::Resume(std::uint64_t frame, double gameTime, double realTime) {
    // Keeps indexes steady while resumed routines end or stop others.
    ++resumeDepth_;
    // Routines started during this phase already ran their first segment; they wait for the next frame.
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineSlot& slot = *slots_[i];
        if (!slot.root || slot.running || slot.cancelled) continue;
        bool ready = false;
        try {
            ready = Ready(slot, frame, gameTime, realTime);
        } catch (const std::exception& e) {
            LogFault(slot.owner, std::string("its wait condition threw: ") + e.what());
            Finish(slot);
            continue;
        }
        if (ready) Run(slot);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::Compact() {
    // In place and in start order, without the temporary buffer that std::stable_partition would take.
    needsCompact_ = false;
    std::size_t kept = 0;
    // With A, an ended B and C, the swap of C and B leaves A, C, B and kept at 2.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->root) std::swap(slots_[kept++], slots_[i]);
    // The ended slots now form the tail; once moved out they leave null pointers, which the resize
    // drops.
    for (std::size_t i = kept; i < slots_.size(); ++i) spare_.push_back(std::move(slots_[i]));
    slots_.resize(kept);
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (const auto& slot : slots_)
        if (slot->root && !slot->cancelled) ++n;
    return n;
}

}  // namespace engine

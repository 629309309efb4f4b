/*
 * Runs directors first and animators second, once a frame with the same time step, and then
 * removes the entries that no longer play. Entries are weak in effect: a destroyed one reads as
 * null and is skipped.
 */
#include "engine/presentation/TimelineSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/PlayableDirector.h"

namespace engine {
namespace {
template <class T>
void Enrol(std::vector<Ref<T>>& list, T& item) {
    // A director stopped and played again before the cleanup is still listed; a second entry would
    // advance it twice a frame.
    if (std::none_of(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item; }))
        list.emplace_back(item);
}
}  // namespace

void TimelineSystem::Track(PlayableDirector& director) {
    Enrol(directors_, director);
}
void TimelineSystem::Track(Animator& animator) {
    Enrol(animators_, animator);
}

void TimelineSystem::Animate() {
    const double dt = Time::deltaTime();
    // Index loops: a signal may start another director, which then shows its time 0 in this same frame.
    for (std::size_t i = 0; i < directors_.size(); ++i)
        if (PlayableDirector* d = directors_[i].get()) d->Advance(dt);
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i].get()) a->Advance(dt);
    // Removal waits until both loops are done, so no index shifts while handlers run. Paused
    // directors stay listed and can resume.
    std::erase_if(directors_,
                  [](const Ref<PlayableDirector>& d) { return !d || d->state() == PlayState::Stopped; });
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a || !a->isPlayingClip(); });
}

int TimelineSystem::playingDirectorCount() const {
    return static_cast<int>(
        std::count_if(directors_.begin(), directors_.end(),
                      [](const Ref<PlayableDirector>& d) { return d && d->state() == PlayState::Playing; }));
}

}  // namespace engine

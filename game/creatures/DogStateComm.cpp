#include "game/creatures/DogStateComm.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/physics/Collider.h"
#include "game/creatures/DogControler.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr const char* kPlayerName = "Player";
}  // namespace

void DogStateComm::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != kPlayerName) return;
    if (!RunningChapter::Is(1) && !RunningChapter::Is(2)) return;
    DogControler& dog = *dogScript;
    if (dog.currentDogState == DogState::chasingPlayer) {
        dog.currentDogState = DogState::patroling;
        CheckLevelProgress();
        return;
    }
    // Sleeping, patrolling or dead: roused (an inert dog barks but stays put until something wakes it).
    engine::AudioToolkit::PlayAttached("dogBark", dog.transform());
    dog.currentDogState = DogState::chasingPlayer;
}

void DogStateComm::CheckLevelProgress() {
    RunningChapter::Report(1, 12, 0);
}

}  // namespace game

/*
 * Turns the player's entry into a trigger volume into a chapter step. OnTriggerEnter asks which
 * chapter is running, handles chapter one's dog volume directly and looks the others up in
 * kVolumes by chapter and index; the matching row gives the pair sent to that chapter's manager. A
 * volume without a row does nothing.
 */
#include "game/chapters/SpecialBoxTriggers.h"

#include "engine/physics/BoxCollider.h"
#include "game/chapters/SceneOneManager.h"
#include "game/creatures/DogControler.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr const char* kPlayerName = "Player";
constexpr int kDogVolumeChapter = 1;
constexpr int kDogVolumeIndex = 2;

// One volume's milestone: sent when the player enters volume `index` of `chapter`; an `awaitedOnly` one only
// while the chapter stands at the pair's step; `once` volumes switch their collider off after sending.
struct VolumeRow {
    int chapter;
    int index;
    int group;
    int stone;
    bool awaitedOnly = false;
    bool once = false;
};

// For example, {1, 1, 11, 0, true, true} makes volume 1 of chapter one send (11, 0), only while
// that pair is awaited, and then switch its collider off; {3, 2, 6, 1} sends (6, 1) on each entry.
constexpr VolumeRow kVolumes[] = {
    {3, 1, 0, 0},       {3, 2, 6, 1}, {2, 1, 4, 0}, {2, 2, 5, 0}, {2, 3, 5, 2}, {1, 1, 11, 0, true, true},
    {1, 3, 9, 0, true},
};
}  // namespace

void SpecialBoxTriggers::Start() {
    boxCollider = GetComponent<engine::BoxCollider>();
}

void SpecialBoxTriggers::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != kPlayerName) return;
    const std::optional<int> chapter = RunningChapter::Number();
    if (!chapter) return;
    if (*chapter == kDogVolumeChapter && index == kDogVolumeIndex) {
        ToggleDog();
        return;
    }
    for (const VolumeRow& row : kVolumes) {
        if (row.chapter != *chapter || row.index != index) continue;
        ChapterSteps* manager = RunningChapter::Manager(row.chapter);
        // Returning before the collider is switched off keeps a `once` volume armed: entered too
        // early, it can still fire when its step comes.
        if (!manager || (row.awaitedOnly && !manager->AwaitsMilestone(row.group, row.stone))) return;
        manager->ValidateMilestone(row.group, row.stone);
        if (row.once)
            if (auto* box = boxCollider.get()) box->SetEnabled(false);
        return;
    }
}

void SpecialBoxTriggers::ToggleDog() {
    DogControler* dog = ChapterOneDog();
    if (!dog) return;
    // This sets the state alone: while dogIsAlive is false the dog's Update ignores it. The flag
    // flips only after a dog was found, so an entry without one does not use up a turn.
    dog->currentDogState = nextDogStatePatrol ? DogState::patroling : DogState::chasingPlayer;
    nextDogStatePatrol = !nextDogStatePatrol;
}

DogControler* SpecialBoxTriggers::ChapterOneDog() {
    const SceneOneManager* chapter = SceneOneManager::instance.get();
    return chapter ? chapter->dogController.get() : nullptr;
}

}  // namespace game

#pragma once
// The game's own scenes played through the console's driver, for the tests of what a careless player does
// with the things the chapters hold: each carried thing where its scene keeps it, put into the hand as a use
// of it does, the player stood on the floors a player walks on (the ground floor, the upper floor, the
// stairs, the lawn), and the driver's lines (`press Drop`, `turn`, `walk`, `look`, `goto`) to drop it and
// reach it again.
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/ScriptDriver.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "tests/support/EngineFixture.h"

namespace game {
class InteractionManager;
class PlayerController;
}  // namespace game

namespace testing_support {

// A carried thing as the game holds it: its hand name ("" for a baby), the scene with it and its object.
struct CarriedThingIn {
    std::string_view handName;
    int buildIndex;
    const char* object;
    std::string_view pickPrompt;  // what the prompt offers for it with an empty hand
};
// The thirteen hand names, then a baby.
extern const std::array<CarriedThingIn, 14> kCarriedThings;
// The row of a hand name ("" for the baby).
const CarriedThingIn& CarriedThingNamed(std::string_view handName);
// A name for a test case of the thing: its hand name, or "baby".
std::string CaseNameOf(const CarriedThingIn& thing);

// A place a player stands on one of the floors a player walks on, the way it faces there, and the way a
// player who sees what it dropped land on the floor below walks there (down the stairs and round them).
struct Standing {
    const char* floor;
    engine::Vector3 feet;
    float yaw;
    std::vector<engine::Vector3> wayDown = {};
};
// On the ground floor (the living room), the upper floor (the upstairs hall), the stairs (half way up,
// facing up them) and the lawn (the west garden, facing the hedge some metres off).
extern const std::array<Standing, 4> kFloors;

// A case of the tables of every carried thing dropped on every floor: the indices into kCarriedThings and
// kFloors, and its name ("screwDriver_2").
using ThingOnFloor = std::tuple<int, int>;
std::string ThingOnFloorName(const testing::TestParamInfo<ThingOnFloor>& info);

class ScenePlay : public EngineTest {
protected:
    ScenePlay();
    ~ScenePlay() override;

    // Loads the scene and plays its opening until the touch rig shows; the guard dog sleeps (it would catch
    // a player who stands about in the garden).
    void Start(int buildIndex);
    // One console line; a line that fails fails the test.
    void Play(const std::string& line);
    // An object of the scene by name or path; nullptr, and the test fails, without one.
    engine::GameObject* Find(const char* name);
    game::PlayerController& player() const;
    game::InteractionManager& interaction() const;

    // Starts the thing's scene with it in the hand (TakeIntoHand); nullptr, and the test fails, when that
    // cannot be.
    engine::GameObject* StartHolding(const CarriedThingIn& thing);
    // Puts `thing` into the hand as a use of it does, wherever it waits in the scene (it is shown first,
    // out of a hidden room or drawer if need be), and lets it glide into the hand.
    void TakeIntoHand(engine::GameObject& thing);
    // The player with its feet at `feet`, turned to `yaw`, looking `pitchDown` degrees down (up when
    // negative): a teleport, as a cut scene moves the player; then one frame.
    void StandAt(const engine::Vector3& feet, float yaw, float pitchDown = 0);
    void StandAt(const Standing& at, float pitchDown = 0) { StandAt(at.feet, at.yaw, pitchDown); }
    // Turns, walks and looks through the rig's axes (the console's `turn`, `walk` and `look`) until the
    // prompt offers `thing`'s pick, as a player who sees it does; false when no way to it is found.
    bool ReachWithTheRig(engine::GameObject& thing, std::string_view pickPrompt);
    // Turns to `point` and walks there through the rig's axes.
    void WalkTo(const engine::Vector3& point);
    // The prompt's text, and whether its use control shows.
    std::string Prompt() const;
    bool UseShown() const;
    // What a player sees of a thing: the box round its solid colliders.
    static engine::Bounds SeenBounds(const engine::GameObject& thing);

    std::ostringstream out;

private:
    std::unique_ptr<app::ScriptDriver> driver_;
};

}  // namespace testing_support

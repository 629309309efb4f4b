/*
 * Plays the game's scenes from tests by feeding lines to a script driver. Start loads a scene and
 * waits for its controls, StartHolding goes on to put a listed thing into the hand, and StandAt,
 * WalkTo and ReachWithTheRig place or move the player. Time passes through the lines given to
 * Play. The player and the interaction manager are looked up through their instances on each call,
 * so a scene holding them must be loaded first.
 */
#include "tests/support/ScenePlayFixture.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/creatures/MonsterManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/services/Settings.h"
#include "game/shared/HandNames.h"
#include "game/shared/Interactable.h"
#include "scenes/GameScenes.h"
#include "scenes/GreyBoxHouse.h"

namespace testing_support {
namespace {

using engine::Vector3;
namespace names = game::HandNames;

constexpr int kTutorial = scenes::kTutorialScene.buildIndex;
constexpr int kChapterOne = scenes::kChapterOneScene.buildIndex;
constexpr int kChapterTwo = scenes::kChapterTwoScene.buildIndex;
constexpr int kChapterThree = scenes::kChapterThreeScene.buildIndex;
constexpr float kUp = scenes::GreyBoxHouse::kUpperFloorY;

// How far down a player looks at a thing to reach it: short of the 70 degrees the look range allows.
constexpr float kReachPitch = 67;
// Further below the eye than this, a thing is on a floor below the player's.
constexpr float kReachBelow = 1.6f;
// Nearer than this the capsule would stand on the thing.
constexpr float kNearest = 0.4f;
// Tries ReachWithTheRig makes before it gives up, each from where the last one ended.
constexpr int kReachAttempts = 6;

// Fixed notation with three decimals: 0.00004 becomes 0.000, never an exponent.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The signed turn from `from` to `to`, degrees, the short way.
float TurnBetween(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// The console's line that turns a body at `yaw` to face along `flat` (its height is not looked at).
std::string TurnToFace(float yaw, const Vector3& flat) {
    // With x as the first argument, yaw 0 faces along +z and yaw 90 along +x.
    return "turn " + Number(TurnBetween(yaw, glm::degrees(std::atan2(flat.x, flat.z))));
}

}  // namespace

// ThingOnFloorName uses the first part of its parameter as an index into this table. The baby must
// stay last, because CarriedThingNamed falls back on the last row.
const std::array<CarriedThingIn, 14> kCarriedThings = {{
    {names::colaDrink, kChapterOne, "ColaDrink", "Pick the Drink"},
    {names::baseballBat, kChapterThree, "BaseballBat", "Pick Baseball Bat"},
    {names::magicWand, kChapterThree, "MagicWand", "Pick Magic Wand"},
    {names::meatSteack, kChapterTwo, "Steak", "Pick the Steak"},
    {names::medecineBox, kChapterTwo, "MedicineBox", "Pick the Medecine"},
    {names::halloweenCake, kChapterOne, "HalloweenCake", "Pick the Cake"},
    {names::screwDriver, kChapterOne, "ScrewDriver", "Pick the Screwdriver"},
    {names::bearToy, kChapterOne, "BearToy", "Pick up The Bear"},
    {names::littleMonster, kChapterOne, "House/Surprise Box/FirstTigerMonster/TigerModel",
     "Pickup TigerMonster"},
    {names::milkBottle, kTutorial, "MilkBottle", "Pick the Milk Bottle"},
    {names::babyDiaper, kChapterOne, "Diaper", "Pick the Diaper"},
    {names::secretCard, kChapterThree, "SecretKeyCard", "Pick the Card"},
    {names::fireExtinguisher, kChapterThree, "FireExtinguisher", "Pick the Extinguisher"},
    {names::none, kTutorial, "ClownBabyGirl", "Pickup the Baby"},
}};

const CarriedThingIn& CarriedThingNamed(std::string_view handName) {
    for (const CarriedThingIn& thing : kCarriedThings)
        if (thing.handName == handName) return thing;
    return kCarriedThings.back();
}

std::string CaseNameOf(const CarriedThingIn& thing) {
    return thing.handName.empty() ? std::string("baby") : std::string(thing.handName);
}

std::string ThingOnFloorName(const testing::TestParamInfo<ThingOnFloor>& info) {
    // gtest wants case names unique and made of letters, digits and underscores, so two rows may
    // not share a hand name.
    return CaseNameOf(kCarriedThings[static_cast<std::size_t>(std::get<0>(info.param))]) + "_" +
           std::to_string(std::get<1>(info.param));
}

// The stairs entry stands five twelfths of the way to the upper floor: were that 3 high, the feet
// would be at 1.25.
const std::array<Standing, 4> kFloors = {{
    {"the ground floor", {-1.5f, 0, 2.0f}, 180},
    {"the upper floor", {-1.0f, kUp, 1.4f}, 180},
    {"the stairs", {-5.5f, 5 * kUp / 12, -2.6f}, -90, {Vector3(-3.85f, 0, -2.5f), Vector3(-3.85f, 0, -1.5f)}},
    {"the lawn", {-11.0f, 0, 1.0f}, -90},
}};

ScenePlay::ScenePlay() {
    engine::PlayerPrefs::Reopen();
    EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
    app::RegisterScenes(engine());
    driver_ = std::make_unique<app::ScriptDriver>(engine(), out, app::MakeConsoleHooks());
}

ScenePlay::~ScenePlay() {
    // The driver goes first, while the prefs store is still open.
    driver_.reset();
    engine::PlayerPrefs::Close();
    engine::Physics::ResetSettings();
}

void ScenePlay::Start(int buildIndex) {
    auto loaded = engine().LoadSceneNow(buildIndex);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    engine::GameObject* rig = Find("TouchControlsRig");
    ASSERT_NE(rig, nullptr);
    Play("wait 0.1");  // the chapter's first frame hides the controls for its opening
    // At most 60 waits of 0.5 s, so an opening has 30 s to finish. Without the short wait before
    // it, the loop could find the controls not yet hidden and end at once.
    for (int i = 0; i < 60 && !rig->activeInHierarchy(); ++i) Play("wait 0.5");
    ASSERT_TRUE(rig->activeInHierarchy()) << "the opening hands over the controls";
    // Looked up directly and not through Find, because a scene without the dog is no failure.
    if (engine::GameObject* dog = engine().FindObject("GuardDog")) dog->SetActive(false);
}

// A failed line is fatal, but ASSERT returns only from this function: the caller runs on unless it
// checks HasFatalFailure itself.
void ScenePlay::Play(const std::string& line) {
    auto played = driver_->RunLine(line, 1);
    ASSERT_TRUE(played.ok()) << line << ": " << played.error() << "\n" << out.str();
}

// EXPECT is used because ASSERT cannot stand in a function that returns a value; the caller still
// has to check for null.
engine::GameObject* ScenePlay::Find(const char* name) {
    engine::GameObject* found = engine().FindObject(name);
    EXPECT_NE(found, nullptr) << "the scene has " << name;
    return found;
}

game::PlayerController& ScenePlay::player() const {
    return *game::PlayerController::instance;
}

game::InteractionManager& ScenePlay::interaction() const {
    return *game::InteractionManager::instance;
}

// A null result means a failure has already been reported. HasFatalFailure covers the whole test
// so far, so an earlier fatal failure gives null too.
engine::GameObject* ScenePlay::StartHolding(const CarriedThingIn& thing) {
    Start(thing.buildIndex);
    if (testing::Test::HasFatalFailure()) return nullptr;
    engine::GameObject* found = Find(thing.object);
    if (!found) return nullptr;
    TakeIntoHand(*found);
    return testing::Test::HasFatalFailure() ? nullptr : found;
}

void ScenePlay::TakeIntoHand(engine::GameObject& thing) {
    // A monster is carried by its holder; out of a hidden room or group the carried node comes to the root.
    engine::Transform* carried = &thing.transform();
    if (thing.GetComponent<game::MonsterManaging>() && carried->parent()) carried = carried->parent();
    // One inactive ancestor is enough to keep the thing from being active, so the search stops at
    // the first and moves the carried node to the root.
    for (engine::Transform* t = carried->parent(); t; t = t->parent()) {
        if (t->gameObject().activeSelf()) continue;
        carried->SetParent(nullptr, true);
        break;
    }
    // The carried node may be the monster's holder and not the monster, so both are switched on.
    carried->gameObject().SetActive(true);
    thing.SetActive(true);
    Play("wait 0.02");  // a thing shown now starts in the next frame
    std::vector<game::Interactable*> things;
    thing.GetComponents(things);
    game::InteractionManager& by = interaction();
    // The interactables are asked in turn until one does not pass, so the ones after it never see
    // this use.
    for (game::Interactable* each : things)
        if (each->Use(by, thing) != game::Interactable::Used::passes) break;
    Play("wait 0.4");
    ASSERT_EQ(by.hand().lastHandledItem().get(), &thing) << thing.name << " is in the hand";
}

void ScenePlay::StandAt(const Vector3& feet, float yaw, float pitchDown) {
    game::PlayerController& p = player();
    engine::Transform& body = p.transform();
    const auto* capsule = p.GetComponent<engine::CharacterController>();
    // The distance from the body's origin down to the capsule's foot: a height of 1.8 centred at 0
    // gives 0.9, and the body is placed that far above `feet`.
    const float footOffset = capsule ? capsule->height * 0.5f - capsule->center.y : 0;
    body.SetPosition(feet + Vector3(0, footOffset, 0));
    body.SetEulerAngles({0, yaw, 0});
    p.cameraTransform->SetLocalEulerAngles({pitchDown, 0, 0});
    // The camera's angle grows downward and the accumulator upward, hence the opposite signs. They
    // are set together because ReachWithTheRig works out its look from the accumulator.
    p.pitchAccumulator = -pitchDown;
    Play("wait 0.02");
}

// Turns, walks and looks as a player would, measuring the thing afresh on each try. Running out of
// tries returns false without recording a failure, so the caller must test the result.
bool ScenePlay::ReachWithTheRig(engine::GameObject& thing, std::string_view pickPrompt) {
    game::PlayerController& p = player();
    engine::Transform& body = p.transform();
    engine::Transform& eye = *p.cameraTransform;
    for (int attempt = 0; attempt < kReachAttempts; ++attempt) {
        const engine::Bounds seen = SeenBounds(thing);
        Play(TurnToFace(body.eulerAngles().y, seen.center - eye.position()));
        // Near enough to see it a little short of looking right down; one lying further below (off the side
        // of the stairs) is walked right up to, down to its floor. A walk the body cannot make ends against
        // what stops it, and the next try starts from there.
        const float below = eye.position().y - seen.center.y;
        // With the eye 1.2 above the thing this gives 1.2 / tan 67°, about 0.51. At 0.5 above it
        // the quotient is 0.21, and kNearest takes over.
        const float wanted =
            below < kReachBelow ? std::max(below / std::tan(glm::radians(kReachPitch)), kNearest) : kNearest;
        Vector3 flat = seen.center - eye.position();
        flat.y = 0;
        const float walk = glm::length(flat) - wanted;
        const float speed = std::max(p.baseMoveSpeed, 0.1f);
        // The distance becomes a walking time: 1 at speed 2 is "walk 0.500". A negative distance
        // means the body stands too close, and the trailing -1 walks it backward. The floor under
        // the speed keeps the division from zero.
        if (std::abs(walk) > 0.02f) Play("walk " + Number(std::abs(walk) / speed) + (walk < 0 ? " -1" : ""));
        // Measured again, since the walk has moved the eye.
        const Vector3 toward = seen.center - eye.position();
        const float pitchDown =
            glm::degrees(std::atan2(-toward.y, glm::length(Vector3(toward.x, 0, toward.z))));
        // The line takes a change of pitch, not a target: to look 40 down from an accumulator of
        // -10 it asks for -30.
        Play("look " + Number(-pitchDown - p.pitchAccumulator));
        Play("wait 0.02");
        // The button alone is not enough, as it may be showing for some other thing nearby.
        if (UseShown() && Prompt() == pickPrompt) return true;
    }
    return false;
}

// One turn and one straight walk, with the height ignored. Arrival is not checked, so a body
// stopped on the way stays where it stopped.
void ScenePlay::WalkTo(const Vector3& point) {
    game::PlayerController& p = player();
    engine::Transform& body = p.transform();
    Vector3 flat = point - body.position();
    flat.y = 0;
    Play(TurnToFace(body.eulerAngles().y, flat));
    Play("walk " + Number(glm::length(flat) / std::max(p.baseMoveSpeed, 0.1f)));
}

std::string ScenePlay::Prompt() const {
    const engine::Text* text = interaction().interactionDesc.get();
    return text ? text->text() : std::string();
}

bool ScenePlay::UseShown() const {
    const engine::GameObject* use = interaction().interactButton.get();
    // A button that is itself active but sits under a hidden parent counts as not shown.
    return use && use->activeInHierarchy();
}

engine::Bounds ScenePlay::SeenBounds(const engine::GameObject& thing) {
    bool found = false;
    Vector3 lo(0), hi(0);
    for (const engine::Collider* c : thing.GetComponentsInChildren<engine::Collider>()) {
        if (c->isTrigger) continue;
        // The first solid collider sets both corners; starting from the zero vectors would stretch
        // the box to the world's origin. `found` therefore changes only after both lines.
        lo = found ? glm::min(lo, c->bounds().min()) : c->bounds().min();
        hi = found ? glm::max(hi, c->bounds().max()) : c->bounds().max();
        found = true;
    }
    // Without a solid collider the result is a box of no size at the thing's own position, which
    // still gives ReachWithTheRig a centre to aim at.
    if (!found) return {thing.transform().position(), Vector3(0)};
    return engine::Bounds::FromMinMax(lo, hi);
}

}  // namespace testing_support

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/chapters/HintsManager.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "scenes/GameScenes.h"
#include "scenes/GreyBoxHouse.h"
#include "scenes/SceneLayers.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using scenes::GreyBoxHouse;

// Where a thing is: the middle of its colliders, else the middle of what is drawn of it (a group of figures).
Vector3 PlaceOf(GameObject& thing) {
    const auto colliders = thing.GetComponentsInChildren<engine::Collider>(true);
    if (!colliders.empty()) {
        Vector3 lo = colliders.front()->bounds().min(), hi = colliders.front()->bounds().max();
        for (const auto* c : colliders) {
            lo = glm::min(lo, c->bounds().min());
            hi = glm::max(hi, c->bounds().max());
        }
        return (lo + hi) * 0.5f;
    }
    const auto drawn = thing.GetComponentsInChildren<engine::MeshRenderer>(true);
    if (drawn.empty()) return thing.transform().position();
    Vector3 sum{0, 0, 0};
    for (const auto* d : drawn) sum += d->transform().position();
    return sum / static_cast<float>(drawn.size());
}

// What a hint's words promise of the thing the chapter needs next.
enum class Promise {
    inRoom,           // it is in `room`
    inFirstDrawerOf,  // it lies in the top drawer of the chest `other`, in `room`
    onTopOf,          // it rests on the chest `other`, in `room`
    near,             // it is within `metres` of `other`
    onTheWayFromTo,   // it stands on the straight way from `other` to `also`
};

struct HintPlace {
    const char* chapter;
    const char* chapterName;  // as the hints manager's object names it
    int buildIndex;
    int group;
    int stone;
    const char* says;   // the words of the hint that name the place
    const char* thing;  // what the chapter's next milestone needs there
    Promise promise;
    const char* room = nullptr;
    const char* other = nullptr;
    float metres = 0;
    const char* also = nullptr;
};

const HintPlace kHintPlaces[] = {
    {"one", "One", 3, 5, 2, "first drawer (changing room)", "Diaper", Promise::inFirstDrawerOf,
     "changing room", "ChangingRoomDrawers"},
    {"one", "One", 3, 7, 0, "near house windows", "ScrewDriver", Promise::near, nullptr, "FrontWindow (1)",
     0.6f},
    {"one", "One", 3, 7, 0, "near house windows", "ScrewDriver (1)", Promise::near, nullptr, "FrontWindow",
     0.6f},
    {"one", "One", 3, 8, 0, "next to the house door", "SmartHomePanel", Promise::near, nullptr,
     "HomeEntryDoor", 1.5f},
    {"one", "One", 3, 9, 0, "drawers (bedroom)", "BearToy", Promise::onTopOf, "bedroom", "BedroomDrawers"},
    {"one", "One", 3, 10, 0, "neighbors in the garden", "NeighborsGuestsFour", Promise::inRoom, "garden"},
    // The guests stand where the next milestone's volume is, so that whoever goes to them walks into it.
    {"one", "One", 3, 10, 0, "neighbors", "NeighborsGuestsFour", Promise::near, nullptr, "BoxTrigger_1",
     1.5f},
    {"one", "One", 3, 11, 0, "Get inside the house", "DogStateBox", Promise::onTheWayFromTo, nullptr,
     "BoxTrigger_1", 0, "HomeEntryDoor"},
    {"two", "Two", 4, 1, 1, "first drawer in the bedroom", "MedicineBox", Promise::inFirstDrawerOf, "bedroom",
     "BedroomDrawers"},
    {"two", "Two", 4, 2, 0, "weapon in the gaming room", "BaseballBat", Promise::inRoom, "gaming room"},
    {"two", "Two", 4, 5, 1, "in the garden", "BoxTrigger_3", Promise::inRoom, "garden"},
    {"three", "Three", 5, 6, 0, "Computer is in the gaming room", "GamingComputer", Promise::inRoom,
     "gaming room"},
    {"three", "Three", 5, 6, 0, "Computer", "BoxTrigger_2", Promise::near, nullptr, "GamingComputer", 1.0f},
};

class TextPlaces : public SceneTest {
protected:
    void Load(int buildIndex) {
        if (engine().activeScene().buildIndex() == buildIndex) return;
        auto loaded = engine().LoadSceneNow(buildIndex);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        Step(60);  // what lies loose comes to rest
    }
    // The text the chapter's own hints manager shows after the pair, hints made free for the check.
    std::string HintText(const char* chapter, int group, int stone) {
        GameObject* object = Find(std::string("HintsManagerSC") + chapter);
        auto* manager = object ? object->GetComponent<game::HintsManager>() : nullptr;
        if (!manager) return "(no hints manager)";
        game::HintsManager& hints = *manager;
        hints.activateHintsDirectly = true;
        hints.CheckIfHintAvailable(group, stone);
        return hints.hintContentSpot->text();
    }
    // The text an objective line shows now.
    std::string TextOf(const char* line) {
        GameObject* object = Find(line);
        return object ? object->GetComponent<engine::Text>()->text() : "(no line " + std::string(line) + ")";
    }
    // The chest's drawers from the top down.
    static std::vector<game::DrawerManaging*> DrawersOf(GameObject& chest) {
        auto drawers = chest.GetComponentsInChildren<game::DrawerManaging>(true);
        std::ranges::sort(drawers, [](auto* a, auto* b) {
            return a->transform().position().y > b->transform().position().y;
        });
        return drawers;
    }
};

// Every hint that names a room or a place holds: what the chapter needs next is there.
TEST_F(TextPlaces, EveryHintThatNamesAPlaceFindsTheThingThere) {
    for (const HintPlace& h : kHintPlaces) {
        SCOPED_TRACE(std::string("chapter ") + h.chapter + ", (" + std::to_string(h.group) + ", " +
                     std::to_string(h.stone) + "): " + h.thing);
        Load(h.buildIndex);
        EXPECT_NE(HintText(h.chapterName, h.group, h.stone).find(h.says), std::string::npos)
            << "the hint says " << h.says;
        GameObject* thing = Find(h.thing);
        ASSERT_NE(thing, nullptr);
        const Vector3 at = PlaceOf(*thing);
        if (h.room) {
            const char* room = GreyBoxHouse::RoomAt(at);
            EXPECT_STREQ(room ? room : "nowhere", h.room) << "at " << at.x << ", " << at.y << ", " << at.z;
        }
        GameObject* other = h.other ? Find(h.other) : nullptr;
        if (h.other) {
            ASSERT_NE(other, nullptr) << h.other;
        }
        switch (h.promise) {
            case Promise::inRoom:
                break;
            case Promise::inFirstDrawerOf: {
                const auto drawers = DrawersOf(*other);
                ASSERT_GE(drawers.size(), 2u) << h.other << " is a chest of drawers";
                EXPECT_TRUE(thing->transform().IsChildOf(*drawers.front()->moveTargetTR))
                    << "in the top drawer, coming out with it";
                break;
            }
            case Promise::onTopOf: {
                const engine::Collider* body = other->GetComponent<engine::Collider>();
                ASSERT_NE(body, nullptr);
                const Vector3 lo = body->bounds().min(), hi = body->bounds().max();
                const float bottom = thing->GetComponent<engine::Collider>()->bounds().min().y;
                EXPECT_NEAR(bottom, hi.y, 0.03) << "resting on the top";
                EXPECT_TRUE(at.x > lo.x && at.x < hi.x && at.z > lo.z && at.z < hi.z) << "over the top";
                break;
            }
            case Promise::near:
                EXPECT_LT(glm::distance(at, PlaceOf(*other)), h.metres);
                break;
            case Promise::onTheWayFromTo: {
                GameObject* to = Find(h.also);
                ASSERT_NE(to, nullptr);
                const auto* box = thing->GetComponent<engine::Collider>();
                const Vector3 from = PlaceOf(*other), end = PlaceOf(*to);
                bool crossed = false;
                for (int i = 0; i <= 100 && !crossed; ++i) {
                    const Vector3 p = glm::mix(from, end, static_cast<float>(i) / 100.0f);
                    crossed = glm::all(glm::greaterThanEqual(p, box->bounds().min())) &&
                              glm::all(glm::lessThanEqual(p, box->bounds().max()));
                }
                EXPECT_TRUE(crossed) << "the way from " << h.other << " to " << h.also << " crosses it";
                break;
            }
        }
    }
}

// What lies in a shut drawer cannot be taken through the chest: the look-at ray, which sees only the
// interactable layer, meets the chest first; once the drawer is open it meets the thing.
TEST_F(TextPlaces, WhatLiesInAShutDrawerIsSeenOnlyOnceTheDrawerIsOpen) {
    const struct {
        int buildIndex;
        const char* thing;
        const char* chest;
    } kCases[] = {{3, "Diaper", "ChangingRoomDrawers"}, {4, "MedicineBox", "BedroomDrawers"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.thing);
        Load(c.buildIndex);
        GameObject& thing = *Find(c.thing);
        game::DrawerManaging& drawer = *DrawersOf(*Find(c.chest)).front();
        // An eye where a player stands before the chest, looking at the thing's shut place.
        const Vector3 shut = thing.transform().position();
        const Vector3 front = glm::normalize(drawer.transform().TransformDirection({0, 0, 1}));
        const Vector3 eye = shut + front * 0.8f + Vector3(0, 0.8f, 0);
        const auto seen = [&] {
            engine::Physics::SyncTransforms();
            engine::RaycastHit hit;
            const Vector3 at = thing.transform().position();
            const bool found = engine::Physics::Raycast(
                eye, at - eye, 1.5f, engine::LayerMask::Of({scenes::SceneLayers::interactable}), hit);
            return found && hit.gameObject() == &thing;
        };
        EXPECT_FALSE(seen()) << "through the shut drawer";
        drawer.OpenTheDrawer();
        Step(40);
        EXPECT_TRUE(seen()) << "in the open drawer";
    }
}

// A line whose milestone a door sends names the door that sends it: only the entry door reports progress, so
// "a door" would send the player to doors that count for nothing.
TEST_F(TextPlaces, ADoorLineNamesTheDoorThatCounts) {
    const struct {
        int buildIndex;
        const char* line;
    } kDoorLines[] = {
        {3, "Objective_1"},   {3, "Objective_2_0"}, {3, "Objective_3"},   {3, "Objective_6"},
        {4, "Objective_6_3"}, {5, "Objective_6_0"}, {5, "Objective_6_2"},
    };
    for (const auto& l : kDoorLines) {
        SCOPED_TRACE(std::string(l.line) + " of scene " + std::to_string(l.buildIndex));
        Load(l.buildIndex);
        std::vector<std::string> reporting, silent;
        for (auto* door : Find("Doors")->GetComponentsInChildren<game::DoorManaging>(true))
            (door->CheckProgress ? reporting : silent).push_back(door->gameObject().name);
        ASSERT_EQ(reporting, std::vector<std::string>{"HomeEntryDoor"});
        const std::string text = TextOf(l.line);
        EXPECT_EQ(text.find("a door"), std::string::npos)
            << text << ": any door, though " << silent.size() << " of them count for nothing";
        EXPECT_TRUE(text.find("entry door") != std::string::npos ||
                    text.find("the door") != std::string::npos)
            << text;
    }
}

// A line whose milestone a trigger volume sends names the place the volume stands in.
TEST_F(TextPlaces, APlaceLineNamesWhereItsVolumeStands) {
    const struct {
        int buildIndex;
        const char* line;
        const char* says;
        const char* volume;
        const char* room;
        const char* by;  // what the volume stands by
        float metres;
    } kPlaceLines[] = {
        {3, "Objective_9_0", "upstairs hall", "BoxTrigger_3", "upstairs hall", nullptr, 0},
        {3, "Objective_11", "front of the house", "BoxTrigger_1", "garden", "HomeEntryDoor", 4},
        {4, "Objective_4", "front of the house", "BoxTrigger_1", "garden", "HomeEntryDoor", 4},
        {4, "Objective_5_0", "back garden", "BoxTrigger_2", "garden", "BackDoor", 5},
        {4, "Objective_5_2", "dog's kennel", "BoxTrigger_3", "garden", "DogKennel", 2.5f},
        {5, "Objective_0_0", "front of the house", "BoxTrigger_1", "garden", "HomeEntryDoor", 4},
        {5, "Objective_6_1", "computer in the gaming room", "BoxTrigger_2", "gaming room", "GamingComputer",
         1},
    };
    for (const auto& l : kPlaceLines) {
        SCOPED_TRACE(std::string(l.line) + " of scene " + std::to_string(l.buildIndex));
        Load(l.buildIndex);
        const std::string text = TextOf(l.line);
        EXPECT_NE(text.find(l.says), std::string::npos) << text;
        const Vector3 at = PlaceOf(*Find(l.volume));
        const char* room = scenes::GreyBoxHouse::RoomAt(at);
        EXPECT_STREQ(room ? room : "nowhere", l.room);
        if (l.by) {
            EXPECT_LT(glm::distance(at, PlaceOf(*Find(l.by))), l.metres) << l.by;
        }
    }
}

}  // namespace
}  // namespace scenes_tests

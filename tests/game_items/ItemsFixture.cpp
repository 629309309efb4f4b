/*
 * Sets up the scene the carried-item tests start in and does the spawning and picking for them.
 * The constructor lays the floor, builds the player rig and then adds the chapter doubles, which
 * get the address of `reports`, so a test can read there what a pick told a chapter. Spawn has to
 * come before Pick, because its one frame lets the item start. Pick records the item in the hand
 * before it calls the item's own pick.
 */
#include "tests/game_items/ItemsFixture.h"

#include "engine/audio/AudioCatalogue.h"
#include "tests/support/PlayerRigFixture.h"
#include "tests/support/RecordingManagers.h"

using namespace engine;
using testing_support::Inactive;

namespace game_items_tests {

ItemsTest::ItemsTest() {
    AudioCatalogue::Register("PickingItem", 0.4f);
    GameObject& floor = GameObject::Create("Floor");
    // A centre at -0.5 and a height of 1 put the top of the floor at y = 0, where the 0.2 boxes of
    // Body, centred at 0.1, just rest.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vector3{40, 1, 40});

    // The camera stands away from the origin and turned, so a pose kept in local space instead of world
    // space shows.
    const testing_support::PlayerRigFixture built =
        testing_support::BuildIdlePlayerRig({.position = {5, 0.5f, 3}, .yaw = 90});
    player = built.rig.controller.get();
    hand = built.rig.interaction.get();
    camera = &built.rig.camera->gameObject();
    dropButton = built.canvas.dropItemButton.get();

    managers = &Inactive("Managers");
    testing_support::AddRecordingManagers(*managers, &reports);
}

GameObject& ItemsTest::Body(const std::string& name, float x, float z) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition({x, 0.1f, z});
    o.AddComponent<BoxCollider>(Vector3{0.2f, 0.2f, 0.2f});
    o.AddComponent<Rigidbody>();
    return o;
}

ItemsTest::Spawned ItemsTest::Spawn(const ItemCase& row, float x, float z) {
    GameObject& o = Body(row.name, x, z);
    Component& item = row.add(o);
    Frames(1);
    // These are references into the object, so they must not be used once the test has destroyed
    // it.
    return {o, item, *o.GetComponent<Rigidbody>()};
}

Transform& ItemsTest::AnchorOf(const ItemCase& row) const {
    return row.anchor == Anchor::DiaperPos ? *hand->diaperPos : *hand->milkBottlePos;
}

std::optional<bool> ItemsTest::Pick(const ItemCase& row, Spawned& s, bool glideToo) {
    TakeIntoHand(s.object, std::string(row.handName));
    std::optional<bool> taken = row.pick(s.item, &AnchorOf(row));
    // Counted in whole frames: a glide of 0.5 s would be int(32.5) = 32 steps.
    if (glideToo) Seconds(row.glide);
    return taken;
}

void ItemsTest::TakeIntoHand(GameObject& item, const std::string& handName) {
    hand->hand().Take(item, handName);  // the drop control shows with it
}

void ItemsTest::RemoveChapterManagers() {
    Destroy(*managers);
    Frames(1);
}

}  // namespace game_items_tests

#include "tests/game_items/ItemsFixture.h"

#include "engine/audio/AudioCatalogue.h"
#include "engine/ui/Text.h"

using namespace engine;
using testing_support::Inactive;

namespace game_items_tests {


ItemsTest::ItemsTest() {
    AudioCatalogue::Register("PickingItem", 0.4f);
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>(Vector3{40, 1, 40});

    player = &Inactive("Player").AddComponent<game::PlayerController>();
    game::PlayerController::instance = player;

    // The camera stands away from the origin and turned, so a pose kept in local space instead of world
    // space shows.
    camera = &GameObject::Create("Camera");
    camera->transform().SetPosition({5, 1.2f, 3});
    camera->transform().SetEulerAngles({0, 90, 0});
    GameObject& ui = Inactive("UI");
    hand = &Inactive("Interaction").AddComponent<game::InteractionManager>();
    hand->milkBottlePos = &GameObject::Create("MilkBottlePos", &camera->transform()).transform();
    hand->diaperPos = &GameObject::Create("DiaperPos", &camera->transform()).transform();
    hand->diaperPos->SetLocalPosition({0.1f, -0.1f, 0.3f});
    dropButton = &GameObject::Create("DropButton", &ui.transform());
    hand->dropItemButton = dropButton;
    hand->interactButton = &GameObject::Create("InteractButton", &ui.transform());
    hand->handImageObj = &GameObject::Create("HandImage", &ui.transform());
    hand->cursorTargetSprite = &GameObject::Create("Cursor", &ui.transform());
    hand->interactionDesc = &GameObject::Create("Prompt", &ui.transform()).AddComponent<Text>();
    game::InteractionManager::instance = hand;

    managers = &Inactive("Managers");
    using namespace game;
    TutoSceneManager::instance = &managers->AddComponent<RecordingManager<TutoSceneManager, 0>>(&reports);
    SceneOneManager::instance = &managers->AddComponent<RecordingManager<SceneOneManager, 1>>(&reports);
    SceneTwoManager::instance = &managers->AddComponent<RecordingManager<SceneTwoManager, 2>>(&reports);
    SceneThreeManager::instance = &managers->AddComponent<RecordingManager<SceneThreeManager, 3>>(&reports);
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
    return {o, item, *o.GetComponent<Rigidbody>()};
}

Transform& ItemsTest::AnchorOf(const ItemCase& row) const {
    return row.anchor == Anchor::DiaperPos ? *hand->diaperPos : *hand->milkBottlePos;
}

std::optional<bool> ItemsTest::Pick(const ItemCase& row, Spawned& s, bool glideToo) {
    TakeIntoHand(s.object, std::string(row.handName));
    std::optional<bool> taken = row.pick(s.item, &AnchorOf(row));
    if (glideToo) Seconds(row.glide);
    return taken;
}

void ItemsTest::TakeIntoHand(GameObject& item, const std::string& handName) {
    hand->lastHandledItem = &item;
    hand->handlingAnItem = true;
    hand->lastHandledItemName = handName;
    dropButton->SetActive(true);
}

void ItemsTest::RemoveChapterManagers() {
    Destroy(*managers);
    Frames(1);
}

}  // namespace game_items_tests

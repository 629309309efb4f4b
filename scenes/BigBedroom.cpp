/*
 * Furnishes the house with the bear toy and the big bed, and returns the node that the babies are
 * put under. Everything hangs under the house's root; the bear is put together by hand here
 * because it needs a lighter body and a toasted material besides the usual parts.
 */
#include "scenes/BigBedroom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/house/BigBedManaging.h"
#include "game/items/BearToyManaging.h"
#include "scenes/CarriedThing.h"
#include "scenes/GreyBox.h"
#include "scenes/SceneLayers.h"

namespace scenes {
namespace {
constexpr engine::Vector3 kBigBedBase{3.0f, GreyBoxHouse::kUpperFloorY, 2.7f};
constexpr engine::Vector3 kBigBedSize{2.0f, 0.24f, 3.5f};
}  // namespace

engine::Ref<engine::Transform> BuildBearAndBigBed(const GreyBoxHouse& house) {
    engine::Transform& root = *house.root;
    constexpr engine::Vector3 kBearSize{0.2f, 0.24f, 0.15f};
    engine::GameObject& bear = GreyBox::Node(
        "BearToy", &root, house.fixtures.bedroomDrawersTop + engine::Vector3(0, kBearSize.y / 2, 0));
    bear.layer = SceneLayers::interactable;
    bear.AddComponent<engine::MeshRenderer>().SetMaterial("BearFur");
    bear.AddComponent<engine::BoxCollider>(kBearSize);
    // Follows the solid box with a trigger of at least 0.2 m a side: for this bear 0.2 x 0.24 x
    // 0.2, so only the depth grows, from 0.15.
    AddPickUpVolume(bear, kBearSize);
    bear.AddComponent<engine::Rigidbody>().mass = 0.2f;
    auto& toy = bear.AddComponent<game::BearToyManaging>();
    toy.afterPickUpLayer = SceneLayers::carried;
    toy.toastedMat = engine::Material("BearToasted");

    auto& bed = GreyBox::StandingBox("BigBed", &root, kBigBedBase, kBigBedSize, "BedSheets");
    bed.gameObject().layer = SceneLayers::interactable;
    bed.gameObject().AddComponent<game::BigBedManaging>();
    // Flush with the bed's end: the centre lies at 3.5 / 2 - 0.05 = 1.70, so the 0.1 m board spans
    // 1.65 to 1.75.
    auto& headboard = GreyBox::Box("Headboard", &bed.transform(), {0, 0.5f, kBigBedSize.z / 2 - 0.05f},
                                   {kBigBedSize.x, 1.0f, 0.1f}, "BedWood");
    headboard.gameObject().layer = SceneLayers::interactable;
    return GreyBox::Node("BabiesOnBedParent", &root, kBabiesOnBed).transform();
}

}  // namespace scenes

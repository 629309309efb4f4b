#include "game/items/BearToyManaging.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/chapters/RunningChapter.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/player/HandCarry.h"
#include "game/shared/HandGlide.h"

namespace game {

namespace {
constexpr float kGlideSeconds = 0.15f;
// Chapter three's step at which taking the bear springs the scary scene.
constexpr int kScareStep = 2;
}  // namespace

void BearToyManaging::OnEnable() {
    body = GetComponent<engine::Rigidbody>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void BearToyManaging::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (isPickedValue || body->isKinematic) return;
    HandGlide::Reparent(transform(), nullptr);
}

void BearToyManaging::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

bool BearToyManaging::PickUpTheBear(engine::Ref<engine::Transform> hand) {
    if (RunningChapter::Is(3)) {
        auto* chapter = SceneThreeManager::instance.get();
        if (chapter && chapter->levelStepCount == kScareStep) {
            chapter->TriggerSpecialScaryScene();
            return false;
        }
    }
    engine::Transform& anchor = *hand;  // a missing anchor fails before the bear has changed
    HandCarry::PickInto(gameObject(), *body, afterPickUpLayer, anchor, heldLocalPosition, heldLocalEuler,
                        kGlideSeconds);
    isPickedValue = true;
    return true;
}

void BearToyManaging::DropTheBearToy() {
    HandCarry::DropDetached(gameObject(), *body, interactLayer);
    isPickedValue = false;
}

void BearToyManaging::ChangeToToastedMat() {
    std::vector<engine::Material> materials = meshRenderer->materials();
    if (materials.empty()) {
        engine::Log::Error("BearToyManaging: " + gameObject().path() + " has no material to burn");
        return;
    }
    materials.front() = toastedMat;
    meshRenderer->SetMaterials(std::move(materials));
}

}  // namespace game

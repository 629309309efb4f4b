#include "game/creatures/MonsterManaging.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "game/player/HandCarry.h"
#include "game/shared/HandGlide.h"

namespace game {

void MonsterManaging::OnEnable() {
    animator = GetComponent<engine::Animator>();
    body = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
}

bool MonsterManaging::PickTheMonster(engine::Ref<engine::Transform> hand, bool placeAtOnce) {
    engine::Transform* holder = transform().parent();
    engine::Transform* anchor = hand.get();
    if (!holder || !anchor) {
        engine::Log::Warning(name() + ": this monster has no holder to carry it by any more");
        return false;
    }
    animator->SetEnabled(true);
    HandCarry::Hold(gameObject(), *body, afterPickUpLayer);
    isPicked = true;
    if (placeAtOnce)
        HandGlide::PlaceAtOnce(*holder, *anchor, pickedLocalPosition, pickedLocalEuler);
    else
        HandGlide::Into(*holder, *anchor, pickedLocalPosition, pickedLocalEuler, kGlideSeconds);
    HandCarry::PlayPickSound();
    return true;
}

void MonsterManaging::PlayerBothVFXs() {
    for (const auto& effect : deathVFXs) {
        engine::ParticleSystem* vfx = effect.get();
        if (!vfx) continue;
        vfx->gameObject().SetActive(true);
        vfx->Play();
    }
}

void MonsterManaging::DropTheMonster() {
    animator->SetEnabled(false);
    // The model leaves its holder, which stays empty under the hand anchor.
    HandGlide::Reparent(transform(), nullptr);
    isPicked = false;
    HandCarry::Release(gameObject(), *body, interactLayer);
    HandCarry::DeclareHandEmpty();
}

}  // namespace game

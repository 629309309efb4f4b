/*
 * Carries one monster between the scene and the player's hand, switches its look and ends it in a
 * burst. Use leads to PickTheMonster and DropWhenHeld to DropTheMonster; these two keep isPicked,
 * carriedByHolder_ and the layer in step, and ExplodeRoutine reads the two flags to choose the
 * node it destroys. Component references are tested before use, so a monster that lacks one skips
 * that step.
 */
#include "game/creatures/MonsterManaging.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/shared/HandCarry.h"
#include "game/shared/HandGlide.h"
#include "game/shared/HandNames.h"
#include "game/shared/Layers.h"

namespace game {

void MonsterManaging::OnEnable() {
    animator = GetComponent<engine::Animator>();
    body = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
}

void MonsterManaging::OnDestroy() {
    HandCarry::EmptyHandIfHolding(gameObject());
}

engine::Transform& MonsterManaging::CarriedNode() {
    engine::Transform* holder = transform().parent();
    return holder ? *holder : transform();
}

Interactable::Used MonsterManaging::Use(Interactor& by, engine::GameObject& /*target*/) {
    Hand& hand = by.hand();
    // The pick's result goes back through the callback: false when the hand has no monster anchor.
    // The false argument asks for the glide.
    return TakeUnlessFull(hand, gameObject(), HandNames::littleMonster, true,
                          [&] { return PickTheMonster(hand.anchors.monsterPos, false); });
}

bool MonsterManaging::DropWhenHeld(Hand& hand) {
    return DropIfHolding(hand, HandNames::littleMonster, [this] { DropTheMonster(); });
}

bool MonsterManaging::PickTheMonster(engine::Ref<engine::Transform> hand, bool placeAtOnce) {
    engine::Transform* anchor = hand.get();
    // Tested before anything changes, so a failed pick leaves layer, physics and isPicked as they
    // were.
    if (!anchor) {
        engine::Log::Warning(name() + ": no hand to carry this monster in");
        return false;
    }
    if (auto* a = animator.get()) a->SetEnabled(true);
    engine::Transform& carried = CarriedNode();
    // Remembered because the parent alone cannot tell later: a model carried without a holder has
    // the hand anchor itself as its parent, and that must not be destroyed as a holder.
    carriedByHolder_ = &carried != &transform();
    if (auto* b = body.get()) HandCarry::Hold(gameObject(), *b, afterPickUpLayer);
    Layers::SetInHierarchy(gameObject(), afterPickUpLayer);
    isPicked = true;
    if (placeAtOnce)
        HandGlide::PlaceAtOnce(carried, *anchor, pickedLocalPosition, pickedLocalEuler);
    else
        HandGlide::Into(carried, *anchor, pickedLocalPosition, pickedLocalEuler, kGlideSeconds);
    HandCarry::PlayPickSound();
    return true;
}

void MonsterManaging::DropTheMonster() {
    if (auto* a = animator.get()) a->SetEnabled(false);
    // Read before the reparenting, which cuts the link to the holder. A holder whose one child was
    // the model then counts 0 children and goes; one with another child stays.
    engine::Transform* holder = transform().parent();
    HandGlide::Reparent(transform(), nullptr);
    // The holder carried the model into the hand; left there empty, every pick would add one more.
    if (carriedByHolder_ && holder && holder->childCount() == 0) engine::Destroy(holder->gameObject());
    carriedByHolder_ = false;
    isPicked = false;
    // One that is exploding stays out of the look-at ray's reach.
    const int layer = isExploding_ ? afterPickUpLayer : interactLayer;
    if (auto* b = body.get()) HandCarry::Release(gameObject(), *b, layer);
    Layers::SetInHierarchy(gameObject(), layer);
    HandCarry::DeclareHandEmpty();
}

void MonsterManaging::PlayerBothVFXs() {
    for (const auto& effect : deathVFXs) {
        engine::ParticleSystem* vfx = effect.get();
        if (!vfx) continue;
        // RePlayBothVFXs leaves these objects inactive, so each is activated again before it
        // plays.
        vfx->gameObject().SetActive(true);
        vfx->Play();
    }
}

void MonsterManaging::RePlayBothVFXs() {
    for (const auto& effect : deathVFXs)
        if (engine::ParticleSystem* vfx = effect.get()) vfx->gameObject().SetActive(false);
    PlayerBothVFXs();
    // The sound belongs to the replay: ExplodeRoutine calls PlayerBothVFXs directly and stays
    // without it.
    if (auto* speaker = audioSource.get()) speaker->Play();
}

void MonsterManaging::SwitchHorrorMode(bool on) {
    if (auto* skin = meshRenderer.get()) skin->SetMaterial(on ? horrorMat : normalMat);
    isInHorrorMode = on;
    if (auto* eyes = redEyes.get()) eyes->SetActive(on);
}

void MonsterManaging::StartMovingSpecialMove(std::string move) {
    if (auto* a = animator.get()) a->SetBool(move, true);
}

void MonsterManaging::ExplodeTheMonster(float delay) {
    StartRoutine(ExplodeRoutine(delay));
}

// With a delay of 2, the meshes vanish and the bursts start at 2 s, and the destruction follows at
// 3.25 s. Until the first wait ends, the monster can be picked and dropped as usual.
engine::Routine MonsterManaging::ExplodeRoutine(float delay) {
    co_await engine::Seconds(delay);
    // Set before the burst wait, so that a drop during it keeps afterPickUpLayer instead of going
    // back to interactLayer.
    isExploding_ = true;
    if (auto* eyes = redEyes.get()) eyes->SetActive(false);
    for (const auto* skin : {&meshRenderer, &eyesMeshRenderer})
        if (auto* s = skin->get()) s->SetEnabled(false);
    Layers::SetInHierarchy(gameObject(), afterPickUpLayer);
    PlayerBothVFXs();
    co_await engine::Seconds(kBurstSeconds);
    // Carried by its holder, the monster takes the holder with it: nothing empty stays in the hand.
    engine::Transform* holder = transform().parent();
    // Worked out after the wait, since the monster may have been dropped meanwhile. The model is
    // still under its holder here, so a count of 1 means nothing else hangs there; with 2 children
    // the model alone is destroyed.
    const bool holderInHand = isPicked && carriedByHolder_ && holder && holder->childCount() == 1;
    engine::Destroy(holderInHand ? holder->gameObject() : gameObject());
}

}  // namespace game

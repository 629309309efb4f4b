#include "game/chapters/InvisibleShield.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/items/MagicOrbManaging.h"
#include "game/player/InteractionManager.h"
#include "game/shared/RunningChapter.h"

namespace game {

namespace {
constexpr float kPieceVolume = 100;
constexpr float kPieceHideAfterSound = 0.5f;
constexpr float kPieceDestroyDelay = 2;
constexpr float kShieldDestroyDelay = 3;
constexpr float kCutSceneDelay = 0.5f;
}  // namespace

// A broken shield whose collider sits on a part of it could still be struck: it breaks once. The shield
// that carries the milestone breaks only at its step, while chapter three waits for the end of the last cut
// scene (4, 0) that it starts; broken earlier or later it would stay in place, invisible, and the last cut
// scene could never start.
void InvisibleShield::DestroyTheShields() {
    if (isBroken) return;
    if (triggerAMileStone && !RunningChapter::Awaits(3, 4, 0)) return;
    isBroken = true;
    for (const auto& piece : otherShieldsToDestroy) {
        const float delay = engine::Random::Range(0.15f, 0.5f);
        if (auto* p = piece.get())
            engine::AudioToolkit::PlayAttached("GlassBreaking", p->transform(), kPieceVolume, delay);
        StartRoutine(HideShieldAfterDelay(piece, delay));
    }
    engine::AudioToolkit::PlayAttached("GlassBreaking", transform());
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    for (const auto& mesh : meshesToDisable)
        if (auto* m = mesh.get()) m->SetEnabled(false);
    for (const auto& mesh : skinnedToDisable)
        if (auto* m = mesh.get()) m->SetEnabled(false);
    if (!triggerAMileStone) {
        engine::Destroy(gameObject(), kShieldDestroyDelay);
        return;
    }
    Invoke("AfterShieldsBroken", kCutSceneDelay);
}

engine::Routine InvisibleShield::HideShieldAfterDelay(engine::Ref<engine::GameObject> piece, float delay) {
    co_await engine::Seconds(delay + kPieceHideAfterSound);
    if (auto* p = piece.get()) {
        p->SetActive(false);
        engine::Destroy(*p, kPieceDestroyDelay);
    }
}

void InvisibleShield::AfterShieldsBroken() {
    if (auto* chapter = SceneThreeManager::instance.get()) chapter->TriggerLastCutScene();
    // The player may have dropped the wand meanwhile: then there is nothing to drop.
    auto* interaction = InteractionManager::instance.get();
    if (!interaction) return;
    if (auto* wand = interaction->hand().Held<MagicOrbManaging>()) wand->DropTheMagicOrb();
}

Interactable::Used InvisibleShield::Use(Interactor& by, engine::GameObject& /*target*/) {
    const Hand& hand = by.hand();
    if (!hand.Holds(HandNames::magicWand)) return Used::passes;
    engine::Ref<MagicOrbManaging>(hand.Held<MagicOrbManaging>())->SlapWithMagicOrb();
    DestroyTheShields();
    return Used::taken;
}

}  // namespace game

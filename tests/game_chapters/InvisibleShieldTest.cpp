// The invisible shields of chapter three's secret room, broken by the wand.
#include <gtest/gtest.h>

#include "engine/audio/AudioCatalogue.h"
#include "engine/presentation/MeshRenderer.h"
#include "game/chapters/InvisibleShield.h"
#include "tests/game_chapters/ChapterScene.h"
#include "tests/support/AudioPlays.h"

namespace chapter_tests {
namespace {

using engine::GameObject;
using testing_support::Played;

using InvisibleShield = ChapterTest;

TEST_F(InvisibleShield, BrokenShieldHidesItsPiecesWithinASecondAndGoesAfterThree) {
    engine::AudioCatalogue::Register("GlassBreaking", 1);
    auto& shield = GameObject::Create("Shield").AddComponent<game::InvisibleShield>();
    auto& mesh = GameObject::Create("Glass", &shield.transform()).AddComponent<engine::MeshRenderer>();
    shield.meshesToDisable = {mesh};
    engine::Ref<GameObject> piece = GameObject::Create("Piece");
    shield.otherShieldsToDestroy = {piece};
    // Held as a Ref because the plain reference `shield` dangles once its object is destroyed,
    // while the Ref can still be tested and then reads false.
    engine::Ref<GameObject> shieldObject = shield.gameObject();

    shield.DestroyTheShields();
    EXPECT_FALSE(mesh.enabled());
    EXPECT_EQ(Played("GlassBreaking"), 2);  // the piece's, delayed, and the shield's at once
    Seconds(0.6);
    EXPECT_TRUE(piece->activeSelf());
    // 1.05 s in total, so the piece is hidden between 0.6 and 1.05 s but still exists.
    Seconds(0.45);
    EXPECT_FALSE(piece->activeSelf());
    // 2.95 s in total. The next wait makes it 3.05 s, which brackets the shield's destruction at
    // about 3 s, and the piece itself is gone by 4.05 s.
    Seconds(1.9);
    EXPECT_TRUE(shieldObject);
    Seconds(0.1);
    EXPECT_FALSE(shieldObject);
    Seconds(1);
    EXPECT_FALSE(piece);
}

}  // namespace
}  // namespace chapter_tests

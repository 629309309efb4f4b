#pragma once
// Chapter two (build index 4, "Level_2"): the grey-box house with the player seated on the sofa and the three
// babies on the big bed in the upstairs hall; the entry door locked; the steak on the kitchen table, the
// medicine in the bedroom's first drawer, the baseball bat on the gaming room's shelf, the milk bottle on the
// kitchen desk, trigger volume 3 round the dog's kennel; the neighbours' cage upstairs (hidden until the bear
// toy is on the bed), the dead dog and the dog of cut scene two outside the back door, the horror
// decorations, the haunted house and the royal mage, the window obscurer over the front windows, two tiger
// monsters that jump out of the fridge (each with its own timeline: horror look, special move, burst), and
// the manager with its eight objective lines and three cut scenes ("CutSceneOne" to "CutSceneThree"), whose
// signals call the manager's handlers. The guard dog patrols the garden until cut scene two; a catch reloads
// the scene.
namespace engine {
class Scene;
}

namespace scenes {

inline constexpr double kChapterTwoCutSceneSeconds = 6.0;
// A surprise monster's timeline, from the fridge's opening: horror look, special move, then the burst.
inline constexpr double kTigerHorrorAt = 0.5;
inline constexpr double kTigerMoveAt = 1.0;
inline constexpr double kTigerExplodeCallAt = 2.0;
inline constexpr float kTigerExplodeDelay = 10.0f;

void BuildChapterTwoScene(engine::Scene& scene);

}  // namespace scenes

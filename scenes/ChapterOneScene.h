#pragma once
// Chapter one (build index 3, "Level_1"): the grey-box house with the player in the living room, the phone
// that rings after the 5 s intro, the guests (at the entry door, in the living room, and later on the front
// path), the drink and the milk bottle on the kitchen counter, the cake the guests bring (on the bench by
// the entry door), the guests' places on the kitchen table, the diaper in the changing room's first drawer,
// the surprise box by the entry door with the first tiger monster inside, the other monsters, two hidden
// screwdrivers on the front windows' sills, the bear toy on the bedroom's drawers and the big bed in the
// upstairs hall, the window obscurer, the sleeping
// animation object, the guard dog (switched off until the second call) and its state box, and the manager
// with its fourteen objective lines, its two phone messages and its five cut scenes ("CutSceneOne" to
// "CutSceneFive"), whose signals call the manager's handlers.
namespace engine {
class Scene;
}

namespace scenes {

// The cut scenes' lengths; cut scene four opens the entry door half-way.
inline constexpr double kChapterOneCutSceneSeconds = 6.0;
inline constexpr double kChapterOneDoorOpensAt = 3.0;

void BuildChapterOneScene(engine::Scene& scene);

}  // namespace scenes

#pragma once
// The tutorial (build index 2, "Tuto_Scene"): the grey-box house with the player in the living room, the
// three babies (the clown baby girl in the kitchen's high chair, the other two on the living room's play
// mat), the milk bottle on the dining table, and the tutorial's manager with its objective list and its intro
// timeline. The intro panel shows for the manager's 5 s intro; then the timeline ("TutorialTimeline") shows
// the story caption and, at its end, frees the player through the manager's end handler.
namespace engine {
class Scene;
}

namespace scenes {

inline constexpr double kTutorialTimelineSeconds = 6.0;

void BuildTutorialScene(engine::Scene& scene);

}  // namespace scenes

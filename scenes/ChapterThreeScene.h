#pragma once
// Chapter three (build index 5, "Level_3"): the grey-box house with the player seated on the sofa, the two
// baby girls on the big bed upstairs and the clown baby boy in the neighbours' cage (the cage is the shield
// that carries the chapter's milestone); the bear toy on the bedroom's drawers, the baseball bat on the
// gaming room's shelf (trigger volume 2 stands at the gaming room's computer), the secret picture
// "Picture_02-SECRET" on the upstairs hall's north wall with the key-card reader behind it and the secret
// door beside it (hidden), the key card upstairs (hidden until the horror surprise ends), the red ceiling
// lights (off) beside the house's own, the prison shield round the scared player, the tiger template, two
// shields in the garden, the horror decorations, the mother's special light and the fake dead dog. The secret
// room stands in the north-west garden (hidden): the computer with its recording, the drawers, the
// extinguisher, the wand, the fire and its alarm, and the exit door. The manager has its seven objective
// lines; the recording's cut scene ("CutSceneRecording"), the last cut scene ("LastCutScene") and the
// mother's ("LastMotherCutScene") call its handlers. The guard dog sleeps out of the way (switched off).
namespace engine {
class Scene;
}

namespace scenes {

inline constexpr double kRecordingSeconds = 8.0;
inline constexpr double kRecordingShowsTheRoomAt = 6.0;
inline constexpr double kLastCutSceneSeconds = 6.0;
inline constexpr double kBabiesBehindPlayerAt = 3.0;
inline constexpr double kMotherCutSceneSeconds = 6.0;

void BuildChapterThreeScene(engine::Scene& scene);

}  // namespace scenes

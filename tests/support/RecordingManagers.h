#pragma once
// The recording doubles of the four chapter managers (RecordingManager.h), made the one way the fixtures need
// them: every chapter's on one object, or the running chapter's only.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/TutoSceneManager.h"
#include "tests/support/RecordingManager.h"

namespace testing_support {

// The double of chapter `levelNumber`'s manager (0 the tutorial, 1 to 3 chapters one to three) on `holder`;
// nullptr for any other number.
template <class Record = Report>
game::ChapterManager* AddRecordingManager(engine::GameObject& holder, int levelNumber,
                                          std::vector<Record>* reports) {
    switch (levelNumber) {
        case 0:
            return &RecordingManager<game::TutoSceneManager, 0, Record>::Add(holder, reports);
        case 1:
            return &RecordingManager<game::SceneOneManager, 1, Record>::Add(holder, reports);
        case 2:
            return &RecordingManager<game::SceneTwoManager, 2, Record>::Add(holder, reports);
        case 3:
            return &RecordingManager<game::SceneThreeManager, 3, Record>::Add(holder, reports);
        default:
            return nullptr;
    }
}

// The doubles of all four on `holder`, writing into one list.
template <class Record = Report>
void AddRecordingManagers(engine::GameObject& holder, std::vector<Record>* reports) {
    for (int levelNumber = 0; levelNumber < game::RunningChapter::kChapters; ++levelNumber)
        AddRecordingManager(holder, levelNumber, reports);
}

}  // namespace testing_support

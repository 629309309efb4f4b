/*
 * Lays a baby on the changing desk through the shared furniture placement, marks the desk full and
 * then reports to the running chapter.
 */
#include "game/player/ChangingTableManaging.h"

#include "game/player/BabyController.h"
#include "game/player/BabyFurniturePlacement.h"
#include "game/shared/RunningChapter.h"

namespace game {

void ChangingTableManaging::PutBabyOnChangingDesk(engine::Ref<BabyController> baby) {
    BabyFurniturePlacement::Place(*baby, {"LayOnChangeDesk", 0.1f, babyPosition, babyEulers});
    changingDeskIsFull = true;
    // Sent last, so the baby is placed and the desk already counts as full when the report goes
    // out.
    CheckLevelProgress();
}

void ChangingTableManaging::CheckLevelProgress() {
    RunningChapter::Report(1, 5, 2);
}

}  // namespace game

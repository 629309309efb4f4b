/*
 * Each operation changes the full flag, the name, the object and the drop control together, so the
 * queries agree afterwards.
 */
#include "game/shared/Hand.h"

namespace game {

void Hand::Take(engine::GameObject& item, std::string_view handName) {
    lastHandledItem_ = engine::Ref<engine::GameObject>(item);
    ShowDropControl(true);
    handlingAnItem_ = true;
    lastHandledItemName_ = handName;
}

void Hand::TakeBaby(engine::GameObject& baby) {
    handlingAnItem_ = true;
    isHoldingBaby_ = true;
    lastHandledItem_ = engine::Ref<engine::GameObject>(baby);
    // Without this the name of an earlier item could remain, and Holds would answer true for it
    // while a baby is carried.
    lastHandledItemName_.clear();
    ShowDropControl(true);
}

void Hand::Empty() {
    handlingAnItem_ = false;
    ShowDropControl(false);
    lastHandledItemName_.clear();
    lastHandledItem_.reset();
    isHoldingBaby_ = false;
}

void Hand::ShowDropControl(bool shown) const {
    if (engine::GameObject* control = dropControl.get()) control->SetActive(shown);
}

}  // namespace game

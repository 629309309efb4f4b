#include "game/creatures/Male_body_select.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {

using Group = std::array<const engine::Ref<engine::GameObject>*, Male_body_select::kVariants>;

// Shows the variant numbered `index` and hides the others; an index outside the group changes nothing.
void ShowOnly(const Group& group, int index) {
    if (index < 1 || index > Male_body_select::kVariants) return;
    for (int i = 0; i < Male_body_select::kVariants; ++i)
        if (auto* variant = group[static_cast<std::size_t>(i)]->get()) variant->SetActive(i + 1 == index);
}

int Next(int index) {
    if (index == Male_body_select::kVariants) return 1;
    return index < Male_body_select::kVariants ? index + 1 : index;
}

}  // namespace

void Male_body_select::Update() {
    ShowOnly({&B1, &B2, &B3, &B4, &B5}, bodyIndex);
    ShowOnly({&H1, &H2, &H3, &H4, &H5}, headIndex);
}

void Male_body_select::BodySelect() {
    bodyIndex = Next(bodyIndex);
}

void Male_body_select::HeadSelect() {
    headIndex = Next(headIndex);
}

}  // namespace game

#pragma once
// The eleven carried items as rows, so that each behaviour they share is one loop over them. Each row adds
// its item to an object (carried layer 9, dropped layer 8), picks it with an anchor, drops it, and says what
// the item's own description promises: anchor, held pose, glide time, whether its drop detaches it at once.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game_items_tests {

enum class Anchor { MilkBottlePos, DiaperPos };

struct ItemCase {
    const char* name;
    std::string_view handName;  // under which the interaction manager records it
    std::function<engine::Component&(engine::GameObject&)> add;
    // The pick's answer, none for picks that answer nothing.
    std::function<std::optional<bool>(engine::Component&, engine::Ref<engine::Transform>)> pick;
    std::function<void(engine::Component&)> drop;
    Anchor anchor;
    engine::Vector3 heldPosition;
    engine::Vector3 heldEuler;
    float glide;
    bool detachesAtOnce;
};

const std::vector<ItemCase>& AllItems();
const ItemCase& ItemNamed(const char* name);

}  // namespace game_items_tests

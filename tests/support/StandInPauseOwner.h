#pragma once
// Another owner of the game's pause (the pause panel, a pop-up) for the tests of one owner: it takes and
// releases its hold through the same keeper, so a test shows that its own owner's release leaves it alone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/shared/PauseKeeper.h"

namespace testing_support {

class StandInPauseOwner : public engine::Component {
    NV_COMPONENT(StandInPauseOwner, engine::Component)

public:
    void Take() { game::PauseKeeper::Take(*this); }
    void Release() { game::PauseKeeper::Release(*this); }
};

inline StandInPauseOwner& MakeStandInPauseOwner(const std::string& name = "OtherPauseOwner") {
    return engine::GameObject::Create(name).AddComponent<StandInPauseOwner>();
}

}  // namespace testing_support

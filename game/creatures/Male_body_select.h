#pragma once
// A male character that carries five alternative bodies and five alternative heads as child objects and shows
// one of each. Every frame it shows the body and head its indices name (1 to 5) and hides the other four of
// that group; an index outside 1 to 5 leaves its group as it is. The two stepping operations are for buttons
// and other scene bindings; nothing in code calls them.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Male_body_select : public engine::Component {
    NV_COMPONENT(Male_body_select, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<Male_body_select>& m) {
        m.Bind(NV_METHOD(BodySelect));
        m.Bind(NV_METHOD(HeadSelect));
    }
    static void RegisterFields(engine::FieldRegistrar<Male_body_select>& f) {
        f.Required(NV_FIELD(B1));
        f.Required(NV_FIELD(B2));
        f.Required(NV_FIELD(B3));
        f.Required(NV_FIELD(B4));
        f.Required(NV_FIELD(B5));
        f.Required(NV_FIELD(H1));
        f.Required(NV_FIELD(H2));
        f.Required(NV_FIELD(H3));
        f.Required(NV_FIELD(H4));
        f.Required(NV_FIELD(H5));
    }

    void Update() override;

    // The next body: 1 to 4 advance, 5 wraps to 1, above 5 stays (so 0 or below counts up towards 1).
    void BodySelect();
    // The same for the head.
    void HeadSelect();

    engine::Ref<engine::GameObject> B1, B2, B3, B4, B5;
    engine::Ref<engine::GameObject> H1, H2, H3, H4, H5;
    int bodyIndex = 1;
    int headIndex = 1;

    static constexpr int kVariants = 5;
};

}  // namespace game

/*
 * Tests the field tables that components declare through RegisterFields, and the check that uses
 * them to find references a scene left empty. Three small components form the chain under test:
 * Holder, and two classes derived from it, one with a list of its own and one that adds nothing.
 * The first test reads the tables through StaticFields, the second fills an instance step by step
 * and asks UnwiredRequiredFields what is missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

class Holder : public engine::Component {
    NV_COMPONENT(Holder, engine::Component)

public:
    static void RegisterFields(engine::FieldRegistrar<Holder>& f) {
        f.Required(NV_FIELD(target));
        f.Optional(NV_FIELD(spare));
    }
    Ref<GameObject> target;
    Ref<engine::Transform> spare;
};

// Declares no fields of its own beyond its list: its base's entries still count.
class ListHolder : public Holder {
    NV_COMPONENT(ListHolder, Holder)

public:
    // Only the class's own list is named here; target and spare come from the base's table.
    static void RegisterFields(engine::FieldRegistrar<ListHolder>& f) { f.Required(NV_FIELD(items)); }
    std::vector<Ref<GameObject>> items;
};

// Inherits Holder's RegisterFields, yet each base field must be listed once, not twice.
class Bare : public Holder {
    NV_COMPONENT(Bare, Holder)
};

class FieldsTest : public testing_support::EngineTest {};

// Puts the wiring next to the name, so one comparison checks order and requirement together.
std::vector<std::string> NamesOf(const engine::FieldTable& table) {
    std::vector<std::string> names;
    for (const engine::FieldEntry* e : table.All())
        names.push_back(e->name + (e->wiring == engine::Wiring::Required ? " (required)" : " (optional)"));
    return names;
}

TEST_F(FieldsTest, ATableListsItsBasesFieldsFirstWithWhetherTheSceneMustWireThem) {
    EXPECT_THAT(NamesOf(ListHolder::StaticFields()),
                ElementsAre("target (required)", "spare (optional)", "items (required)"));
    EXPECT_THAT(NamesOf(Bare::StaticFields()), ElementsAre("target (required)", "spare (optional)"));
    EXPECT_THAT(NamesOf(engine::Component::StaticFields()), testing::IsEmpty());
    // Lookup by name reaches inherited fields too, and gives null for an unknown name.
    ASSERT_NE(ListHolder::StaticFields().Named("spare"), nullptr);
    EXPECT_EQ(ListHolder::StaticFields().Named("nothing"), nullptr);
}

// Found through the component's own class, whatever the static type it is reached by.
TEST_F(FieldsTest, EachEmptyRequiredPlaceIsNamedByObjectPathComponentAndField) {
    GameObject& parent = GameObject::Create("Shelf");
    auto& holder = GameObject::Create("Box", &parent.transform()).AddComponent<ListHolder>();
    const engine::Component& asComponent = holder;
    // Every element of a required list is a place of its own: index 0 is filled, so only 1 and 2
    // are reported. The optional spare is empty as well and stays out of the result.
    holder.items = {Ref<GameObject>(parent), {}, {}};
    EXPECT_THAT(engine::UnwiredRequiredFields(asComponent),
                ElementsAre("Shelf/Box/ListHolder.target", "Shelf/Box/ListHolder.items[1]",
                            "Shelf/Box/ListHolder.items[2]"));

    holder.target = Ref<GameObject>(parent);
    holder.items.clear();
    EXPECT_THAT(engine::UnwiredRequiredFields(asComponent), testing::IsEmpty())
        << "an empty list and an empty optional field are no gaps";
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AfterConsentsSystemsInitializers.h"
#include "game/services/ContextScreenManager.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using game::AfterConsentsSystemsInitializers;
using game::ContextScreenManager;

namespace {

enum class Carriers { MainMenuOnly, ContextScreenOnly, BothApart, BothOnOneObject };

class StartUp : public testing_support::EngineTest {
protected:
    // A scene that holds the carriers of the case, each handing in the same counted menu flow.
    void RegisterStartScene(Carriers carriers) {
        engine().RegisterScene(1, "Start", [this, carriers](engine::Scene&) {
            GameObject& first = GameObject::Create("StartUp");
            GameObject& second =
                carriers == Carriers::BothOnOneObject ? first : GameObject::Create("ContextScreen");
            if (carriers != Carriers::ContextScreenOnly)
                first.AddComponent<AfterConsentsSystemsInitializers>().startMainMenuFlow = [this] {
                    ++flowStarts;
                };
            if (carriers != Carriers::MainMenuOnly)
                second.AddComponent<ContextScreenManager>().startMainMenuFlow = [this] { ++flowStarts; };
        });
    }
    void Visit() {
        ASSERT_TRUE(engine().LoadSceneNow(1).ok());
        Step(2);
    }
    int FirstRunEvents() {
        int n = 0;
        for (const auto& e : dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).events())
            n += e.name == "AppIdentifier";
        return n;
    }
    // The end of a run: the carriers go, and with them the run's flag.
    void EndTheRun() {
        GameObject* menu = AfterConsentsSystemsInitializers::Instance
                               ? &AfterConsentsSystemsInitializers::Instance->gameObject()
                               : nullptr;
        GameObject* screen =
            ContextScreenManager::instance ? &ContextScreenManager::instance->gameObject() : nullptr;
        if (menu) engine::Destroy(*menu);
        if (screen && screen != menu) engine::Destroy(*screen);
        Step();
    }

    int flowStarts = 0;
};

}  // namespace

// Whichever carrier a scene holds, or both, the sequence runs once per run: one menu flow, one first-run
// event; a later visit in the same run starts nothing, and the flag reads the same through either class.
TEST_F(StartUp, EitherCarrierOrBothRunTheSequenceOncePerRun) {
    const Carriers kCases[] = {Carriers::MainMenuOnly, Carriers::ContextScreenOnly, Carriers::BothApart,
                               Carriers::BothOnOneObject};
    for (const Carriers carriers : kCases) {
        SCOPED_TRACE(static_cast<int>(carriers));
        engine::PlayerPrefs::DeleteAll();
        engine::Sdk::UseProfile({});  // a fresh analytics record
        flowStarts = 0;
        RegisterStartScene(carriers);
        EXPECT_FALSE(AfterConsentsSystemsInitializers::SystemsHaveBeenInitialized()) << "a new run";
        Visit();
        EXPECT_EQ(flowStarts, 1);
        EXPECT_EQ(FirstRunEvents(), 1);
        EXPECT_TRUE(dynamic_cast<engine::SimulatedAnalytics&>(engine::Sdk::analytics()).pushInitialized());
        EXPECT_TRUE(AfterConsentsSystemsInitializers::SystemsHaveBeenInitialized());
        EXPECT_TRUE(ContextScreenManager::SystemsHaveBeenInitialized());
        Visit();
        EXPECT_EQ(flowStarts, 1) << "a later visit in the same run starts nothing";
        EXPECT_EQ(FirstRunEvents(), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::StartUpInitializer::PREF_UNIQUE_USER, 0), 1);
        EndTheRun();
    }
}

// A second run on the same installation runs the sequence again but sends no second first-run event.
TEST_F(StartUp, ASecondRunStartsAgainWithoutTheFirstRunEvent) {
    RegisterStartScene(Carriers::ContextScreenOnly);
    Visit();
    EndTheRun();
    engine::Sdk::UseProfile({});
    Visit();
    EXPECT_EQ(flowStarts, 2);
    EXPECT_EQ(FirstRunEvents(), 0);
}

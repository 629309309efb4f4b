// The hand's other buttons (drop, stand up, pause and the pause panel's two), the interstitial requests after
// each of them, the remote switch of automatic interstitials, and the hand's bookkeeping entry points.
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/DoorManaging.h"
#include "game/house/SofaManaging.h"
#include "game/items/MagicOrbManaging.h"
#include "game/shared/HandNames.h"
#include "game/shared/PauseKeeper.h"
#include "game/shared/SpecialRemoteData.h"
#include "tests/game_player/PlayerScene.h"

namespace player_tests {
namespace {

using engine::GameObject;
using engine::Time;
namespace H = game::HandNames;

class GamePlayerHand : public PlayerScene {
protected:
    ~GamePlayerHand() override { Time::timeScale = 1; }

    bool HandEmpty() const {
        return !hand->hand().handlingAnItem() && !hand->hand().isHoldingBaby() &&
               hand->hand().lastHandledItemName().empty() && !hand->hand().lastHandledItem() &&
               !dropButton->activeSelf();
    }
    // Seats the player through the use chain.
    game::SofaManaging& Sit() {
        auto& sofa = Target("Sofa").AddComponent<game::SofaManaging>();
        Frames(1);
        Press("Jump");
        EXPECT_TRUE(hand->isSittingOnSofa);
        return sofa;
    }
    // Counts the main menu's loads (build index 1).
    void RegisterMainMenu() {
        engine().RegisterScene(1, "MainMenu", [this](engine::Scene&) {
            ++menuLoads;
            GameObject::Create("MenuCanvas");
        });
    }
    int menuLoads = 0;
};

// ---- drop ----

TEST_F(GamePlayerHand, DropCallsTheHeldItemsOwnDropWhichEmptiesTheHand) {
    const std::string_view names[] = {H::colaDrink,       H::baseballBat,   H::magicWand,   H::meatSteack,
                                      H::medecineBox,     H::halloweenCake, H::screwDriver, H::bearToy,
                                      H::littleMonster,   H::milkBottle,    H::babyDiaper,  H::secretCard,
                                      H::fireExtinguisher};
    for (std::string_view name : names) {
        SCOPED_TRACE(name);
        LoadChapter(2);
        GameObject* held = Hold(Hand::Item(name));
        Frames(1);
        Press("Drop");
        EXPECT_TRUE(HandEmpty());
        EXPECT_FALSE(held->GetComponent<engine::Rigidbody>()->isKinematic);  // the item let go of itself
    }
}

TEST_F(GamePlayerHand, DropOfABabyGoesThroughTheBabysDrop) {
    LoadChapter(1);
    GameObject* held = Hold(Hand::Baby());
    Frames(1);
    Press("Drop");
    EXPECT_TRUE(HandEmpty());
    EXPECT_FALSE(held->GetComponent<game::BabyController>()->IS_PICKED());
    EXPECT_EQ(held->transform().parent(), nullptr);
}

TEST_F(GamePlayerHand, DestroyedHeldObjectEmptiesTheHand) {
    LoadChapter(1);
    GameObject& gone = GameObject::Create("Package", hand->milkBottlePos.get());  // no item of its own
    hand->hand().Take(gone, H::colaDrink);  // the drop control shows with it
    Frames(1);
    engine::Destroy(gone);
    Frames(2);
    EXPECT_TRUE(HandEmpty());
    EXPECT_FALSE(dropButton->activeSelf());
}

// ---- sofa ----

TEST_F(GamePlayerHand, StandUpLeavesTheSofaAndHidesItsButton) {
    LoadChapter(1);
    Sit();
    ReadyAds();
    const int shown = Mediation().interstitialsShown();
    Press("StandUP");
    EXPECT_FALSE(hand->isSittingOnSofa);
    EXPECT_FALSE(standUpButton->activeSelf());
    EXPECT_FALSE(player->isWatchingTV);
    EXPECT_EQ(Mediation().interstitialsShown(), shown + 1);
}

TEST_F(GamePlayerHand, SofaThatStandsThePlayerUpHidesTheButtonToo) {
    LoadChapter(1);
    Sit();
    hand->DeactivateStandUpButton();
    EXPECT_FALSE(hand->isSittingOnSofa);
    EXPECT_FALSE(standUpButton->activeSelf());
}

// ---- pause ----

TEST_F(GamePlayerHand, PauseStopsGameTimeWhileTheHandKeepsWorking) {
    LoadChapter(1);
    auto& door = Target().AddComponent<game::DoorManaging>();
    door.isCloseable = true;
    Frames(1);
    Press("Pause");
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(pausePanel->activeSelf());
    // The pause panel covers the screen: the use control beneath it takes no touch.
    EXPECT_FALSE(engine::TouchInput::PressButton("Jump"));
    Frames(1);
    EXPECT_FALSE(door.isOpened);
    EXPECT_EQ(prompt->text(), "Open the Door");
    // The frame logic runs at time scale 0: the prompt follows a use made by another hand, and the hand's
    // own operations still work.
    door.OpenTheDoor();
    Frames(1);
    EXPECT_EQ(prompt->text(), "Close the Door");
    GameObject* held = Hold(Hand::Item(H::colaDrink));
    Frames(1);  // the item starts
    hand->DropHeldObject();
    EXPECT_TRUE(HandEmpty());
    EXPECT_FALSE(held->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(resumeButton->Click());  // what the player can press
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(GamePlayerHand, MainMenuButtonRestoresTimeAndLoadsTheMenuAfterTheInterstitial) {
    RegisterMainMenu();
    LoadChapter(2);
    ReadyAds();
    game::PauseKeeper::Take(*hand);  // the pause press's hold
    hand->OnGoToMainMenuBtnClick();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Mediation().interstitialsShown(), 1);
    Frames(2);
    EXPECT_EQ(menuLoads, 0);  // still behind the interstitial
    Seconds(10);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(GamePlayerHand, MainMenuButtonLoadsTheMenuWithoutAnAdsManager) {
    RegisterMainMenu();
    LoadChapter(2);
    hand->OnGoToMainMenuBtnClick();
    Frames(1);
    EXPECT_EQ(menuLoads, 1);
}

// ---- interstitial requests ----

struct RequestCase {
    int chapter;
    const char* button;
    bool automatic;  // the remote switch of automatic interstitials
    friend void PrintTo(const RequestCase& c, std::ostream* os) {
        *os << "chapter " << c.chapter << ", " << c.button
            << (c.automatic ? ", automatic interstitials" : "");
    }
};

class GamePlayerRequests : public GamePlayerHand, public testing::WithParamInterface<RequestCase> {
protected:
    // Puts the hand where `button` acts, and presses it.
    void Act(const std::string& button) {
        if (button == "Jump") {
            Target("Vase");  // even a use that does nothing asks
        } else if (button == "Drop") {
            Hold(Hand::Item(H::milkBottle));
        } else if (button == "StandUP") {
            hand->isSittingOnSofa = true;
            hand->currentSofa = Target("Sofa").AddComponent<game::SofaManaging>();
            standUpButton->SetActive(true);
        }
        Frames(1);
        if (button == "Jump")
            PressUse();
        else
            Press(button.c_str());
    }
};

TEST_P(GamePlayerRequests, EveryButtonAsksForAnInterstitialInTheChaptersOnly) {
    const RequestCase& c = GetParam();
    game::SpecialRemoteData::SetSpecialRemoteData(c.automatic, false, std::nullopt, std::nullopt,
                                                  std::nullopt);
    LoadChapter(c.chapter);
    ReadyAds();
    EXPECT_EQ(hand->autoInterstitialsOn, c.automatic);
    Act(c.button);
    EXPECT_EQ(Mediation().interstitialsShown(), c.chapter > 0 && !c.automatic ? 1 : 0);
}

std::vector<RequestCase> RequestCases() {
    std::vector<RequestCase> cases;
    for (int chapter = 0; chapter <= 3; ++chapter)
        for (const char* button : {"Jump", "Drop", "StandUP", "Pause"})
            for (bool automatic : {false, true}) cases.push_back({chapter, button, automatic});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Buttons, GamePlayerRequests, testing::ValuesIn(RequestCases()),
                         [](const testing::TestParamInfo<RequestCase>& row) {
                             return "Chapter" + std::to_string(row.param.chapter) + row.param.button +
                                    (row.param.automatic ? "Automatic" : "");
                         });

TEST_F(GamePlayerHand, JumpWithNothingLookedAtAsksForNothing) {
    LoadChapter(1);
    ReadyAds();
    PressUse();
    EXPECT_EQ(Mediation().interstitialsShown(), 0);
}

TEST_F(GamePlayerHand, AutomaticInterstitialSwitchArrivesWithTheRemoteSettings) {
    LoadChapter(1);
    Frames(1);
    EXPECT_FALSE(hand->autoInterstitialsOn);
    EXPECT_TRUE(hand->remoteSettingsWaitRoutine);
    Seconds(2);  // polled at 0 and 1.5 s
    game::SpecialRemoteData::SetSpecialRemoteData(true, false, std::nullopt, std::nullopt, std::nullopt);
    Seconds(1.45);  // the poll at 3 s sees it, the values are read at 3.5 s
    EXPECT_FALSE(hand->autoInterstitialsOn);
    Seconds(0.1);
    EXPECT_TRUE(hand->autoInterstitialsOn);
    EXPECT_FALSE(hand->remoteSettingsWaitRoutine);
}

// ---- the rig ----

TEST_F(GamePlayerHand, ManagerStaysIdleWithoutItsTouchRig) {
    struct Case {
        const char* what;
        bool destroyRig;
        bool refreshed;
    };
    const Case cases[] = {{"rig switched off", false, true}, {"rig gone", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadChapter(1);
        Target().AddComponent<game::DoorManaging>();
        const engine::Ref<engine::Text> label(*prompt);  // the prompt's label is part of the rig
        if (c.destroyRig)
            engine::Destroy(*rig);
        else
            rig->SetActive(false);
        Frames(1);  // a destroyed rig is gone at the end of the frame
        if (label) label->SetText("");
        Frames(2);
        if (c.refreshed) {
            EXPECT_EQ(label->text(), "Open the Door");
        } else {
            EXPECT_FALSE(label) << "the label went with the rig";
            EXPECT_FALSE(LoggedError("")) << "the manager never reaches into the rig that is gone";
        }
    }
}

// ---- entry points of the other parts ----

TEST_F(GamePlayerHand, WandDeclaredByTheChapterFillsTheHand) {
    LoadChapter(3);
    GameObject& wand = GameObject::Create("Wand", hand->milkBottlePos.get());
    wand.AddComponent<engine::Rigidbody>();
    hand->ManualPickupDeclaration(wand.AddComponent<game::MagicOrbManaging>());
    EXPECT_TRUE(hand->hand().handlingAnItem());
    EXPECT_FALSE(hand->hand().isHoldingBaby());
    EXPECT_EQ(hand->hand().lastHandledItemName(), H::magicWand);
    EXPECT_EQ(hand->hand().lastHandledItem().get(), &wand);
    EXPECT_TRUE(dropButton->activeSelf());
    hand->DeclareDropingObjectEvent();
    EXPECT_TRUE(HandEmpty());
}

}  // namespace
}  // namespace player_tests

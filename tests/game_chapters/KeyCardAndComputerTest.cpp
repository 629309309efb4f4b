// The secret room's two fixtures: the key-card slider that takes the card and reports to chapter three, and
// the computer that burns.
#include <gtest/gtest.h>

#include "game/chapters/CardSliderManaging.h"
#include "game/chapters/SecretPCManager.h"
#include "game/house/DrawerManaging.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;

using KeyCardAndComputer = HouseTest;

TEST_F(KeyCardAndComputer, CardSliderSwipesTheCardThenReportsToChapterThreeAndClosesItsDrawers) {
    RunChapter(1);  // the reader does not look at the chapter
    auto& slider = GameObject::Create("CardSlider").AddComponent<game::CardSliderManaging>();
    slider.gameObject().layer = 8;
    slider.colorBtns = GameObject::Create("Buttons", &slider.transform());
    auto& drawer = GameObject::Create("Drawer").AddComponent<game::DrawerManaging>();
    drawer.moveTargetTR = drawer.transform();
    drawer.isClosed = false;
    slider.drawersToClose = {drawer};
    engine::Ref<GameObject> card = GameObject::Create("SecretCard");

    slider.PlayTheCardOpenEvent(card->transform());
    EXPECT_EQ(slider.gameObject().layer, 0);
    EXPECT_EQ(card->transform().parent(), &slider.transform());
    Seconds(1.6);
    EXPECT_TRUE(reports.empty());
    Seconds(0.05);
    EXPECT_EQ(reports, (Reports{{3, 1, 0, 1}}));
    EXPECT_TRUE(drawer.isClosed);
    EXPECT_FLOAT_EQ(slider.colorBtns->transform().localPosition().z, 0.02f);
    EXPECT_TRUE(card);
    Seconds(0.15);
    EXPECT_FALSE(card);  // gone once its slide has ended
}

TEST_F(KeyCardAndComputer, BurningComputerCanNoLongerPlayItsRecordingAndKeepsBurningAfterTheFire) {
    auto& pc = GameObject::Create("SecretPC").AddComponent<game::SecretPCManager>();
    pc.computerUnitObj = GameObject::Create("Unit", &pc.transform());
    pc.SetComputerOnFire();
    EXPECT_TRUE(pc.ComputerIsBurning());
    EXPECT_TRUE(pc.cantPlayRecordingAnymore);
    pc.OnFireEndedEvent();
    EXPECT_FALSE(pc.computerUnitObj->activeSelf());
    EXPECT_TRUE(pc.ComputerIsBurning());
}

}  // namespace
}  // namespace house_tests

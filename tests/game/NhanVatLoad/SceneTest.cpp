// The scene's life: the intro that brings the tabs in at 0.3 s, the advertisements asked for on
// entering, the tabs and the panels they switch, the ways out, the notice, and a screen built
// without its database.
#include <filesystem>
#include <vector>

#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

TEST_F(DevelopmentTest, OnlyCloseIsUsableUntilTheTabsComeAtAThirdOfASecond) {
    // `open(false)` leaves the intro still to run, and the two `runTo` times lie on either side of
    // the 0.3 s at which the tabs arrive.
    NhanVatLoad* s = open(false);
    runTo(0.25);
    EXPECT_TRUE(s->closeButton->isVisible());
    EXPECT_TRUE(s->closeButton->isEnabled());
    for (eng::MenuItemImage* tab : {s->generalTab, s->skillsTab, s->expTab, s->inventoryTab}) {
        EXPECT_FALSE(tab->isVisible());
        EXPECT_FALSE(tab->isEnabled());
    }
    EXPECT_FALSE(s->equipment.slotButtons[0]->isVisible());
    tap(s->generalTab);  // hidden: the tap reaches nothing
    // The flag is already true while the slots are still hidden: it names the panel in use, not
    // whether the intro has brought it in.
    EXPECT_TRUE(s->equipPanelShown);

    runTo(0.35);
    const std::vector<std::pair<eng::MenuItemImage*, const char*>> tabs = {
        {s->generalTab, "bt_general.png"},
        {s->skillsTab, "bt_skillsclick.png"},
        {s->expTab, "bt_expsclick.png"},
        {s->inventoryTab, "bt_itemShop.png"}};
    for (const auto& [tab, picture] : tabs) {
        EXPECT_TRUE(tab->isVisible());
        // General is enabled here although it is the active tab. After a tab change the active one
        // is disabled instead.
        EXPECT_TRUE(tab->isEnabled());
        EXPECT_EQ(tab->normalImage(), picture);
    }
    EXPECT_TRUE(s->equipment.slotButtons[5]->isVisible());
    EXPECT_EQ(s->menuBoard->getOpacity(), 255);
    EXPECT_EQ(s->menuBoard->getPosition(), eng::designPoint(20, -20));
}

struct AdCase {
    const char* what;
    bool showAd;
    int tutorial;
    bool interLoaded, videoReady;
    std::vector<std::string> calls;
};

// Each load request follows a query answered with false; a true answer skips it. The banner is
// asked for in both cases. With advertisements off or the tutorial at 6, not even the queries are
// made.
TEST_F(DevelopmentTest, EnteringAsksForAdvertisementsOnlyWhileAllowedAndAfterTheTutorial) {
    const AdCase cases[] = {
        {"nothing loaded",
         true,
         0,
         false,
         false,
         {"IsLoadInter", "LoadFullScreenAd", "IsVideoRequest", "loadRewardedVideoAd",
          "loadBannerBot"}},
        {"both ready", true, 0, true, true, {"IsLoadInter", "IsVideoRequest", "loadBannerBot"}},
        {"ads off", false, 0, false, false, {}},
        {"tutorial running", true, 6, false, false, {}},
    };
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::testing::resetWorld();
        // The host has to be in place before the scene opens, as the calls are made on entering. A
        // new one for each case keeps earlier calls out of the log.
        eng::FakeHost& host = eng::FakeHost::install();
        host.setAnswer("IsLoadInter", c.interLoaded);
        host.setAnswer("IsVideoRequest", c.videoReady);
        settings().set(kUserShowAd, c.showAd);
        settings().set(kUserTutorial, c.tutorial);
        open(false);
        std::vector<std::string> calls;
        for (const eng::FakeHost::Call& call : host.log()) calls.push_back(call.method);
        // Comparing the whole list also checks the order and that no further call was made.
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(DevelopmentTest, EachTabShowsItsPanelAndTakesItsActivePicture) {
    NhanVatLoad* s = open();
    tap(s->skillsTab);
    EXPECT_TRUE(s->skillPanel.skillList->isVisible());
    EXPECT_TRUE(s->skillPanelShown);
    EXPECT_FALSE(s->equipPanelShown);
    EXPECT_FALSE(s->equipment.slotButtons[0]->isVisible());
    // The active tab is disabled until another one is taken, so its panel cannot be opened a
    // second time.
    EXPECT_FALSE(s->skillsTab->isEnabled());
    EXPECT_EQ(s->skillsTab->normalImage(), "bt_skillscene.png");
    EXPECT_EQ(s->generalTab->normalImage(), "bt_generalclick.png");
    EXPECT_TRUE(played("BtClick.mp3"));

    // Going from Skills straight to Exp checks that the panel being left is hidden and its tab
    // restored, whichever tab comes next.
    tap(s->expTab);
    EXPECT_FALSE(s->skillPanel.skillList->isVisible());
    EXPECT_TRUE(s->expPanelShown);
    EXPECT_TRUE(s->experience.expItemButtons[0]->isVisible());
    EXPECT_TRUE(s->experience.expItemButtons[0]->isEnabled());
    // A disabled button draws its disabled picture, so the active look has to be set there as well
    // as in the normal picture.
    EXPECT_EQ(s->expTab->disabledImage(), "bt_expscene.png");
    EXPECT_EQ(s->skillsTab->normalImage(), "bt_skillsclick.png");
    EXPECT_TRUE(s->skillsTab->isEnabled());

    tap(s->generalTab);
    EXPECT_FALSE(s->expPanelShown);
    EXPECT_FALSE(s->experience.expItemButtons[0]->isVisible());
    EXPECT_TRUE(s->equipPanelShown);
    EXPECT_TRUE(s->equipment.slotButtons[0]->isVisible());
    EXPECT_FALSE(s->generalTab->isEnabled());
    EXPECT_EQ(s->generalTab->normalImage(), "bt_general.png");
}

TEST_F(DevelopmentTest, CloseLeadsHomeAndInventoryToTheInventoryWithItsWayBack) {
    NhanVatLoad* s = open();
    tap(s->closeButton);
    // The new scene takes over on the next frame, so its class can be read only after this step.
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "TrangChu");
    EXPECT_TRUE(played("Select.mp3"));

    // Starting from false shows that the tap itself writes the flag.
    settings().set(kUserIsCharacter, false);
    s = open();
    tap(s->inventoryTab);
    EXPECT_TRUE(settings().get(kUserIsCharacter));
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "HomDo");
}

TEST_F(DevelopmentTest, AShortageNoticeGrowsOverDisabledButtonsAndItsOkOpensTheShop) {
    // With every count at zero, a tap on an item raises the shortage notice instead of selecting
    // it.
    ownExp(0, 0, 0, 0, 0, 0);
    NhanVatLoad* s = open();
    tap(s->expTab);
    tap(s->experience.expItemButtons[2]);
    EXPECT_TRUE(s->shade->isVisible());
    // The buttons behind are disabled at once, before the notice has grown, so no tap can slip
    // through meanwhile. OK stays hidden until then.
    EXPECT_FALSE(s->closeButton->isEnabled());
    EXPECT_FALSE(s->okButton->isVisible());
    EXPECT_TRUE(played("Warning.mp3"));
    wait(0.3);
    EXPECT_TRUE(s->okButton->isEnabled());
    EXPECT_EQ(s->noticeTitle->getString(), "Not Enough Items Exp");
    EXPECT_EQ(s->noticeMessage->getString(), "Do You Want Buy More Exp?");

    tap(s->cancelButton);
    // Cancel gives the buttons back at once, while the shade and the panel take a moment longer to
    // go.
    EXPECT_TRUE(s->closeButton->isEnabled());
    EXPECT_FALSE(s->okButton->isVisible());
    wait(0.15);
    EXPECT_FALSE(s->shade->isVisible());
    EXPECT_FALSE(s->noticePanel->isVisible());

    // Raising the notice a second time checks that cancelling left it reusable.
    tap(s->experience.expItemButtons[0]);
    wait(0.3);
    // Cleared first, so that the 3 found below must come from OK.
    settings().set(kUserShop, 0);
    tap(s->okButton);
    EXPECT_EQ(settings().get(kUserShop), 3);
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "CuaHang");
}

TEST_F(DevelopmentTest, WithoutItsDatabaseTheScreenShowsTheDefaultHeroAndEmptyLists) {
    std::filesystem::remove(dataDir() / "db.db");
    // Unlike in the payment test, the database is already unusable when the screen is built, so
    // every list has to cope with having no rows.
    std::filesystem::create_directory(dataDir() / "db.db");
    NhanVatLoad* s = open();
    const HeroPanel& panel = s->heroPanel;
    EXPECT_EQ(panel.heroNameLabel->getString(), "Zivir");
    EXPECT_EQ(panel.heroLevelLabel->getString(), "Level 1");
    EXPECT_EQ(panel.expPercentLabel->getString(), "0%");
    // These figures identify the default record: its name, level and percentage are the same as
    // the seeded hero's, whose attack would read 150.
    const char* stats[] = {"100", "17", "500", "80", "0.00"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(panel.statValues[r]->getString(), stats[r]);
    EXPECT_EQ(panel.heroModel->modelName(), "Zivir");
    EXPECT_TRUE(s->skillPanel.skillRows.empty());
    EXPECT_EQ(s->equipment.fullUpgradeLabel->getString(), "No Item");
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(s->experience.countLabels[k]->getString(), "x0");
        EXPECT_EQ(s->experience.expValueLabels[k]->getString(), "+0");
    }
    // The item buttons still work without rows: a count of 0 leads to the ordinary shortage
    // notice.
    tap(s->expTab);
    tap(s->experience.expItemButtons[0]);
    wait(0.3);
    EXPECT_EQ(s->noticeTitle->getString(), "Not Enough Items Exp");
}

}  // namespace

// The home's two faces and its ways out: the times at which each face's buttons start to work,
// every button's next screen with the settings it writes, the tutorial's rules, the sound
// switch, the host's links, and a switch of face that stops the other face's steps.
#include <initializer_list>
#include <string>

#include "tests/game/TrangChu/HomeFixture.h"

namespace {

using home_test::HomeTest;

// The main menu's buttons are split by arrival: these five work by 0.32 s, the side buttons by
// 0.62 s. A test that taps one has to run the clock past its group's time.
constexpr const char* kLargeButtons[] = {"mapButton", "bossButton", "characterButton",
                                         "inventoryButton", "shopButton"};
constexpr const char* kSideButtons[] = {"rewardButton", "highscoreButton", "volumeButton",
                                        "youtubeButton"};
// The close button is in this list, so checks on the mode panel cover the way back to the main
// menu as well.
constexpr const char* kModeButtons[] = {"storyButton",    "campaignButton", "arenaButton",
                                        "survivalButton", "teamButton",     "modeCloseButton"};

// Looks the name up afresh in the running scene, so it follows a change of home. The result is
// null both when no node is found and when the node is not an image button.
eng::MenuItemImage* button(const std::string& name) {
    return dynamic_cast<eng::MenuItemImage*>(eng::testing::findNode("//" + name).node);
}

// Working means enabled and visible together. With false, either one missing is enough, so a test
// that must tell hidden from disabled has to check the two itself. A missing button ends this
// helper but not the test that called it.
void expectWorking(std::initializer_list<const char*> names, bool working) {
    for (const char* name : names) {
        SCOPED_TRACE(name);
        ASSERT_NE(button(name), nullptr);
        EXPECT_EQ(button(name)->isEnabled() && button(name)->isVisible(), working);
    }
}

// An array does not turn into an initializer list, so the names are passed on one by one; the
// braces make a list of one and pick the overload above.
template <size_t N>
void expectWorking(const char* const (&names)[N], bool working) {
    for (const char* name : names) expectWorking({name}, working);
}

TEST_F(HomeTest, TheMainMenuBringsInItsLargeButtonsThenItsSideButtons) {
    openHome();
    runTo(0.28);
    expectWorking(kLargeButtons, false);
    runTo(0.32);
    expectWorking(kLargeButtons, true);
    expectWorking(kSideButtons, false);
    runTo(0.62);
    expectWorking(kSideButtons, true);
    expectWorking(kModeButtons, false);
    // The side buttons already work at 0.62 s but may still be moving, so their places are checked
    // later.
    runTo(0.95);
    expectAt(button("rewardButton"), -580, 200);
    expectAt(button("youtubeButton"), 580, 200);
}

TEST_F(HomeTest, AModeLeftSetShowsTheModePanelFirstAndItsCloseBringsTheMenuAndTheBonus) {
    // Any stored mode other than 0 opens the home on the mode panel. The reward count makes a
    // bonus due, which then has to wait for the main menu.
    settings().set(kUserModeGame, 6);
    settings().set(kUserReward, 2);
    TrangChu* home = openHome();
    runTo(0.28);
    expectWorking(kModeButtons, false);
    runTo(0.32);
    expectWorking(kModeButtons, true);
    expectWorking(kLargeButtons, false);
    expectWorking(kSideButtons, false);
    // Three seconds are well past the time the bonus needs on the main menu, so its absence here
    // is due to the mode panel.
    runTo(3);
    EXPECT_FALSE(home->dailyBonus.rewardPanel->isVisible());

    tap("//modeCloseButton");
    EXPECT_EQ(settings().get(kUserModeGame), 0);
    expectWorking(kModeButtons, false);
    runFor(1.6);
    expectWorking(kLargeButtons, false);  // the bonus has switched them off
    EXPECT_TRUE(home->dailyBonus.rewardPanel->isVisible());
}

// One road out of the home: the face that holds the button, the mode stored on leaving and the
// class name of the next scene.
struct RoadCase {
    const char* button;
    bool onModePanel;
    int modeWritten;
    const char* next;
};

// Each button's next screen and the mode it stores; the panel's buttons play out their press
// for 0.25 s first, the main menu's leave at once.
TEST_F(HomeTest, EveryButtonOpensItsScreenWithTheModeItWrites) {
    const RoadCase cases[] = {
        {"storyButton", true, 5, "DauThuong"},        {"campaignButton", true, 1, "CotTruyen"},
        {"arenaButton", true, 7, "DauTruong"},        {"survivalButton", true, 6, "ChonNhanVat"},
        {"teamButton", true, 8, "ChonNhanVat"},       {"bossButton", false, 9, "DauTrum"},
        {"characterButton", false, 0, "ChonNhanVat"}, {"inventoryButton", false, 0, "HomDo"},
        {"shopButton", false, 0, "CuaHang"},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.button);
        // A mode left set (a story mode) opens the home on its mode panel.
        settings().set(kUserModeGame, c.onModePanel ? 3 : 0);
        // The flag starts as the opposite of what the hero and inventory buttons write. Comparing
        // with a std::string compares the text, where two plain pointers would compare addresses.
        settings().set(kUserIsCharacter, c.button == std::string("inventoryButton"));
        // Set to 2 in every round, so the check after the loop speaks only for the last case. The
        // shop button must stay last in the list.
        settings().set(kUserShop, 2);
        openHome();
        runTo(0.65);
        tap(std::string("//") + c.button);
        if (c.onModePanel) {
            runFor(0.2);
            EXPECT_EQ(sceneClass(), "TrangChu");
            // Mode 3 is written by none of the buttons, so it shows that nothing is stored while
            // the press plays. The further 0.1 s brings the total to 0.3 s, past the 0.25 s of the
            // press.
            EXPECT_EQ(settings().get(kUserModeGame), 3);
            runFor(0.1);
        } else {
            director()->stepFrame();
        }
        EXPECT_EQ(sceneClass(), c.next);
        EXPECT_EQ(settings().get(kUserModeGame), c.modeWritten);
    }
    EXPECT_EQ(settings().get(kUserShop), 0);
}

TEST_F(HomeTest, TheHeroAndInventoryButtonsTellWhereTheirScreensReturnTo) {
    // Starts as true so that the inventory button's false is a visible change; the hero button
    // then has to turn it back.
    settings().set(kUserIsCharacter, true);
    openHome();
    runTo(0.4);
    tap("//inventoryButton");
    EXPECT_FALSE(settings().get(kUserIsCharacter));
    openHome();
    runTo(0.4);
    tap("//characterButton");
    EXPECT_TRUE(settings().get(kUserIsCharacter));
}

TEST_F(HomeTest, TheHeroButtonMovesTheTutorialOnOnlyWhileItRuns) {
    // Steps 1, 4, 5 and 6 all end at 5, so a later step is even set back, while 0 and 2 stay. The
    // running steps are those for which the overlay is built.
    for (const auto& [before, after] : std::initializer_list<std::pair<int, int>>{
             {4, 5}, {5, 5}, {6, 5}, {1, 5}, {0, 0}, {2, 2}}) {
        SCOPED_TRACE(before);
        settings().set(kUserTutorial, before);
        openHome();
        runTo(0.4);
        tap("//characterButton");
        director()->stepFrame();
        EXPECT_EQ(settings().get(kUserTutorial), after);
        EXPECT_EQ(sceneClass(), "ChonNhanVat");
    }
}

TEST_F(HomeTest, DuringTheTutorialOnlyTheFreeMapsWorkOnTheModePanel) {
    settings().set(kUserTutorial, 4);
    openHome();
    runTo(0.4);
    tap("//mapButton");
    runFor(0.4);
    expectWorking({"storyButton"}, true);
    for (const char* name : kModeButtons) {
        if (name == std::string("storyButton")) continue;
        SCOPED_TRACE(name);
        // Visible and enabled are checked apart, since expectWorking with false would also pass
        // for hidden buttons. The close button is among them, so the panel cannot be left for the
        // main menu during the tutorial.
        EXPECT_TRUE(button(name)->isVisible());
        EXPECT_FALSE(button(name)->isEnabled());
    }
}

TEST_F(HomeTest, TheSoundButtonFlipsTheSettingTheIconAndTheMusic) {
    settings().set(kUserMusic, true);
    TrangChu* home = openHome();
    eng::Audio& audio = eng::Audio::shared();
    runTo(0.7);
    // Clears what the home's start has logged, so that the missing click below belongs to the tap.
    // Switching off makes no click; switching on does.
    audio.clearLog();
    tap("//volumeButton");
    EXPECT_FALSE(settings().get(kUserMusic));
    EXPECT_EQ(home->menu.volumeIcon->pictureName(), "img_volumeOff.png");
    EXPECT_EQ(audio.music().status, eng::Audio::MusicStatus::Paused);
    EXPECT_FALSE(played("BtClick.mp3"));

    tap("//volumeButton");
    EXPECT_TRUE(settings().get(kUserMusic));
    EXPECT_EQ(home->menu.volumeIcon->pictureName(), "img_volume.png");
    EXPECT_EQ(audio.music().status, eng::Audio::MusicStatus::Playing);
    EXPECT_TRUE(played("BtClick.mp3"));
}

TEST_F(HomeTest, TurningTheSoundOnClicksAndOnlyResumesTheMusic) {
    openHome();
    eng::Audio& audio = eng::Audio::shared();
    runTo(0.7);
    tap("//volumeButton");
    EXPECT_TRUE(settings().get(kUserMusic));
    EXPECT_TRUE(played("BtClick.mp3"));
    // The home was built with sound off, so the background music was never started. The button
    // only asks to resume and does not start the track itself.
    EXPECT_FALSE(played("BgSound.mp3"));
    ASSERT_FALSE(audio.log().empty());
    EXPECT_EQ(audio.log().back().call, "resumeMusic");
}

TEST_F(HomeTest, TheCommunityAndVideoButtonsCallTheHostAndTheHomeStays) {
    openHome();
    runTo(0.7);
    tap("//highscoreButton");
    tap("//youtubeButton");
    EXPECT_TRUE(host->called("OpenFacebook"));
    EXPECT_TRUE(host->called("OpenYoutube"));
    EXPECT_EQ(sceneClass(), "TrangChu");
}

TEST_F(HomeTest, AnEarlySwitchToTheModePanelStopsTheMainMenusLaterSteps) {
    settings().set(kUserReward, 2);
    TrangChu* home = openHome();
    // At 0.35 s the large buttons work but the side buttons' step, due by 0.62 s, is still to
    // come. The tap falls between the two on purpose.
    runTo(0.35);
    tap("//mapButton");
    // Counted from the home's entry, this passes the times of the side buttons, the sale tag and
    // the bonus; a step left running would show one of them over the mode panel.
    runTo(2.5);
    expectWorking(kSideButtons, false);
    EXPECT_FALSE(home->menu.rewardIcon->isVisible());
    EXPECT_EQ(home->menu.saleTag1->getOpacity(), 0);
    EXPECT_FALSE(home->dailyBonus.rewardPanel->isVisible());
    expectWorking(kModeButtons, true);
    // The first entry is still to come when the main menu returns.
    EXPECT_TRUE(home->firstEntry);
}

TEST_F(HomeTest, EachReturnOfTheMainMenuPulsesItsBandOnce) {
    TrangChu* home = openHome();
    for (int round = 0; round < 2; ++round) {
        runFor(1.5);
        tap("//mapButton");
        runFor(0.7);
        tap("//modeCloseButton");
    }
    runFor(1.5);
    // After two returns a pulse that was not stopped on leaving would still run beside the new
    // one, giving two or more actions.
    EXPECT_EQ(home->menu.menuBand->getNumberOfRunningActions(), 1u);
}

TEST_F(HomeTest, SwitchingTheButtonsOnWakesOnlyTheFaceOnScreen) {
    settings().set(kUserModeGame, 6);
    TrangChu* home = openHome();
    runTo(0.5);
    home->enableBt(false);
    expectWorking(kModeButtons, false);
    // Popups switch buttons off and on through this call. If it woke both faces, the hidden main
    // menu's buttons would be enabled behind the mode panel.
    home->enableBt(true);
    expectWorking(kModeButtons, true);
    EXPECT_FALSE(home->menu.mapButton->isEnabled());
    EXPECT_FALSE(home->menu.shopButton->isEnabled());
}

}  // namespace

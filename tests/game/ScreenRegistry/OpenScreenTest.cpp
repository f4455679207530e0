// The table of screens and openScreen: every screen has one row, its factory builds that screen
// and hands it to the scene manager, the loading scene takes its flag; a screen asked for
// without its factory (a flag that does not fit, a table never registered) opens nothing and
// says so.
#include <string>

#include "ChuyenTrang/ChuyenTrang.h"
#include "CotTruyen/CotTruyen.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "common/Screens.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/ScreenTest.h"

namespace game::test {
namespace {

constexpr int kScreens = static_cast<int>(Screen::TeamBattle) + 1;

class OpenScreenTest : public ScreenTest {};

TEST_F(OpenScreenTest, EveryScreenHasOneRowAndOpensAsItsOwnClass) {
    ASSERT_EQ(screenFactories().size(), static_cast<size_t>(kScreens));
    for (int i = 0; i < kScreens; ++i) {
        const Screen screen = static_cast<Screen>(i);
        const ScreenFactory* row = nullptr;
        for (const ScreenFactory& f : screenFactories())
            if (f.screen == screen) {
                EXPECT_EQ(row, nullptr) << "two rows for screen " << i;
                row = &f;
            }
        ASSERT_NE(row, nullptr) << "no row for screen " << i;
        // Exactly one factory: the loading scene's takes the flag, every other none.
        EXPECT_NE(row->create == nullptr, row->createWithFlag == nullptr) << row->name;
        eng::Scene* opened = row->create ? openScreen(screen) : openScreen(screen, false);
        ASSERT_NE(opened, nullptr) << row->name;
        EXPECT_EQ(eng::testing::sceneClassOf(opened), row->name);
        EXPECT_EQ(director()->pendingScene(), opened) << row->name;
    }
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), screenFactories().back().name);
}

TEST_F(OpenScreenTest, TheLoadingSceneTakesWhetherABattleHasJustEnded) {
    for (const bool battleEnded : {true, false}) {
        ASSERT_NE(openScreen(Screen::Loading, battleEnded), nullptr);
        EXPECT_EQ(ENDGAME, battleEnded);
    }
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChuyenTrang");
}

TEST_F(OpenScreenTest, AScreenWithoutItsFactoryOpensNothingAndIsReported) {
    open<CotTruyen>();
    const eng::Scene* running = director()->runningScene();
    struct Case {
        const char* what;
        bool registered;
        eng::Scene* (*open)();
    };
    const Case cases[] = {
        {"a flag for the home", true, [] { return openScreen(Screen::Home, true); }},
        {"no flag for the loading scene", true, [] { return openScreen(Screen::Loading); }},
        {"the home before the table", false, [] { return openScreen(Screen::Home); }},
    };
    for (const Case& c : cases) {
        if (!c.registered) setScreenFactories({});
        eng::test::CapturedReports reports;
        EXPECT_EQ(c.open(), nullptr) << c.what;
        EXPECT_EQ(reports.count({"openScreen", "no factory"}), 1u) << c.what;
        EXPECT_EQ(director()->pendingScene(), nullptr) << c.what;
        registerScreens();
    }
    director()->stepFrame();
    EXPECT_EQ(director()->runningScene(), running);
}

}  // namespace
}  // namespace game::test

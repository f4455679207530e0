// The notice popup in both copies: built hidden, the panel's growth and shrinking with their
// timings, the results' contents after the growth, the home's layouts by flag (first match),
// its font reset, and the OK and Cancel handlers.
#include <string>

#include "NoticePopup/NoticePopup.h"
#include "engine/runtime/Director.h"
#include "engine/testing/NodePath.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInput.h"

namespace {

// Tests the popup on a bare scene, without the screens that use it. A test builds one of the two
// copies, opens or closes it, advances the clock past or into the panel's animation, and checks
// what shows and which buttons take taps. The results copy makes its own container for its button,
// while the home copy puts its buttons into a menu that the fixture supplies. The handlers only
// count their calls, so a tap leaves the popup open.
class NoticePopupTest : public eng::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        homeMenu = eng::Menu::create();
        homeMenu->setPosition(0, 0);
        // Order 1100 lies above the dimmer and the panel of the home copy, which are at 1000, so
        // the buttons added to this menu are drawn over them.
        scene()->addChild(homeMenu, 1100);
    }
    void buildResults() {
        popup.createResults(*scene(), [this] { ++oks; });
    }
    void buildHome() {
        popup.createHome(
            *scene(), *homeMenu, [this] { ++oks; }, [this] { ++cancels; });
    }
    void openHome(const HomeNoticeFlags& f) {
        flags = f;
        // Passes a function and not the flags themselves, because the popup asks for them when the
        // panel has grown. A test can change the member in between.
        popup.open([this] { return flags; });
    }
    // Converts the expected factors as the engine does for design sizes, and compares as floats to
    // allow for rounding.
    static void expectScale(const eng::Node* node, float kx, float ky) {
        const eng::Vec2 s = eng::designScale(kx, ky);
        EXPECT_FLOAT_EQ(node->getScaleX(), s.x);
        EXPECT_FLOAT_EQ(node->getScaleY(), s.y);
    }
    static void expectAt(const eng::Node* node, float dx, float dy) {
        EXPECT_EQ(node->getPosition(), eng::designPoint(dx, dy));
    }
    static void run(double seconds) { director()->advanceSeconds(seconds); }

    NoticePopup popup;
    eng::Menu* homeMenu = nullptr;
    // Read by the function given to open, so its value counts at the end of the growth and not at
    // the call.
    HomeNoticeFlags flags;
    int oks = 0;
    int cancels = 0;
};

TEST_F(NoticePopupTest, ResultsCopyIsBuiltHiddenWithItsOwnContainer) {
    buildResults();
    const eng::Node* built[] = {popup.notifyDimmer, popup.notifyPanel, popup.notifyIcon,
                                popup.notifyText1, popup.notifyOk};
    for (const eng::Node* node : built) EXPECT_FALSE(node->isVisible()) << node->getName();
    EXPECT_FALSE(popup.notifyOk->isEnabled());
    // The results copy has no title and no Cancel button, so code shared by both copies must allow
    // for null here.
    EXPECT_EQ(popup.notifyTitle, nullptr);
    EXPECT_EQ(popup.notifyCancel, nullptr);
    EXPECT_EQ(popup.notifyDimmer->getLocalZOrder(), 999);
    EXPECT_EQ(popup.notifyPanel->getLocalZOrder(), 999);
    // One above the dimmer and the panel at 999, so that the button lies over them.
    EXPECT_EQ(popup.notifyMenu->getLocalZOrder(), 1000);
    EXPECT_EQ(popup.notifyMenu->getParent(), scene());
    EXPECT_EQ(popup.notifyOk->getParent(), popup.notifyMenu);
    EXPECT_EQ(popup.notifyDimmer->getOpacity(), 200);
    EXPECT_EQ(popup.notifyIcon->pictureName(), "img_warning.png");
    EXPECT_EQ(popup.notifyText1->getString(), "Not Enough Honors !!!");
    expectScale(popup.notifyPanel, 0, 0);
    expectAt(popup.notifyOk, 190, -80);
}

TEST_F(NoticePopupTest, HomeCopyIsBuiltHiddenIntoTheHomesContainer) {
    buildHome();
    EXPECT_EQ(popup.notifyDimmer->getLocalZOrder(), 1000);
    EXPECT_EQ(popup.notifyPanel->getLocalZOrder(), 1000);
    EXPECT_EQ(popup.notifyMenu, homeMenu);
    // Both copies hide and disable their buttons when built; this matters more here, as the menu
    // belongs to the home and stays in use while the popup is closed.
    EXPECT_EQ(popup.notifyCancel->getParent(), homeMenu);
    EXPECT_FALSE(popup.notifyCancel->isEnabled());
    EXPECT_FALSE(popup.notifyTitle->isVisible());
    EXPECT_EQ(popup.notifyText2->getString(), "Do You Want Buy More Honors !");
    EXPECT_EQ(popup.notifyIcon->pictureName(), "icon_honor.png");
}

TEST_F(NoticePopupTest, ResultsCopyShowsItsContentsOnceGrownAndKeepsItsWidthWhenClosed) {
    buildResults();
    popup.open();
    EXPECT_TRUE(popup.notifyDimmer->isVisible());
    EXPECT_TRUE(popup.notifyPanel->isVisible());
    // At 0.25 s the panel is still growing and the contents are hidden; by 0.35 s it has its full
    // scale and they show together.
    run(0.25);
    EXPECT_FALSE(popup.notifyText1->isVisible());
    EXPECT_FALSE(popup.notifyOk->isEnabled());
    run(0.1);
    expectScale(popup.notifyPanel, 0.65f, 0.55f);
    EXPECT_TRUE(popup.notifyIcon->isVisible());
    EXPECT_TRUE(popup.notifyText1->isVisible());
    EXPECT_TRUE(popup.notifyOk->isVisible());
    EXPECT_TRUE(popup.notifyOk->isEnabled());
    expectAt(popup.notifyText1, 0, 20);

    // Closing hides the contents and disables OK at once, while the panel and the dimmer stay
    // until the shrinking ends, between 0.1 and 0.2 s later.
    popup.close();
    EXPECT_FALSE(popup.notifyIcon->isVisible());
    EXPECT_FALSE(popup.notifyText1->isVisible());
    EXPECT_FALSE(popup.notifyOk->isEnabled());
    EXPECT_TRUE(popup.notifyPanel->isVisible());
    run(0.1);
    EXPECT_TRUE(popup.notifyDimmer->isVisible());
    run(0.1);
    // Only the height goes to 0; the width keeps its 0.65.
    expectScale(popup.notifyPanel, 0.65f, 0);
    EXPECT_FALSE(popup.notifyDimmer->isVisible());
    EXPECT_FALSE(popup.notifyPanel->isVisible());

    // A later opening grows the height only.
    popup.open();
    run(0.15);
    // Partway through the second growth the width is already full, left over from the closing, and
    // only the height is still on its way.
    EXPECT_FLOAT_EQ(popup.notifyPanel->getScaleX(), eng::designScale(0.65f, 0).x);
    EXPECT_GT(popup.notifyPanel->getScaleY(), 0);
}

// One set of flags with the layout expected from it. Null for icon or text2 means that the node is
// hidden; positions and scales are in design units.
struct LayoutCase {
    const char* what;
    HomeNoticeFlags flags;
    const char* icon;  // null: hidden
    const char* title;
    eng::Vec2 titleAt;
    const char* text1;
    const char* font1;
    eng::Vec2 text1At;
    const char* text2;  // null: hidden
    eng::Vec2 okAt;
    float okScale;
    bool cancel;
    eng::Vec2 panel;
};

// Several cases set more than one flag to fix the order: honors before gems, gems before a pending
// video, that before the missing network, and that before the missing video. With no flag set the
// popup is a question with Cancel.
TEST_F(NoticePopupTest, HomeCopyTakesTheFirstLayoutWhoseFlagIsSet) {
    const char* yellow = "fonts/UYellowFont.fnt";
    const LayoutCase cases[] = {
        {"honors win over gems and a pending video",
         {true, true, true, false, false},
         "icon_honor.png",
         "Caller title",
         {0, 97},
         "Caller text",
         yellow,
         {-30, 15},
         nullptr,
         {100, -70},
         0.75f,
         false,
         {0.4f, 0.5f}},
        {"gems in green",
         {false, true, true, false, false},
         "icon_gem.png",
         "Caller title",
         {0, 97},
         "Caller text",
         "fonts/UGreenFont.fnt",
         {-30, 15},
         nullptr,
         {100, -70},
         0.75f,
         false,
         {0.4f, 0.5f}},
        {"waiting for a video",
         {false, false, true, true, false},
         nullptr,
         "Caller title",
         {0, 145},
         "Caller text",
         yellow,
         {0, 25},
         nullptr,
         {225, -125},
         0.85f,
         false,
         {0.75f, 0.8f}},
        {"no network: fixed texts",
         {false, false, false, true, true},
         nullptr,
         "Notification",
         {0, 145},
         "You Need Internet Access",
         yellow,
         {0, 35},
         "To Get More Rewards.",
         {225, -125},
         0.85f,
         false,
         {0.75f, 0.8f}},
        {"no video: fixed texts",
         {false, false, false, false, true},
         nullptr,
         "Notification",
         {0, 145},
         "Not Have Videos Right Now",
         yellow,
         {0, 35},
         "Try Again At Another Time.",
         {225, -125},
         0.85f,
         false,
         {0.75f, 0.8f}},
        {"a bought pack under the title last shown",
         {.saleBought = true},
         nullptr,
         "Caller title",
         {0, 145},
         "Caller text",
         yellow,
         {0, 35},
         "Caller second",
         {85, -125},
         0.85f,
         true,
         {0.75f, 0.8f}},
        {"a question with Cancel",
         {},
         nullptr,
         "Notification",
         {0, 145},
         "Caller text",
         yellow,
         {0, 35},
         "Caller second",
         {85, -125},
         0.85f,
         true,
         {0.75f, 0.8f}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Run again for each case, followed by a new build, because a layout changes fonts,
        // positions and texts that the next case would otherwise inherit.
        SetUp();
        buildHome();
        // Marks the texts as the caller's own. A layout that expects them back must leave them
        // alone, while one with fixed wording must replace them; the plain question replaces the
        // title only.
        popup.notifyTitle->setString("Caller title");
        popup.notifyText1->setString("Caller text");
        popup.notifyText2->setString("Caller second");
        openHome(c.flags);
        run(0.3);
        expectScale(popup.notifyPanel, c.panel.x, c.panel.y);
        EXPECT_EQ(popup.notifyIcon->isVisible(), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(popup.notifyIcon->pictureName(), c.icon);
            expectAt(popup.notifyIcon, 60, 15);
        }
        EXPECT_TRUE(popup.notifyTitle->isVisible());
        EXPECT_EQ(popup.notifyTitle->getString(), c.title);
        expectAt(popup.notifyTitle, c.titleAt.x, c.titleAt.y);
        EXPECT_EQ(popup.notifyText1->getString(), c.text1);
        EXPECT_EQ(popup.notifyText1->getBMFontFilePath(), c.font1);
        expectAt(popup.notifyText1, c.text1At.x, c.text1At.y);
        EXPECT_EQ(popup.notifyText2->isVisible(), c.text2 != nullptr);
        if (c.text2) {
            EXPECT_EQ(popup.notifyText2->getString(), c.text2);
        }
        EXPECT_TRUE(popup.notifyOk->isEnabled());
        expectAt(popup.notifyOk, c.okAt.x, c.okAt.y);
        // The larger OK button is not scaled evenly: 0.85 wide goes with 0.9 high, while the 0.75
        // one is the same both ways.
        expectScale(popup.notifyOk, c.okScale, c.okScale == 0.85f ? 0.9f : c.okScale);
        EXPECT_EQ(popup.notifyCancel->isVisible(), c.cancel);
        EXPECT_EQ(popup.notifyCancel->isEnabled(), c.cancel);
        if (c.cancel) {
            expectAt(popup.notifyCancel, 225, -125);
        }
    }
}

TEST_F(NoticePopupTest, HomeCopyChoosesItsLayoutWhenThePanelHasGrown) {
    buildHome();
    openHome({.videoPending = true});
    run(0.1);
    // Changed 0.1 s into the growth. Flags read at opening would give the waiting layout without
    // Cancel; read at the end they give the question, with OK at 85 and Cancel shown.
    flags.videoPending = false;  // the video ended while the panel grew
    run(0.2);
    EXPECT_TRUE(popup.notifyCancel->isVisible());
    expectAt(popup.notifyOk, 85, -125);
}

TEST_F(NoticePopupTest, HomeCopyGoesBackToYellowAndHidesItsTitleOnlyOnceShrunk) {
    buildHome();
    openHome({.gemReward = true});
    run(0.3);
    EXPECT_EQ(popup.notifyText1->getBMFontFilePath(), "fonts/UGreenFont.fnt");
    int closed = 0;
    // The texts and buttons go at once, but the title stays until the panel has shrunk: it still
    // shows at 0.05 s and is gone at 0.11 s. The callback runs once, only after that.
    popup.close([&closed] { ++closed; });
    EXPECT_FALSE(popup.notifyText1->isVisible());
    EXPECT_FALSE(popup.notifyOk->isVisible());
    EXPECT_FALSE(popup.notifyCancel->isEnabled());
    run(0.05);
    EXPECT_TRUE(popup.notifyTitle->isVisible());
    EXPECT_EQ(closed, 0);
    run(0.06);
    // Both directions shrink to 0 here, unlike the results copy, which keeps its width.
    expectScale(popup.notifyPanel, 0, 0);
    EXPECT_FALSE(popup.notifyTitle->isVisible());
    EXPECT_FALSE(popup.notifyDimmer->isVisible());
    EXPECT_EQ(closed, 1);

    openHome({});
    // Checked with no time advanced after opening: the green font and the title height of 97 left
    // by the gem layout must already be replaced by yellow and 145.
    EXPECT_EQ(popup.notifyText1->getBMFontFilePath(), "fonts/UYellowFont.fnt");
    expectAt(popup.notifyTitle, 0, 145);
}

TEST_F(NoticePopupTest, OkAndCancelCallTheScreensHandlersOnlyWhileShown) {
    buildHome();
    // The button has its place from the start, so this tap hits its centre; being hidden and
    // disabled it must not call the handler.
    eng::test::tap(eng::test::centreOf(popup.notifyOk));
    EXPECT_EQ(oks, 0);
    openHome({});
    run(0.3);
    eng::test::tap(eng::test::centreOf(popup.notifyOk));
    eng::test::tap(eng::test::centreOf(popup.notifyCancel));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 1);
}

}  // namespace

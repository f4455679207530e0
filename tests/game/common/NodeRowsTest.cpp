// The node-row builder: each kind of row makes its node, named, placed at its design point with
// its design scale under its parent at its z, in its start state, with its button handler.
#include "common/NodeRows.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace {

// Builds small screens from row tables and inspects the nodes that result. A row names the member
// that receives its node, so after buildNodeRows the tests read the screen's own pointers and
// lists, and nodeOf leads from a row back to its node. A parent is named by member too, and its
// slot is filled before the row that uses it, either by an earlier row or by the test. The owner
// may be the screen itself or a plain struct that is given a screen to build onto. Handlers are
// members of the owner, so a click shows up in its counters.
struct Screen : eng::Layer {
    eng::Menu* menu = nullptr;
    eng::Sprite* panel = nullptr;
    eng::Label* title = nullptr;
    eng::MenuItemImage* okButton = nullptr;
    eng::MenuItemImage* hiddenButton = nullptr;
    eng::ProgressBar* bar = nullptr;
    eng::ColorSprite* shade = nullptr;
    eng::Button* widgetButton = nullptr;
    std::vector<eng::Sprite*> marks;
    eng::Sprite* neverBuilt = nullptr;
    float dim = 80;
    bool wide = false;
    int clicks = 0;
    void okClick() { ++clicks; }
};

// Serves as a row's condition: it gets the owner, and while wide is false the row makes no node.
bool onlyWide(const Screen& s) {
    return s.wide;
}

using S = Screen;
// Order matters here: panel comes before title, which hangs under it, and the two marks rows fill
// their list in table order. No row makes the menu, so the test must.
const NodeRow<Screen> kRows[] = {
    {.slot = &S::panel,
     .name = "panel",
     .file = "panel.png",
     .at = {100, -50},
     .scale = {2, 3},
     .z = 5},
    {.slot = &S::title,
     .name = "title",
     .file = "fonts/UYellowFont.fnt",
     .text = "Hello",
     .at = {0, 10},
     .parent = &S::panel,
     .z = 2,
     .anchor = {0, 0.5f}},
    {.slot = &S::okButton,
     .name = "okButton",
     .file = "ok.png",
     .at = {0, -100},
     .parent = &S::menu,
     .opacityFrom = &S::dim,
     .onClick = &S::okClick},
    {.slot = &S::hiddenButton,
     .name = "hiddenButton",
     .file = "x.png",
     .at = {0, 0},
     .parent = &S::menu,
     .visible = false},
    {.slot = &S::bar,
     .name = "bar",
     .file = "bar.png",
     .at = {0, 0},
     .opacity = 0,
     .midpoint = {0, 1},
     .rate = {1, 1},
     .percent = 40},
    {.slot = &S::shade, .name = "shade", .file = "", .at = {0, 0}, .z = 9, .opacity = 200},
    {.slot = &S::widgetButton,
     .name = "widgetButton",
     .file = "w.png",
     .at = {0, 0},
     .enabled = false},
    {.slot = &S::marks, .name = "marks", .file = "m.png", .at = {-10, 0}},
    {.slot = &S::marks, .name = "marks", .file = "m.png", .at = {10, 0}},
    {.slot = &S::neverBuilt, .name = "neverBuilt", .file = "n.png", .at = {0, 0}, .when = onlyWide},
};

class NodeRowsTest : public game::test::GameTest {};

TEST_F(NodeRowsTest, EachRowMakesItsNodeInPlaceAndInItsStartState) {
    // The Ref holds the screen for the whole test; the raw pointers in its members are read only
    // while it lives.
    eng::Ref<Screen> screen(eng::create<Screen>());
    // The menu has to be there before the rows are built, because two button rows name it as their
    // parent.
    screen->menu = eng::Menu::create();
    screen->addChild(screen->menu);
    buildNodeRows<Screen>(*screen, kRows);

    // Expected values go through the same design conversion as the rows, so the test doesn't
    // depend on the size of the window.
    const eng::Vec2 at = eng::designPoint(100, -50);
    const eng::Vec2 scale = eng::designScale(2, 3);
    EXPECT_EQ(screen->panel->getName(), "panel");
    EXPECT_EQ(screen->panel->getParent(), screen.get());
    EXPECT_EQ(screen->panel->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(screen->panel->getPositionX(), at.x);
    EXPECT_FLOAT_EQ(screen->panel->getPositionY(), at.y);
    EXPECT_FLOAT_EQ(screen->panel->getScaleX(), scale.x);
    EXPECT_FLOAT_EQ(screen->panel->getScaleY(), scale.y);

    EXPECT_EQ(screen->title->getParent(), screen->panel);
    EXPECT_EQ(screen->title->getString(), "Hello");
    EXPECT_EQ(screen->title->getAnchorPoint(), eng::Vec2(0, 0.5f));

    EXPECT_EQ(screen->okButton->getParent(), screen->menu);
    // The row gives no number but points at dim, so the opacity is the 80 the screen holds when
    // the rows are built.
    EXPECT_EQ(screen->okButton->getOpacity(), 80);
    EXPECT_TRUE(screen->okButton->isEnabled());
    screen->okButton->activate();
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_FALSE(screen->hiddenButton->isVisible());
    // The row sets only visible to false; a hidden button is switched off as well, so it can't
    // take clicks while unseen.
    EXPECT_FALSE(screen->hiddenButton->isEnabled());
    // This button stays visible and is off through its own enabled field.
    EXPECT_FALSE(screen->widgetButton->isEnabled());

    EXPECT_FLOAT_EQ(screen->bar->getPercentage(), 40);
    EXPECT_EQ(screen->bar->getMidpoint(), eng::Vec2(0, 1));
    // Both axes follow the percentage: 40 % of the width and of the height, pinned at the top.
    const eng::Size barSize = screen->bar->getContentSize();
    EXPECT_FLOAT_EQ(screen->bar->shownRect().size.width, barSize.width * 0.4f);
    EXPECT_FLOAT_EQ(screen->bar->shownRect().size.height, barSize.height * 0.4f);
    EXPECT_EQ(screen->bar->getOpacity(), 0);
    EXPECT_EQ(screen->shade->getOpacity(), 200);
    // A row with an empty file name makes a plain colour sprite, and it spans the full visible
    // width.
    EXPECT_EQ(screen->shade->getContentSize().width, director()->visibleSize().width);

    ASSERT_EQ(screen->marks.size(), 2u);
    // A node in a list gets its index added to the name, so nodes from rows with the same name can
    // be told apart.
    EXPECT_EQ(screen->marks[1]->getName(), "marks[1]");
    // Row 8 is the second marks row. Both rows name the same slot, so nodeOf must work out which
    // element belongs to the row.
    EXPECT_EQ(nodeOf(*screen, kRows[8]), screen->marks[1]);
    // A row whose condition fails leaves its slot null, and nodeOf returns null for it too.
    EXPECT_EQ(screen->neverBuilt, nullptr);
    EXPECT_EQ(nodeOf(*screen, kRows[9]), nullptr);
}

// A second owner whose menu comes from a row of its own, with lists of labels and of buttons
// beside it.
struct ListScreen : eng::Layer {
    eng::Menu* buttons = nullptr;
    std::vector<eng::Label*> lines;
    std::vector<eng::MenuItemImage*> slots;
    int lastSlot = -1;
    void slot0Click() { lastSlot = 0; }
    void slot1Click() { lastSlot = 1; }
};

using L = ListScreen;
// The menu row comes first because the slots rows hang their buttons under it. Its offset of 300,
// 200 is there to show that it has no effect.
const NodeRow<ListScreen> kListRows[] = {
    {.slot = &L::buttons, .name = "buttons", .file = "", .at = {300, 200}, .z = 100},
    {.slot = &L::lines,
     .name = "lines",
     .file = "fonts/UBlueFont.fnt",
     .text = "top",
     .at = {0, 50}},
    {.slot = &L::lines,
     .name = "lines",
     .file = "fonts/UBlueFont.fnt",
     .text = "low",
     .at = {0, 0}},
    {.slot = &L::slots,
     .name = "slots",
     .file = "a.png",
     .at = {-100, 0},
     .parent = &L::buttons,
     .onClick = &L::slot0Click},
    {.slot = &L::slots,
     .name = "slots",
     .file = "b.png",
     .pressed = "bclick.png",
     .disabled = "boff.png",
     .at = {100, 0},
     .parent = &L::buttons,
     .visible = false,
     .onClick = &L::slot1Click},
};

TEST_F(NodeRowsTest, AMenuRowStandsAtTheOriginAndListsOfLabelsAndButtonsFillInOrder) {
    eng::Ref<ListScreen> screen(eng::create<ListScreen>());
    buildNodeRows<ListScreen>(*screen, kListRows);

    ASSERT_NE(screen->buttons, nullptr);
    EXPECT_EQ(screen->buttons->getName(), "buttons");
    EXPECT_EQ(screen->buttons->getParent(), screen.get());
    EXPECT_EQ(screen->buttons->getLocalZOrder(), 100);
    // The menu ignores the offset in its row. If it moved, each button under it would be shifted
    // by the same amount.
    EXPECT_EQ(screen->buttons->getPosition(), eng::Vec2(0, 0));

    ASSERT_EQ(screen->lines.size(), 2u);
    EXPECT_EQ(screen->lines[1]->getName(), "lines[1]");
    EXPECT_EQ(screen->lines[1]->getString(), "low");
    ASSERT_EQ(screen->slots.size(), 2u);
    EXPECT_EQ(screen->slots[0]->getParent(), screen->buttons);
    // With the menu at the origin, a button's own position is its design point on the screen.
    EXPECT_EQ(screen->slots[0]->getPosition(), eng::designPoint(-100, 0));
    // A row's own pressed and disabled pictures, else its one picture for all three.
    EXPECT_EQ(screen->slots[0]->selectedImage(), "a.png");
    EXPECT_EQ(screen->slots[0]->disabledImage(), "a.png");
    EXPECT_EQ(screen->slots[1]->normalImage(), "b.png");
    EXPECT_EQ(screen->slots[1]->selectedImage(), "bclick.png");
    EXPECT_EQ(screen->slots[1]->disabledImage(), "boff.png");
    EXPECT_FALSE(screen->slots[1]->isEnabled());
    // The row is hidden, so its button starts off and has to be enabled before the click can reach
    // slot1Click.
    screen->slots[1]->setEnabled(true);
    screen->slots[1]->activate();
    EXPECT_EQ(screen->lastSlot, 1);
    // Row 4 is the second slots row. The lines rows before it fill another list and don't count
    // towards its index.
    EXPECT_EQ(nodeOf(*screen, kListRows[4]), screen->slots[1]);
}

// A part of a screen that is no node itself: its rows go onto the screen it is given, or under
// a menu it holds, and its handlers are its own.
struct ScreenPart {
    // Filled by the part's own first row, ahead of the claim button that hangs under it.
    eng::Menu* menu = nullptr;
    eng::Sprite* badge = nullptr;
    eng::MenuItemImage* claimButton = nullptr;
    int claims = 0;
    void claimClick() { ++claims; }
};

using P = ScreenPart;
// The menu and badge rows name no parent, so they go onto the screen passed to the builder.
const NodeRow<ScreenPart> kPartRows[] = {
    {.slot = &P::menu, .name = "menu", .file = "", .at = {0, 0}, .z = 50},
    {.slot = &P::badge, .name = "badge", .file = "badge.png", .at = {20, 30}, .z = 7},
    {.slot = &P::claimButton,
     .name = "claimButton",
     .file = "claim.png",
     .at = {0, -40},
     .parent = &P::menu,
     .onClick = &P::claimClick},
};

TEST_F(NodeRowsTest, APartBuildsItsRowsOntoTheScreenItIsGiven) {
    eng::Ref<eng::Scene> screen(eng::Scene::create());
    // The part holds plain pointers only; the nodes hang in the screen's tree, which is declared
    // first and so outlives the part.
    ScreenPart part;
    buildNodeRows<ScreenPart>(part, kPartRows, *screen);

    EXPECT_EQ(part.menu->getParent(), screen.get());
    EXPECT_EQ(part.badge->getParent(), screen.get());
    EXPECT_EQ(part.badge->getLocalZOrder(), 7);
    EXPECT_EQ(part.badge->getPosition(), eng::designPoint(20, 30));
    EXPECT_EQ(part.claimButton->getParent(), part.menu);
    // The click must land on the part, not on the screen its nodes were added to.
    part.claimButton->activate();
    EXPECT_EQ(part.claims, 1);
}

// A part whose rows go under its own layout, where design offsets count from the layout's centre.
struct PagePart {
    // No row makes the layout; the test creates it and sizes it before building.
    eng::Layout* page = nullptr;
    eng::Sprite* tag = nullptr;
    std::vector<eng::Label*> prices;
    std::vector<eng::Button*> slots;
    int taps = 0;
    void slotClick() { ++taps; }
};

using G = PagePart;
// The tag row has no parent and is placed on the screen, while the other rows go under the page,
// so one table covers both ways of counting offsets.
const NodeRow<PagePart> kPageRows[] = {
    {.slot = &G::tag, .name = "tag", .file = "t.png", .at = {10, 20}, .rotation = 30},
    {.slot = &G::slots,
     .name = "slots",
     .file = "s.png",
     .at = {-130, 115},
     .parent = &G::page,
     .onClick = &G::slotClick},
    {.slot = &G::prices,
     .name = "prices",
     .file = "fonts/UPinkFont.fnt",
     .text = "0.99$",
     .at = {-130, 45},
     .scale = {0.65f, 0.65f},
     .parent = &G::page},
    {.slot = &G::prices,
     .name = "prices",
     .file = "fonts/UPinkFont.fnt",
     .at = {130, 45},
     .parent = &G::page},
};

TEST_F(NodeRowsTest, ALayoutsRowsStandAtDesignOffsetsFromItsCentre) {
    eng::Ref<eng::Scene> screen(eng::Scene::create());
    PagePart part;
    part.page = eng::Layout::create();
    // The size must be set before the rows are built, since their offsets count from the centre:
    // 800 by 400 puts it at 400, 200.
    part.page->setContentSize({800, 400});
    screen->addChild(part.page);
    buildNodeRows<PagePart>(part, kPageRows, *screen);

    EXPECT_EQ(part.tag->getParent(), screen.get());
    EXPECT_EQ(part.tag->getPosition(), eng::designPoint(10, 20));
    EXPECT_FLOAT_EQ(part.tag->getRotation(), 30);

    ASSERT_EQ(part.prices.size(), 2u);
    EXPECT_EQ(part.prices[0]->getParent(), part.page);
    EXPECT_EQ(part.prices[1]->getName(), "prices[1]");
    // A design offset of -130 is converted first and then added to the centre's 400, so the label
    // stands left of the middle.
    EXPECT_FLOAT_EQ(part.prices[0]->getPositionX(), 400 + eng::designX(-130));
    EXPECT_FLOAT_EQ(part.prices[0]->getPositionY(), 200 + eng::designY(45));
    EXPECT_FLOAT_EQ(part.prices[0]->getScaleX(), eng::designScale(0.65f, 0.65f).x);

    ASSERT_EQ(part.slots.size(), 1u);
    // A list with a single node still gets an index in the name.
    EXPECT_EQ(part.slots[0]->getName(), "slots[0]");
    EXPECT_FLOAT_EQ(part.slots[0]->getPositionY(), 200 + eng::designY(115));
    // Row 3 is the second prices row, after one tag row and one slots row, so it leads to
    // prices[1].
    EXPECT_EQ(nodeOf(part, kPageRows[3]), part.prices[1]);
}

}  // namespace

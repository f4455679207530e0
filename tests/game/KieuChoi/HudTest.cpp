// The battle HUD: every node with its picture or font, text, place, scale, parent, depth and
// start; what each mode adds; the skill backdrop of the wide maps; the pause menu's opening and
// closing on the clock; the fighters' HUD anchors; and the loop acting on the built nodes.
#include <algorithm>
#include <string>

#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/testing/NodePath.h"
#include "engine/ui/Menu.h"
#include "tests/game/KieuChoi/BattleFixture.h"

namespace battle_test {
namespace {

// The values index the parents array of the first test: Layer is 0, World 1 and Menu 2. Adding or
// moving one here means changing that array in the same way, or nodes get compared with the wrong
// parent.
enum class In { Layer, World, Menu };

// One expected node. dx and dy go through designPoint and kx and ky through designScale before
// they are compared, so a row holds design numbers and not screen ones. A null text skips the text
// check, while an empty text is still compared and demands an empty label.
struct NodeCase {
    // Neighbouring rows of one mode share a battle, so the order of the rows affects only the
    // number of builds. As listed, the modes run 1, 3, 6, 7, 2, 1, which makes six builds.
    int mode;  // a mode that builds the node
    const char* name;
    const char* file;  // picture, or a label's font
    const char* text;  // labels only
    float dx, dy, kx, ky;
    In parent;
    int z;
    bool visible;
    int opacity;
};

// The values hold for a battle that has been built but not stepped. Hidden, transparent and folded
// are separate starts: coolDownSprite is visible with opacity 0, pausePanel is hidden with opacity
// 255 and scale 0, and skillButton is both hidden and transparent. A change to one of them must
// not be made up for by another, since each is compared on its own.
const NodeCase kNodes[] = {
    {1, "specialGlow1", "BgSpecEffect.png", nullptr, 0, -200, 1, 0.5f, In::World, 0, false, 255},
    {1, "specialGlow2", "BgSpecEffect.png", nullptr, 1334, -200, 1, 0.5f, In::World, 0, false, 255},
    {1, "battleBanner", "Battle.png", nullptr, 0, -80, 20, 20, In::Layer, 9999, true, 0},
    {1, "pausePanel", "bg_notify.png", nullptr, 0, 0, 0, 0, In::Layer, 9999, false, 255},
    {1, "pauseTitle", "fonts/UYellowFont.fnt", "Pause Game", 0, 102, 1, 1, In::Layer, 9999, false,
     255},
    {1, "padBase", "GamePad.png", nullptr, -420, -180, 0, 0, In::Layer, 9999, true, 150},
    {1, "padKnob", "GamePadBt.png", nullptr, -420, -180, 0, 0, In::Layer, 9998, true, 150},
    {1, "attackButton", "F.png", nullptr, 550, -260, 0, 0, In::Menu, 0, true, 255},
    {1, "specialComboButton", "C.png", nullptr, 370, -290, 1, 1, In::Menu, 0, false, 0},
    {1, "combo1Button", "Combo1Bt.png", nullptr, 370, -290, 1, 1, In::Menu, 0, false, 0},
    {1, "combo2Button", "Combo2Bt.png", nullptr, 370, -290, 1, 1, In::Menu, 0, false, 0},
    {1, "combo3Button", "Combo3Bt.png", nullptr, 370, -290, 1, 1, In::Menu, 0, false, 0},
    {1, "powerSprite", "E.png", nullptr, 570, -80, 0, 0, In::Layer, 9999, false, 255},
    {1, "coolDownSprite", "CoolDownBt.png", nullptr, 570, -80, 0.9f, 0.9f, In::Layer, 9999, true,
     0},
    {1, "highTransButton", "Trans3.png", nullptr, 570, -80, 1, 1, In::Menu, 0, false, 0},
    {1, "lowTransButton", "Trans1.png", nullptr, 570, -80, 1, 1, In::Menu, 0, false, 0},
    {1, "defendSprite", "DefBt.png", nullptr, -580, 40, 0, 0, In::Layer, 9999, false, 255},
    {1, "skillButton", "S.png", nullptr, 410, -130, 1, 1, In::Menu, 9999, false, 0},
    {1, "skillCButton", "Spec3.png", nullptr, 410, -130, 1, 1, In::Menu, 9999, false, 0},
    {1, "skillBButton", "Spec2.png", nullptr, 410, -130, 1, 1, In::Menu, 9999, false, 0},
    {1, "skillAButton", "Spec1.png", nullptr, 410, -130, 1, 1, In::Menu, 9999, false, 0},
    {1, "skillBCoolBar", "Spec2Cool.png", nullptr, 410, -130, 1, 1, In::Layer, 9999, false, 255},
    {1, "skillCCoolBar", "Spec3Cool.png", nullptr, 410, -130, 1, 1, In::Layer, 9999, false, 255},
    {1, "resumeButton", "PauseBt.png", nullptr, -100, -10, 1, 1, In::Menu, 0, false, 255},
    {1, "homeButton", "HomeBt.png", nullptr, 100, -10, 1, 1, In::Menu, 0, false, 255},
    {1, "pauseButton", "PauseBt.png", nullptr, 0, 300, 1, 1, In::Menu, 0, false, 255},
    {1, "comboStepMarks[0]", "F.png", nullptr, -450, 185, 0.33f, 0.33f, In::Layer, 9999, false,
     255},
    {1, "comboStepMarks[4]", "F.png", nullptr, -170, 185, 0.33f, 0.33f, In::Layer, 9999, false,
     255},
    {1, "comboStepMarks[5]", "C.png", nullptr, -100, 190, 0.33f, 0.33f, In::Layer, 9999, false,
     255},
    {3, "timerLabel", "fonts/URedFont.fnt", "99", 0, 200, 2.3f, 2.0f, In::Layer, 9999, true, 0},
    {6, "roundBanner", "BgRound.png", nullptr, 0, 0, 1, 0, In::Layer, 9999, false, 0},
    {6, "roundLabel", "fonts/UYellowFont.fnt", "Round 1", 0, 0, 20, 20, In::Layer, 9999, false, 0},
    {6, "expTitleLabel", "fonts/UComboFont.fnt", "Exp Score", 500, 330, 0.9f, 0.85f, In::Layer,
     9999, false, 0},
    {6, "expScoreLabel", "fonts/UPinkFont.fnt", "0", 500, 260, 1, 1, In::Layer, 9999, false, 0},
    {6, "enemyTitleLabel", "fonts/UComboFont.fnt", "Enemy", 230, 330, 0.9f, 0.85f, In::Layer, 9999,
     false, 0},
    {6, "enemyCountLabel", "fonts/URedFont.fnt", "0", 230, 260, 1, 1, In::Layer, 9999, false, 0},
    {7, "arenaHonorLabel", "fonts/UYellowFont.fnt", "100", 550, 113, 1, 1, In::Layer, 9999, true,
     0},
    {7, "arenaHonorIcon", "icon_honor.png", nullptr, 580, 115, 1.1f, 1.1f, In::Layer, 9999, true,
     0},
    {2, "changeButton", "ChangeBt.png", nullptr, 570, 300, 1, 1, In::Menu, 0, false, 255},
    {2, "playerOneLabel", "fonts/UComboFont.fnt", "1P", 0, 0, 0.6f, 0.65f, In::Layer, 9998, false,
     255},
    {1, "skillNameBar", "BgSkill.png", nullptr, 0, 150, 1, 1, In::Layer, 9999, true, 0},
    {1, "comboTitleLabel", "fonts/UComboFont.fnt", "COMBO", 0, -90, 20, 20, In::Layer, 9999, true,
     0},
    {1, "hitComboBar", "BgHitCombo.png", nullptr, -400, 87, 1.05f, 1, In::Layer, 9999, true, 0},
    {1, "hitCountLabel", "fonts/URedFont.fnt", "1", -420, 100, 1.1f, 0, In::Layer, 9999, true, 0},
    {1, "hitsLabel", "fonts/URedFont.fnt", "Hits", -420, 97, 1.1f, 0, In::Layer, 9999, true, 0},
    {1, "reviveButton", "bt_blank.png", nullptr, 0, -200, 1.7f, 1.5f, In::Menu, 0, false, 255},
    {1, "continueLabel", "fonts/UYellowFont.fnt", "Continue?", 0, -200, 0.9f, 0.85f, In::Layer,
     9999, false, 255},
    {1, "reviveCountLabel", "fonts/UComboFont.fnt", "10", -10, 50, 1.5f, 1.5f, In::Layer, 9999,
     false, 0},
    {1, "reviveLine1Label", "fonts/URedFont.fnt", "", 0, -80, 0.7f, 0.7f, In::Layer, 9999, false,
     255},
    {1, "reviveLine2Label", "fonts/URedFont.fnt", "", 0, -130, 0.7f, 0.7f, In::Layer, 9999, false,
     255},
    {1, "morePowerLabel", "fonts/URedFont.fnt", "More Power.", -580, 100, 0.7f, 0.7f, In::Layer,
     9999, true, 0},
};

// The file a node shows: a sprite's or bar's picture, a label's font, a button's one picture
// for all three states (empty when they differ).
std::string fileOf(eng::Node* node) {
    if (auto* button = dynamic_cast<eng::MenuItemImage*>(node)) {
        // If the pictures differ the result is empty, and as each row names a file, the comparison
        // in the first test then fails. A button given a separate pressed or disabled picture is
        // caught this way.
        const bool same = button->selectedImage() == button->normalImage() &&
                          button->disabledImage() == button->normalImage();
        return same ? button->normalImage() : "";
    }
    if (auto* bar = dynamic_cast<eng::ProgressBar*>(node)) return bar->pictureName();
    if (auto* label = dynamic_cast<eng::Label*>(node)) return label->getBMFontFilePath();
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) return sprite->pictureName();
    return "";
}

// Looks nodes up by name in the battle opened last. A test first calls buildBattle or openBattle,
// which set the scene that node and count search, so a lookup before either has no tree to look
// in.
class HudTest : public BattleTest {
  protected:
    // A battle of the mode as building leaves it, before its first frame moves anything.
    KieuChoi* buildBattle(int mode) {
        // createScene takes no mode, so the mode reaches the battle through the settings and has
        // to be written before the scene is made.
        settings().set(kUserModeGame, mode);
        eng::Scene* scene = KieuChoi::createScene();
        director()->replaceScene(scene);
        // Taken from the created scene itself, so lookups work without a frame and do not depend
        // on which scene the director reports as running.
        scene_ = scene;
        return battleOf(scene);
    }
    // Hides the base method of the same name in order to refresh scene_ as well. Calling the base
    // one directly from a test would leave node and count searching the battle opened before.
    KieuChoi* openBattle(int mode) {
        KieuChoi* b = BattleTest::openBattle(mode);
        scene_ = director()->runningScene();
        return b;
    }
    // The path matches the name at whatever depth the node sits, so layer, world and menu nodes
    // are found alike. A name that matches nothing gives null, which the caller has to check
    // before using the result.
    eng::Node* node(const std::string& name) {
        return eng::testing::findNode(scene_, "//" + name).node;
    }
    // The number of nodes with the name, so that a test can tell a node built twice from one built
    // once, which a lookup by node cannot show.
    int count(const std::string& name) {
        return eng::testing::findNode(scene_, "//" + name).matches;
    }

  private:
    eng::Node* scene_ = nullptr;
};

TEST_F(HudTest, EveryNodeHasItsPictureTextPlaceScaleParentDepthAndStart) {
    int openMode = -1;
    KieuChoi* b = nullptr;
    for (const NodeCase& c : kNodes) {
        SCOPED_TRACE(c.name);
        // Rebuilds only when the mode changes from the row before. The starting value -1 equals no
        // mode in the table, so the first row builds a battle and b is set before it is used.
        if (c.mode != openMode) b = buildBattle(openMode = c.mode);
        eng::Node* n = node(c.name);
        // An assertion and not an expectation, because the lines below dereference the node. The
        // first missing node therefore ends the whole test, and the rows after it are not reached.
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(fileOf(n), c.file);
        if (c.text) {
            // The cast to a reference throws when the node is no label, so a row with a text on a
            // wrong kind of node fails instead of being skipped.
            EXPECT_EQ(dynamic_cast<eng::Label&>(*n).getString(), c.text);
        }
        EXPECT_EQ(n->getPosition(), eng::designPoint(c.dx, c.dy));
        EXPECT_FLOAT_EQ(n->getScaleX(), eng::designScale(c.kx, c.ky).x);
        EXPECT_FLOAT_EQ(n->getScaleY(), eng::designScale(c.kx, c.ky).y);
        // Same order as the values of In, which serve as the index. The array is made anew for
        // each row because b changes with the mode.
        eng::Node* const parents[] = {b, b->worldLayer, b->hud.buttonMenu};
        EXPECT_EQ(n->getParent(), parents[static_cast<int>(c.parent)]);
        EXPECT_EQ(n->getLocalZOrder(), c.z);
        EXPECT_EQ(n->isVisible(), c.visible);
        EXPECT_EQ(n->getOpacity(), c.opacity);
        // A button that starts hidden is off: it takes no touch either.
        if (auto* button = dynamic_cast<eng::MenuItemImage*>(n)) {
            EXPECT_EQ(button->isEnabled(), c.visible);
        }
    }
}

// Covers what the table cannot express: that the members point at the very nodes found by name,
// the bars' fill settings, label anchors, sibling order, and the nodes that have no row there,
// such as the shade, the arrow and the band.
TEST_F(HudTest, TheMembersHoldTheirNodesAndTheListsAndBarsAreSetUp) {
    KieuChoi* b = openBattle(1);
    EXPECT_EQ(node("attackButton"), b->controls.attackButton);
    EXPECT_EQ(node("hitsLabel"), b->switching.hitsLabel);
    EXPECT_EQ(node("pauseShade"), b->hud.pauseShade);
    EXPECT_EQ(b->hud.buttonMenu->getParent(), b);
    // With the menu at the origin, a button's position inside it reads the same as a position in
    // the layer. That is why the table can give buttons and layer sprites the same kind of design
    // offset; moving the menu would shift each button with it.
    EXPECT_EQ(b->hud.buttonMenu->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(b->hud.buttonMenu->getLocalZOrder(), 9999);
    EXPECT_TRUE(b->hud.buttonMenu->isVisible());

    // The size is asserted first because the loop below indexes the list.
    ASSERT_EQ(b->controls.comboStepMarks.size(), 6u);
    // The marks stand 70 design units apart: -450 + 5 * 70 = -100 for the sixth. Only x is
    // compared here; the table gives the heights, where the last mark, with its other picture,
    // sits at 190 instead of 185.
    const float markX[] = {-450, -380, -310, -240, -170, -100};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(b->controls.comboStepMarks[i], node("comboStepMarks[" + std::to_string(i) + "]"));
        EXPECT_FLOAT_EQ(b->controls.comboStepMarks[i]->getPositionX(),
                        eng::designPoint(markX[i], 0).x);
    }

    struct BarCase {
        eng::ProgressBar* bar;
        eng::Vec2 midpoint;
        float percent;
    };
    // The two cool-down bars start full but hidden, whereas the name bar and the combo bar start
    // empty and visible with opacity 0. A bar's percentage is thus part of its start just as its
    // visibility is.
    for (const BarCase& c :
         {BarCase{b->skills.skillBCoolBar, {0, 1}, 100},
          BarCase{b->skills.skillCCoolBar, {0, 1}, 100}, BarCase{b->skills.skillNameBar, {0, 0}, 0},
          BarCase{b->switching.hitComboBar, {0, 0}, 0}}) {
        SCOPED_TRACE(c.bar->getName());
        EXPECT_EQ(c.bar->getMidpoint(), c.midpoint);
        EXPECT_FLOAT_EQ(c.bar->getPercentage(), c.percent);
        EXPECT_EQ(c.bar->getType(), eng::ProgressBar::Type::Bar);
    }

    // Both labels stand at design x -420. The count is anchored at its right edge and the word at
    // its left, so the number grows to the left as it gains digits and does not run into the word.
    EXPECT_EQ(b->switching.hitCountLabel->getAnchorPoint(), eng::Vec2(1, 0.5f));
    EXPECT_EQ(b->switching.hitsLabel->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(b->controls.morePowerLabel->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    EXPECT_EQ(b->hud.pauseShade->getColor(), (eng::Color3B{0, 0, 0}));
    EXPECT_EQ(b->hud.pauseShade->getContentSize(), director()->visibleSize());
    // Out of 255, so the black shade darkens the battle by about 27 percent and leaves it
    // recognisable behind the menu.
    EXPECT_EQ(b->hud.pauseShade->getOpacity(), 70);
    EXPECT_FLOAT_EQ(b->hud.pauseShade->getScaleX(), eng::designScale(1.2f, 1.1f).x);
    EXPECT_FALSE(b->hud.pauseShade->isVisible());

    // The pause menu lies under the buttons at the same depth, the banners under both.
    const auto& children = b->getChildren();
    // Gives a node's place in the child list. Among siblings of equal depth the later one is drawn
    // on top, so the order in which the battle adds these nodes decides what covers what, and
    // reordering the building steps would break the checks below.
    auto rank = [&](eng::Node* n) { return std::find(children.begin(), children.end(), n); };
    EXPECT_LT(rank(b->rounds.goArrow), rank(b->hud.pauseShade));
    EXPECT_LT(rank(b->hud.pauseTitle), rank(b->hud.buttonMenu));
    EXPECT_LT(rank(b->hud.buttonMenu), rank(b->controls.padBase));

    // The arrow's x is measured from the right edge of the visible area and not from the centre,
    // so it keeps its distance from the edge on a wider screen. Only its height is a design
    // offset.
    const eng::Vec2 arrow{director()->visibleSize().width - u(90), eng::designPoint(0, 110).y};
    EXPECT_EQ(b->rounds.goArrow->getPosition(), arrow);
    EXPECT_FALSE(b->rounds.goArrow->isVisible());
    EXPECT_EQ(b->rounds.goArrow->getOpacity(), 0);
    EXPECT_EQ(b->skills.specialBand->getPosition(), eng::Vec2(u(667), eng::designPoint(0, -230).y));
    EXPECT_TRUE(b->skills.specialBand->isVisible());
    // The band counts as visible from the start and is kept out of sight by its zero height alone,
    // so code that brings it in has to change the scale and not the visibility.
    EXPECT_FLOAT_EQ(b->skills.specialBand->getScaleY(), 0);
}

// Checks the optional nodes in both directions: a mode that has them holds one of each, and a mode
// that does not leaves the members null. Code that uses these members has to allow for null in the
// other modes.
TEST_F(HudTest, EachModeBuildsItsOwnCountersButtonsAndBackdrop) {
    struct Case {
        int mode;
        bool timer;
        const char* timeShown;
        bool survival, arena, change, playerOne, wide;
    };
    // Mode 6 is the one timed mode that starts from 0 instead of 99. Modes 2 and 4 have both the
    // change button and the player tag, while 9 and 14 have the button without the tag.
    const Case cases[] = {
        {1, false, "", false, false, false, false, false},
        {2, false, "", false, false, true, true, false},
        {3, true, "99", false, false, false, false, false},
        {4, true, "99", false, false, true, true, false},
        {5, true, "99", false, false, false, false, true},
        {6, true, "0", true, false, false, false, false},
        {7, true, "99", false, true, false, false, true},
        {9, false, "", false, false, true, false, true},
        {14, false, "", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        KieuChoi* b = openBattle(c.mode);
        EXPECT_EQ(b->rounds.timerLabel != nullptr, c.timer);
        EXPECT_EQ(count("timerLabel"), c.timer ? 1 : 0);
        if (c.timer) {
            EXPECT_EQ(b->rounds.timerLabel->getString(), c.timeShown);
            // The label and the counter behind it must start from the same number, and the
            // part-second timer from 0, so that the first shown second is a whole one.
            EXPECT_EQ(std::to_string(b->state.timeLeft), c.timeShown);
            EXPECT_FLOAT_EQ(b->state.secondTimer, 0);
        }
        for (const char* name : {"roundBanner", "roundLabel", "expTitleLabel", "expScoreLabel",
                                 "enemyTitleLabel", "enemyCountLabel"})
            EXPECT_EQ(count(name), c.survival ? 1 : 0) << name;
        EXPECT_EQ(b->rounds.roundLabel != nullptr, c.survival);
        EXPECT_EQ(b->rounds.enemyCountLabel != nullptr, c.survival);
        for (const char* name : {"arenaHonorLabel", "arenaHonorIcon"})
            EXPECT_EQ(count(name), c.arena ? 1 : 0) << name;
        EXPECT_EQ(b->rounds.arenaHonorLabel != nullptr, c.arena);
        EXPECT_EQ(b->switching.changeButton != nullptr, c.change);
        EXPECT_EQ(count("changeButton"), c.change ? 1 : 0);
        EXPECT_EQ(b->switching.playerOneLabel != nullptr, c.playerOne);
        EXPECT_EQ(count("playerOneLabel"), c.playerOne ? 1 : 0);
        // Only the wide modes 5, 7, 9 and 14 add the second band and the third and fourth glow.
        // The second glow is counted once in each mode, as it belongs to the common backdrop.
        for (const char* name : {"specialBand2", "specialGlow3", "specialGlow4"})
            EXPECT_EQ(count(name), c.wide ? 1 : 0) << name;
        EXPECT_EQ(b->skills.specialGlow4 != nullptr, c.wide);
        EXPECT_EQ(count("specialGlow2"), 1);
    }
}

TEST_F(HudTest, TheWideBackdropChainsItsBandAndGlowsOneVisibleWidthApart) {
    KieuChoi* b = openBattle(9);
    // The step is 1333.5 and not the 1334 used between the glows, so the second band sits half a
    // unit closer to the first.
    EXPECT_FLOAT_EQ(b->skills.specialBand2->getPositionX(),
                    b->skills.specialBand->getPositionX() + u(1333.5f));
    EXPECT_FLOAT_EQ(b->skills.specialBand2->getPositionY(), b->skills.specialBand->getPositionY());
    // The negative x scale mirrors the second band, so its near edge repeats the edge of the first
    // where they meet. Like the first it starts with no height, but this one is hidden as well.
    EXPECT_FLOAT_EQ(b->skills.specialBand2->getScaleX(), eng::designScale(-1, 0).x);
    EXPECT_FALSE(b->skills.specialBand2->isVisible());
    // Each glow is placed from the one before it, so the fourth lies two steps of 1334 beyond the
    // second, and moving the second must carry the other two along.
    EXPECT_FLOAT_EQ(b->skills.specialGlow3->getPositionX(),
                    b->skills.specialGlow2->getPositionX() + u(1334));
    EXPECT_FLOAT_EQ(b->skills.specialGlow4->getPositionX(),
                    b->skills.specialGlow3->getPositionX() + u(1334));
    for (eng::Sprite* glow : {b->skills.specialGlow3, b->skills.specialGlow4}) {
        EXPECT_EQ(glow->getParent(), b->worldLayer);
        EXPECT_FALSE(glow->isVisible());
        EXPECT_FLOAT_EQ(glow->getPositionY(), eng::designPoint(0, -200).y);
        EXPECT_FLOAT_EQ(glow->getScaleY(), eng::designScale(1, 0.5f).y);
    }
}

TEST_F(HudTest, ThePlayerOneTagBlinksWhileStillHidden) {
    KieuChoi* b = openBattle(2);
    // Fade in over 0.25 s, out over 0.15 s, again and again: two full swings in 0.8 s.
    int lowest = 255, highest = 0, rises = 0, previous = b->switching.playerOneLabel->getOpacity();
    for (int frame = 0; frame < 48; ++frame) {
        director()->stepFrame();
        const int now = b->switching.playerOneLabel->getOpacity();
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        // Counts only the frame in which the opacity leaves 0, so the many rising frames of one
        // fade count once. This relies on each fade out reaching exactly 0 on some frame.
        if (now > previous && previous == 0) ++rises;
        previous = now;
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 255);
    EXPECT_EQ(rises, 2);
    // The blinking runs on the hidden label too, so whoever shows it later finds it in mid-swing
    // and need not start the action.
    EXPECT_FALSE(b->switching.playerOneLabel->isVisible());
}

TEST_F(HudTest, AnOffButtonTakesNoTouchUntilItIsShownAndEnabled) {
    KieuChoi* b = openBattle(1);
    const eng::Vec2 at = eng::designPoint(0, 300);
    // The pause button already lies at this point after building, so it is its being off, and not
    // its absence, that makes the menu return nothing.
    EXPECT_EQ(b->hud.buttonMenu->itemForTouch(at), nullptr);
    b->hud.pauseButton->setVisible(true);
    b->hud.pauseButton->setEnabled(true);
    EXPECT_EQ(b->hud.buttonMenu->itemForTouch(at), b->hud.pauseButton);
    b->revive.reviveButton->setVisible(true);
    b->revive.reviveButton->setEnabled(true);
    EXPECT_EQ(b->hud.buttonMenu->itemForTouch(eng::designPoint(0, -200)), b->revive.reviveButton);
}

// Follows the menu through time. Opening takes effect between 0.15 s and 0.25 s, once the panel
// has grown; closing frees the fight within the call itself, and the panel is gone 0.2 s later.
TEST_F(HudTest, ThePauseMenuHoldsTheFightOnceOpenAndReleasesItAsItStartsToClose) {
    KieuChoi* b = openBattle(1);
    NhanVat* hero = addFighter(b, false, eng::designPoint(0, -150));
    NhanVat* enemy = addFighter(b, true, eng::designPoint(300, -150));
    NhanVat* dead = addFighter(b, true, eng::designPoint(200, -150));
    // Set before the menu opens, because the fighter's state at that moment decides whether it
    // gets paused.
    dead->setheroActionState(StateDead);
    b->state.sceneLocked = false;
    // The button is off after building. It is turned on here so that the checks below can see the
    // menu turn it off when open and on again when closing.
    b->hud.pauseButton->setVisible(true);
    b->hud.pauseButton->setEnabled(true);

    b->hud.ShowPauseMenu(true);
    EXPECT_TRUE(b->hud.pauseShade->isVisible());
    EXPECT_TRUE(b->hud.pausePanel->isVisible());
    director()->advanceSeconds(0.15);
    EXPECT_FALSE(b->state.battlePaused);
    EXPECT_FALSE(b->hud.pauseTitle->isVisible());
    EXPECT_FALSE(hero->isPaused());

    // Makes 0.25 s since the call. The panel has grown from scale 0 to its full size, and the
    // pause flag, the title, the two buttons and the paused fighters all arrive with it.
    director()->advanceSeconds(0.1);
    EXPECT_FLOAT_EQ(b->hud.pausePanel->getScaleX(), eng::designScale(0.55f, 0.65f).x);
    EXPECT_FLOAT_EQ(b->hud.pausePanel->getScaleY(), eng::designScale(0.55f, 0.65f).y);
    EXPECT_TRUE(b->state.battlePaused);
    EXPECT_TRUE(b->hud.pauseTitle->isVisible());
    EXPECT_FALSE(b->hud.pauseButton->isVisible());
    EXPECT_FALSE(b->hud.pauseButton->isEnabled());
    for (eng::MenuItemImage* button : {b->hud.homeButton, b->hud.resumeButton}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_TRUE(hero->isPaused());
    EXPECT_TRUE(enemy->isPaused());
    EXPECT_FALSE(dead->isPaused());
    EXPECT_TRUE(b->isPaused());
    // A probe for the loop: a running loop turns this state into StateIdle, as the check after
    // closing shows. That it is still StateReset after a whole second proves that the loop did not
    // run.
    hero->setheroActionState(StateReset);
    director()->advanceSeconds(1);  // the loop stands still
    EXPECT_EQ(hero->getheroActionState(), StateReset);

    dead->pause();  // a dead fighter is not resumed either
    b->hud.ShowPauseMenu(false);
    // No time passes between the call and these checks, so the release cannot depend on the end of
    // the shrinking animation.
    EXPECT_FALSE(b->state.battlePaused);
    EXPECT_FALSE(b->hud.pauseTitle->isVisible());
    EXPECT_TRUE(b->hud.pauseButton->isVisible());
    EXPECT_TRUE(b->hud.pauseButton->isEnabled());
    for (eng::MenuItemImage* button : {b->hud.homeButton, b->hud.resumeButton}) {
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->isEnabled());
    }
    EXPECT_FALSE(hero->isPaused());
    EXPECT_FALSE(enemy->isPaused());
    EXPECT_TRUE(dead->isPaused());
    EXPECT_FALSE(b->isPaused());

    director()->advanceSeconds(0.1);  // the fight runs while the panel still shrinks
    EXPECT_EQ(hero->getheroActionState(), StateIdle);
    EXPECT_TRUE(b->hud.pausePanel->isVisible());
    // Now 0.2 s after the call: the panel has reached scale 0, and only then are it and the shade
    // hidden.
    director()->advanceSeconds(0.1);
    EXPECT_FLOAT_EQ(b->hud.pausePanel->getScaleX(), 0);
    EXPECT_FALSE(b->hud.pausePanel->isVisible());
    EXPECT_FALSE(b->hud.pauseShade->isVisible());
}

using Anchor = eng::Vec2 (BattleHud::*)(int, bool) const;

// Each HUD part has a starting point outside the view and a resting point inside it. The enemy
// flag is decided first and makes the slot irrelevant; for heroes, slot 0 has its own column and
// the later slots share another.
TEST_F(HudTest, FighterAnchorsPickTheEnemyColumnFirstThenTheFirstOrALaterHero) {
    struct Case {
        const char* what;
        Anchor start, onScreen;
        eng::Vec2 startEnemy, startFirst, startLater, endEnemy, endFirst, endLater;
    };
    // With a half width of 667, a start such as 1115 is off screen. Enemies and the first hero
    // move 800 inwards (1115 to 315), while a later hero moves 1300 from the left across the
    // centre (-955 to 345). Height stays the same on the way, except for a later hero's progress
    // bar, which goes from 300 to 305.
    const Case cases[] = {
        {"bar",
         &BattleHud::GetLocalBar,
         &BattleHud::GetLocalBarMove,
         {1115, 300},
         {-1115, 300},
         {-955, 290},
         {315, 300},
         {-315, 300},
         {345, 290}},
        {"icon",
         &BattleHud::GetLocalIcon,
         &BattleHud::GetLocalIconMove,
         {1330, 290},
         {-1330, 290},
         {-1115, 280},
         {530, 290},
         {-530, 290},
         {185, 280}},
        {"progress",
         &BattleHud::GetLocalProgress,
         &BattleHud::GetLocalProgressMove,
         {1100, 320},
         {-1100, 320},
         {-945, 300},
         {300, 320},
         {-300, 320},
         {355, 305}},
        {"ki",
         &BattleHud::GetLocalKiProgress,
         &BattleHud::GetLocalKiProgressMove,
         {1110, 270},
         {-1110, 270},
         {-960, 267},
         {310, 270},
         {-310, 270},
         {340, 267}},
        {"label",
         &BattleHud::GetLocalLabel,
         &BattleHud::GetLocalLabelMove,
         {1105, 320},
         {-1105, 320},
         {-945, 305},
         {305, 320},
         {-305, 320},
         {355, 305}},
        {"combo",
         &BattleHud::GetLocalComboProg,
         &BattleHud::GetLocalComboProgMove,
         {1400, 288},
         {-1400, 288},
         {-1165, 280},
         {600, 288},
         {-600, 288},
         {135, 280}},
    };
    KieuChoi* b = openBattle(2);
    auto at = [](eng::Vec2 d) { return eng::designPoint(d.x, d.y); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot : {0, 1, 3}) {
            // The brackets around the member pointer are needed, since a call binds more tightly
            // than the pointer operator.
            EXPECT_EQ((b->hud.*c.start)(slot, true), at(c.startEnemy)) << slot;
            EXPECT_EQ((b->hud.*c.onScreen)(slot, true), at(c.endEnemy)) << slot;
        }
        EXPECT_EQ((b->hud.*c.start)(0, false), at(c.startFirst));
        EXPECT_EQ((b->hud.*c.onScreen)(0, false), at(c.endFirst));
        for (int slot : {1, 2}) {
            EXPECT_EQ((b->hud.*c.start)(slot, false), at(c.startLater)) << slot;
            EXPECT_EQ((b->hud.*c.onScreen)(slot, false), at(c.endLater)) << slot;
        }
    }
}

// On the wide maps the side picks x, 200 for an enemy and -200 for a hero, at height -230 whatever
// the slot. On the narrow ones x is -200 for both sides and the slot picks the height: -150 for
// slot 0 and -200 for slot 1.
TEST_F(HudTest, RunPointsSplitBySideOnTheWideMapsAndBySlotOnTheNarrowOnes) {
    struct Case {
        int mode, slot;
        bool enemy;
        float dx, dy;
    };
    const Case cases[] = {
        {9, 0, true, 200, -230},   {9, 1, false, -200, -230}, {5, 0, false, -200, -230},
        {1, 1, false, -200, -200}, {1, 1, true, -200, -200},  {6, 0, true, -200, -150},
        {2, 0, false, -200, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.slot << " " << c.enemy);
        // The mode is not an argument of the method but comes from the battle, so each row opens
        // its own.
        KieuChoi* b = openBattle(c.mode);
        EXPECT_EQ(b->hud.GetRunPointHero(c.slot, c.enemy), eng::designPoint(c.dx, c.dy));
    }
}

TEST_F(HudTest, TheLoopActsOnTheBuiltNodes) {
    KieuChoi* b = openBattle(2);
    clearLineup(b);
    // Placed right on the attack button, so that the loop has a reason to fade the button to 100
    // and keep the fighter visible beneath it.
    NhanVat* hero = addFighter(b, false, b->controls.attackButton->getPosition());
    addFighter(b, false, eng::designPoint(-100, -150));
    addFighter(b, true, eng::designPoint(500, -150));  // one standing enemy holds the round
    b->state.sceneLocked = false;
    director()->stepFrame();
    EXPECT_EQ(b->controls.attackButton->getOpacity(), 100);
    // The tag is put above the first hero by a share of the visible height, 120 of 768, so the gap
    // grows with the screen: at a height of 1536 it would be 240.
    EXPECT_EQ(b->controls.powerSprite->getOpacity(), 255);  // hidden: keeps its own
    EXPECT_EQ(b->switching.playerOneLabel->getPosition(),
              hero->getPosition() + eng::Vec2(0, director()->visibleSize().height * 120 / 768));

    // Less than one frame of 1/60 s, so the wait is over at once. The 7.1 s that follow are there
    // for the combo window, which takes far longer to run out.
    b->state.changeCooldown = 0.01f;
    director()->advanceSeconds(7.1);
    EXPECT_TRUE(b->switching.changeButton->isVisible());
    EXPECT_TRUE(b->switching.changeButton->isEnabled());
    // The combo window ran out on the way: the built counter is folded and its bar emptied.
    EXPECT_FLOAT_EQ(b->switching.hitCountLabel->getScaleY(), 0);
    // The label was built with "1", so "0" shows that the loop reset the count and did not merely
    // fold the label.
    EXPECT_EQ(b->switching.hitCountLabel->getString(), "0");
    EXPECT_FLOAT_EQ(b->switching.hitComboBar->getPercentage(), 0);
}

}  // namespace
}  // namespace battle_test

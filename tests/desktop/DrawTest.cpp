// Off-screen drawing of hand-built trees, checked pixel by pixel against what the tree says:
// placement, anchors, visibility, opacity and its optional cascade, colour, mirroring, rotation,
// zero scale, drawing order, progress bars, colour sprites, clipping, sheet frames (turned ones
// too), frame animations, bitmap and fallback labels, the stand-ins of each kind of missing
// picture with their captions, the bars without art and the skeleton stand-in.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/Files.h"
#include "engine/ui/Layout.h"
#include "platform/desktop/capture/Offscreen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace {

using desktop::Offscreen;
using eng::Sprite;

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
constexpr SDL_Color kMagenta{255, 0, 255, 255};

struct Block {
    SDL_Rect rect;
    SDL_Color color;
};

// Writes a PNG of w x h pixels, transparent but for the blocks.
void writePicture(const std::filesystem::path& file, int w, int h,
                  std::initializer_list<Block> blocks) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (const Block& b : blocks)
        SDL_FillRect(s, &b.rect, SDL_MapRGBA(s->format, b.color.r, b.color.g, b.color.b, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

bool near(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string show(SDL_Color c) {
    return eng::format("(%d, %d, %d)", c.r, c.g, c.b);
}

class DrawTest : public eng::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/zq-draw-XXXXXX";
        assets_ = mkdtemp(pattern);
        std::filesystem::create_directories(assets_ / "fonts");
        writePicture(assets_ / "white.png", 100, 100, {{{0, 0, 100, 100}, kWhite}});
        writePicture(assets_ / "halves.png", 100, 100,
                     {{{0, 0, 50, 100}, kRed}, {{50, 0, 50, 100}, kBlue}});
        writePicture(assets_ / "quarters.png", 100, 100,
                     {{{0, 0, 50, 50}, kRed},
                      {{50, 0, 50, 50}, kBlue},
                      {{0, 50, 50, 50}, kGreen},
                      {{50, 50, 50, 50}, kWhite}});
        // A sheet: a green square, and a 100 x 50 red|blue frame packed a quarter turn
        // clockwise (its left half on top of a 50 x 100 region).
        writePicture(
            assets_ / "sheet.png", 200, 100,
            {{{0, 0, 100, 100}, kGreen}, {{100, 0, 50, 50}, kRed}, {{100, 50, 50, 50}, kBlue}});
        writeText(assets_ / "sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>square.png</key><dict><key>frame</key><string>{{0,0},{100,100}}</string>
<key>rotated</key><false/></dict>
<key>turned.png</key><dict><key>frame</key><string>{{100,0},{100,50}}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{100,50}</string></dict>
</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
        // A bitmap font whose "A" is a magenta block 20 x 30, 5 below the line's top.
        writePicture(assets_ / "fonts/glyphs.png", 64, 64, {{{10, 10, 20, 30}, kMagenta}});
        writeText(assets_ / "fonts/Test.fnt",
                  "info face=\"Test\" size=32\ncommon lineHeight=40 base=32 scaleW=64 "
                  "scaleH=64 pages=1\npage id=0 file=\"glyphs.png\"\nchars count=1\n"
                  "char id=65 x=10 y=10 width=20 height=30 xoffset=2 yoffset=5 xadvance=24 "
                  "page=0 chnl=15\n");
        eng::Files::setAssetRoots({assets_.string()});
    }
    void TearDown() override {
        eng::Files::setAssetRoots({});
        std::filesystem::remove_all(assets_);
        EngineTest::TearDown();
    }

    template <class T>
    T* place(T* node, eng::Vec2 at, eng::Node* parent = nullptr) {
        node->setPosition(at);
        (parent ? parent : static_cast<eng::Node*>(scene()))->addChild(node);
        return node;
    }
    Sprite* sprite(const char* file, eng::Vec2 at, eng::Node* parent = nullptr) {
        return place(Sprite::create(file), at, parent);
    }
    // Draws the running scene and keeps the picture.
    void draw() {
        target_.draw(director()->runningScene());
        std::string error;
        ASSERT_TRUE(target_.savePng(
            (std::filesystem::temp_directory_path() / "zq-draw-test.png").string(), error))
            << error;
    }
    // The colour at a world point (origin lower left, one point a pixel).
    SDL_Color at(float x, float y) {
        return target_.pixel(static_cast<int>(x), 767 - static_cast<int>(y));
    }

  public:
    SDL_Color colourAt(float x, float y) { return at(x, y); }

  protected:
    void expectColor(float x, float y, SDL_Color want, const char* what, int tolerance = 3) {
        SDL_Color got = at(x, y);
        EXPECT_TRUE(near(got, want, tolerance))
            << what << " at (" << x << ", " << y << "): expected " << show(want) << ", got "
            << show(got);
    }

    std::filesystem::path assets_;
    Offscreen target_{{1334, 768}};
};

TEST_F(DrawTest, PlacementVisibilityOpacityColourMirrorRotationAndScale) {
    sprite("white.png", {100, 650})->setColor({255, 0, 0});
    sprite("white.png", {250, 650})->setVisible(false);
    eng::Node* hiddenParent = place(eng::Node::create(), {0, 0});
    hiddenParent->setVisible(false);
    sprite("white.png", {400, 650}, hiddenParent);
    sprite("white.png", {550, 650})->setOpacity(128);
    sprite("halves.png", {700, 650})->setScaleX(-1);
    sprite("halves.png", {850, 650})->setRotation(90);
    sprite("halves.png", {100, 250})->setRotation(45);
    sprite("white.png", {1000, 600})->setAnchorPoint({0, 0});
    sprite("white.png", {1200, 650})->setScale(0, 1);
    sprite("halves.png", {1200, 450})->setScale(0.5f, 2);
    draw();

    expectColor(100, 650, kRed, "red sprite");
    expectColor(250, 650, kBlack, "hidden sprite");
    expectColor(400, 650, kBlack, "sprite under a hidden parent");
    expectColor(550, 650, {128, 128, 128, 255}, "half-opacity sprite");
    expectColor(675, 650, kBlue, "mirrored sprite, left");
    expectColor(725, 650, kRed, "mirrored sprite, right");
    // A quarter turn clockwise takes the left half to the top.
    expectColor(850, 675, kRed, "turned sprite, top");
    expectColor(850, 625, kBlue, "turned sprite, bottom");
    // An eighth turn: the left half's centre comes up and right of the picture's centre.
    expectColor(100 - 18, 250 + 18, kRed, "eighth-turned sprite, red half");
    expectColor(100 + 18, 250 - 18, kBlue, "eighth-turned sprite, blue half");
    expectColor(100 + 60, 250 + 60, kBlack, "eighth-turned sprite, beyond its corner");
    expectColor(1050, 650, kWhite, "anchored at its lower left, inside");
    expectColor(990, 650, kBlack, "anchored at its lower left, left of it");
    expectColor(1200, 650, kBlack, "zero x scale");
    expectColor(1190, 540, kRed, "x halved and y doubled, left top");
    expectColor(1210, 360, kBlue, "x halved and y doubled, right bottom");
    expectColor(1230, 450, kBlack, "x halved, past the right edge");
}

// Each quarter of the picture lands where the node's own transform puts it, whatever the turn
// and mirroring.
TEST_F(DrawTest, TurnsAndMirrorsPutEachQuarterWhereTheTransformSays) {
    struct Quarter {
        eng::Vec2 centre;  // in the picture's box, y up
        SDL_Color color;
    };
    const Quarter quarters[] = {
        {{25, 75}, kRed}, {{75, 75}, kBlue}, {{25, 25}, kGreen}, {{75, 25}, kWhite}};
    const float turns[] = {0, 90, 180, 270, 30};
    const eng::Vec2 scales[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    std::vector<Sprite*> sprites;
    for (size_t t = 0; t < std::size(turns); ++t)
        for (size_t k = 0; k < std::size(scales); ++k) {
            Sprite* s = sprite("quarters.png", {120.0f + 240.0f * static_cast<float>(t),
                                                120.0f + 160.0f * static_cast<float>(k)});
            s->setRotation(turns[t]);
            s->setScale(scales[k].x, scales[k].y);
            sprites.push_back(s);
        }
    draw();
    for (Sprite* s : sprites)
        for (const Quarter& q : quarters) {
            const eng::Vec2 p = s->convertToWorldSpace(q.centre);
            expectColor(p.x, p.y, q.color, "quarter");
        }
}

TEST_F(DrawTest, DrawingOrderFollowsZThenInsertionWithNegativeZUnderTheParent) {
    Sprite* raised = sprite("white.png", {100, 450});
    raised->setColor({255, 0, 0});
    raised->setLocalZOrder(1);
    sprite("white.png", {100, 450})->setColor({0, 0, 255});
    // Equal z: the later added is on top.
    sprite("white.png", {300, 450})->setColor({0, 255, 0});
    sprite("white.png", {300, 450})->setColor({255, 0, 255});
    // A child below z 0 goes under its parent; the child's overhang shows.
    Sprite* parent = sprite("white.png", {500, 450});
    parent->setColor({0, 255, 0});
    Sprite* under = Sprite::create("white.png");
    under->setColor({255, 0, 0});
    under->setPosition(100, 50);
    parent->addChild(under, -1);
    draw();

    expectColor(100, 450, kRed, "higher z over later added");
    expectColor(300, 450, kMagenta, "later added over earlier at equal z");
    expectColor(530, 450, kGreen, "parent over its negative-z child");
    expectColor(580, 450, kRed, "negative-z child beyond its parent");
}

TEST_F(DrawTest, OpacityCascadesOnlyWhenAsked) {
    eng::Node* faded = place(eng::Node::create(), {0, 0});
    faded->setOpacity(0);
    sprite("white.png", {100, 650}, faded);
    eng::Node* cascading = place(eng::Node::create(), {0, 0});
    cascading->setOpacity(128);
    cascading->setCascadeOpacityEnabled(true);
    sprite("white.png", {250, 650}, cascading);
    draw();
    expectColor(100, 650, kWhite, "child of a transparent parent, no cascade");
    expectColor(250, 650, {128, 128, 128, 255}, "child of a cascading half-opacity parent");
}

TEST_F(DrawTest, ProgressBarsShowTheirShareFromTheirMidpoint) {
    struct Case {
        eng::Vec2 midpoint, rate;
        float percentage;
        SDL_Rect shown;  // in the 100 x 100 box, y up
    } cases[] = {
        {{0, 0}, {1, 0}, 50, {0, 0, 50, 100}},    // grows from the left
        {{1, 0}, {1, 0}, 25, {75, 0, 25, 100}},   // grows from the right
        {{0, 1}, {0, 1}, 30, {0, 70, 100, 30}},   // grows down from the top
        {{0, 0}, {1, 1}, 50, {0, 0, 50, 50}},     // both axes
        {{0, 0}, {1, 0}, 142, {0, 0, 100, 100}},  // clamped to full
    };
    const float y0 = 500;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* bar = eng::ProgressBar::create(Sprite::create("white.png"));
        bar->setMidpoint(cases[i].midpoint);
        bar->setBarChangeRate(cases[i].rate);
        bar->setPercentage(cases[i].percentage);
        bar->setAnchorPoint({0, 0});
        place(bar, {50.0f + 150.0f * static_cast<float>(i), y0});
    }
    draw();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float x0 = 50.0f + 150.0f * static_cast<float>(i);
        int covered = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const SDL_Rect& s = cases[i].shown;
                const bool inside = x >= s.x && x < s.x + s.w && y >= s.y && y < s.y + s.h;
                const bool lit = at(x0 + static_cast<float>(x), y0 + static_cast<float>(y)).r > 128;
                covered += lit;
                if (inside != lit) {
                    ADD_FAILURE() << "bar " << i << " at (" << x << ", " << y << ") "
                                  << (lit ? "drawn" : "not drawn");
                    return;
                }
            }
        EXPECT_EQ(covered, cases[i].shown.w * cases[i].shown.h) << "bar " << i;
    }
}

TEST_F(DrawTest, ColourSpritesAndClippingLayouts) {
    place(eng::ColorSprite::create({255, 255, 0}, {80, 40}, 255), {100, 650});
    place(eng::ColorSprite::create({0, 0, 255}, {80, 40}, 128), {250, 650});
    auto* view = place(eng::Layout::create(), {400, 600});
    view->setContentSize({100, 100});
    view->setClippingEnabled(true);
    sprite("white.png", {100, 50}, view);  // half outside, to the right
    draw();
    expectColor(100, 650, {255, 255, 0, 255}, "colour sprite");
    expectColor(135, 650, {255, 255, 0, 255}, "colour sprite, near its edge");
    expectColor(145, 650, kBlack, "past the colour sprite");
    expectColor(250, 650, {0, 0, 128, 255}, "half-opacity colour sprite");
    expectColor(470, 650, kWhite, "inside the clipping layout");
    expectColor(520, 650, kBlack, "outside the clipping layout");
}

TEST_F(DrawTest, SheetFramesTurnedFramesAndFrameAnimations) {
    ASSERT_EQ(eng::SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"), 2);
    place(Sprite::createWithSpriteFrameName("square.png"), {100, 650});
    place(Sprite::createWithSpriteFrameName("turned.png"), {300, 650});
    Sprite* animated = sprite("white.png", {500, 650});
    auto* animation = eng::Animation::createWithFrameNames({"square.png", "halves.png"}, 0.1);
    animated->runAction(eng::animate(animation));
    director()->advanceSeconds(0.15);
    draw();
    expectColor(100, 650, kGreen, "sheet frame");
    expectColor(275, 640, kRed, "turned frame, left bottom");
    expectColor(275, 660, kRed, "turned frame, left top");
    expectColor(325, 640, kBlue, "turned frame, right bottom");
    expectColor(325, 660, kBlue, "turned frame, right top");
    expectColor(300, 690, kBlack, "turned frame is 50 high");
    expectColor(475, 650, kRed, "animation's second frame, left");
    expectColor(525, 650, kBlue, "animation's second frame, right");
}

TEST_F(DrawTest, LabelsUseTheirBitmapFontElseTheTintedFallbackFace) {
    auto* bitmap = place(eng::Label::createWithBMFont("fonts/Test.fnt", "AA"), {100, 650});
    bitmap->setAnchorPoint({0, 1});  // its top left at (100, 650)
    auto* fallback =
        place(eng::Label::createWithBMFont("fonts/UGreenFont.fnt", "HHHH\nHH"), {400, 650});
    fallback->setAnchorPoint({0, 1});
    draw();
    // Glyph "A": 2 right of the pen and 5 below the top, 20 x 30; the second 24 further on.
    expectColor(100 + 2 + 10, 650 - 5 - 15, kMagenta, "first glyph");
    expectColor(100 + 24 + 2 + 10, 650 - 5 - 15, kMagenta, "second glyph");
    expectColor(100 + 23, 650 - 5 - 15, kBlack, "between the glyphs");

    // The fallback face fills the measured box (20 a character, 40 a line), tinted green.
    int greenish = 0, other = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            SDL_Color c = at(400.0f + static_cast<float>(x), 650.0f - static_cast<float>(y));
            if (c.r == 0 && c.g == 0 && c.b == 0) continue;
            const bool inBox = y < 40 ? x < 80 : x < 40;
            (c.g > c.r && c.g > c.b && inBox ? greenish : other)++;
        }
    EXPECT_GT(greenish, 200);
    EXPECT_EQ(other, 0);
}

// Pixels of a rectangle of the output (world points, lower left corner) that pass a test.
template <class Test>
int countPixels(DrawTest& t, float x0, float y0, float w, float h, Test test);

TEST_F(DrawTest, EachKindOfMissingPictureHasItsOwnStandIn) {
    // A real red picture under a panel shows through its faint fill.
    sprite("white.png", {900, 600})->setColor({255, 0, 0});
    auto* background = sprite("bg_home.jpg", {667, 384});
    background->setLocalZOrder(-1);
    background->setScale(0.5f);                         // 667 x 384 about the centre
    sprite("bg_menu.png", {900, 600})->setScale(0.2f);  // 240 x 112
    sprite("bt_story.png", {150, 600});                 // 190 x 260, its word "STORY"
    sprite("icon_gem.png", {400, 650});                 // 64 x 64
    sprite("FlashEff.png", {400, 200});                 // 200 x 200
    sprite("missing.png", {1200, 650});                 // unlisted: 100 x 100 with its name
    draw();

    // The background: a plain dark tone over its whole box, nothing outside it.
    const SDL_Color tone = at(667 - 300, 384 + 150);
    EXPECT_LT(tone.r, 60);
    EXPECT_GT(tone.r + tone.g + tone.b, 30);
    expectColor(667 - 340, 384, kBlack, "left of the background");
    // A faint grid crosses it.
    int gridLines = 0;
    for (int x = 0; x < 300; ++x) gridLines += at(667 - 300 + x, 384 - 100).g > tone.g + 2;
    EXPECT_GE(gridLines, 5);
    // The panel: a bright outline, and the red picture under it shows through.
    EXPECT_GT(at(900 - 119, 600).b, 150);
    const SDL_Color through = at(900, 600);
    EXPECT_GT(through.r, 180);
    EXPECT_LT(through.g, 80);
    // The button: a raised face with its word in white across the middle; its top lighter.
    EXPECT_GT(at(150, 600 + 120).b, at(150, 600 - 110).b);
    EXPECT_GT(countPixels(*this, 150 - 80, 600 - 15, 160, 30,
                          [](SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 220; }),
              40);
    // The icon: a disc, its colour at the heart and nothing in its corners.
    const SDL_Color gem = at(400, 650 - 10);
    EXPECT_GT(gem.b, 150);
    EXPECT_LT(gem.r, 150);
    EXPECT_LT(at(400 - 31, 650 + 31).b, 40);
    // The effect: faint, brightest at its heart, without a word.
    const SDL_Color flash = at(400, 200);
    EXPECT_GT(flash.r, 40);
    EXPECT_LT(flash.r, 140);
    EXPECT_LT(at(400 + 70, 200).r, flash.r);
    EXPECT_EQ(
        countPixels(*this, 400 - 100, 200 - 100, 200, 200, [](SDL_Color c) { return c.r > 200; }),
        0);
    // A picture the manifest does not know: a box with its name in words.
    EXPECT_GT(countPixels(*this, 1200 - 50, 650 - 10, 100, 20,
                          [](SDL_Color c) { return c.r > 200 && c.g > 200; }),
              10);
}

template <class Test>
int countPixels(DrawTest& t, float x0, float y0, float w, float h, Test test) {
    int n = 0;
    for (int y = 0; y < static_cast<int>(h); ++y)
        for (int x = 0; x < static_cast<int>(w); ++x)
            n += test(t.colourAt(x0 + static_cast<float>(x), y0 + static_cast<float>(y)));
    return n;
}

// The lit pixels of a caption in a box about (x, y), relative to it: white text on a stand-in.
std::vector<std::pair<int, int>> whitePixels(DrawTest& t, float x, float y, int half) {
    std::vector<std::pair<int, int>> lit;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const SDL_Color c = t.colourAt(x + static_cast<float>(dx), y + static_cast<float>(dy));
            if (c.r > 230 && c.g > 230 && c.b > 230) lit.emplace_back(dx, dy);
        }
    return lit;
}

// The pixels in one set and not the other.
size_t difference(std::vector<std::pair<int, int>> a, std::vector<std::pair<int, int>> b) {
    std::vector<std::pair<int, int>> out;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out.size();
}

TEST_F(DrawTest, ACaptionReadsTheSameMirroredOrTurnedUpsideDown) {
    sprite("bt_ok.png", {200, 600});  // its word "OK"
    sprite("bt_ok.png", {500, 600})->setScaleX(-1);
    sprite("bt_ok.png", {800, 600})->setRotation(180);
    sprite("bt_ok.png", {1100, 600})->setScale(-1, -1);
    draw();
    const auto upright = whitePixels(*this, 200, 600, 24);
    ASSERT_GT(upright.size(), 40u);
    // The word as a mirror would show it, to tell a mirrored caption from an upright one.
    auto reflected = upright;
    for (auto& [x, y] : reflected) x = -x;
    const size_t mirrorGap = difference(upright, reflected);
    ASSERT_GT(mirrorGap, upright.size() / 4);
    // Only the edges of the letters may differ, where they blend over the button's face.
    for (const auto& [x, name] : {std::pair{500.0f, "mirrored"},
                                  {800.0f, "turned upside down"},
                                  {1100.0f, "mirrored both ways"}}) {
        const size_t gap = difference(whitePixels(*this, x, 600, 24), upright);
        EXPECT_LT(gap, upright.size() / 20) << name;
        EXPECT_LT(gap, mirrorGap / 4) << name;
    }
}

TEST_F(DrawTest, ACaptionIsDroppedRatherThanDrawnOverAnotherOrOverTheGamesText) {
    // Two buttons half over one another, their words meeting: only the upper one's shows.
    sprite("bt_cancel.png", {300, 600});
    sprite("bt_ok.png", {360, 600});
    // A button under a label of the game's: the label, not the button's word.
    sprite("bt_select.png", {800, 600});
    auto* label = place(eng::Label::createWithBMFont("fonts/URedFont.fnt", "Buy"), {800, 600});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setScale(0.5f);
    // The same two buttons apart: both words show.
    sprite("bt_ok.png", {300, 300});
    sprite("bt_cancel.png", {600, 300});
    draw();
    auto white = [](SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    // "CANCEL" would begin left of the upper button, which leaves that part of it uncovered.
    EXPECT_EQ(countPixels(*this, 300 - 55, 600 - 12, 50, 24, white), 0) << "the covered word";
    EXPECT_GT(countPixels(*this, 360 - 20, 600 - 12, 40, 24, white), 10) << "the upper word";
    EXPECT_EQ(countPixels(*this, 800 - 60, 600 - 15, 120, 30, white), 0) << "under the label";
    EXPECT_GT(countPixels(*this, 300 - 20, 300 - 12, 40, 24, white), 10);
    EXPECT_GT(countPixels(*this, 600 - 45, 300 - 12, 90, 24, white), 20);
}

TEST_F(DrawTest, BarsWithoutArtShowTheirFillAtTheirPercentageOverTheirTrack) {
    // The manifest's HP bar: 300 x 24, its fill green.
    sprite("img_barEmpty.png", {400, 500});
    auto* hp = place(eng::ProgressBar::create(Sprite::create("img_barHp.png")), {400, 500});
    hp->setPercentage(60);
    auto* mirrored = place(eng::ProgressBar::create(Sprite::create("img_barHp.png")), {400, 400});
    mirrored->setScaleX(-1);
    mirrored->setPercentage(25);
    draw();
    // Filled from the left to 60 % of its 300: green to x = 250 + 180, dark beyond.
    const SDL_Color filled = at(250 + 170, 500), empty = at(250 + 200, 500);
    EXPECT_GT(filled.g, 150);
    EXPECT_GT(filled.g, filled.r + 60);
    EXPECT_LT(empty.g, 80);
    // Its frame shows its whole length.
    EXPECT_GT(at(250 + 298, 500).g, empty.g + 40);
    // Mirrored, it fills from the right.
    EXPECT_GT(at(550 - 60, 400).g, 150);
    EXPECT_LT(at(550 - 90, 400).g, 80);
}

TEST_F(DrawTest, TheSkeletonStandInStandsAtItsHeightInItsRolesColourAndItsClipsPose) {
    // The manifest's figure is 780 units tall with its feet 160 below the origin: at a quarter,
    // 195 pixels from y = 260 up.
    struct Figure {
        eng::SkeletonRole role;
        float x;
        bool mirrored;
        const char* clip;
    };
    const Figure figures[] = {
        {eng::SkeletonRole::Ally, 200, false, "Idle_Stand"},
        {eng::SkeletonRole::Enemy, 500, true, "Idle_Stand"},
        {eng::SkeletonRole::Boss, 800, false, "Idle_Stand"},
        {eng::SkeletonRole::Ally, 1100, false, "GiveUp_1"},
    };
    for (const Figure& f : figures) {
        auto* s = place(eng::SkeletonNode::create("Zivir"), {f.x, 300});
        s->setScale(f.mirrored ? -0.25f : 0.25f, 0.25f);
        s->setRole(f.role);
        s->setAnimation(0, f.clip, true);
    }
    draw();
    const float feet = 300 - 160 * 0.25f;
    const float height = 780 * 0.25f;
    // The torso, halfway up: blue for the ally, red for the enemy, purple for the boss.
    const SDL_Color ally = at(200, feet + height * 0.6f), enemy = at(500, feet + height * 0.6f),
                    boss = at(800, feet + height * 0.6f);
    EXPECT_GT(ally.b, ally.r + 80);
    EXPECT_GT(enemy.r, enemy.b + 80);
    EXPECT_GT(boss.r, boss.g + 80);
    EXPECT_GT(boss.b, boss.g + 80);
    // Its head near the top, nothing above it.
    EXPECT_GT(at(200 + 0.04f * height, feet + 0.89f * height).b, 150);
    EXPECT_LT(at(200, feet + 1.05f * height).b, 40);
    // The guard raised toward where it faces: +x, and -x when mirrored.
    EXPECT_GT(at(200 + 0.21f * height, feet + 0.77f * height).b, 150);
    EXPECT_LT(at(200 - 0.21f * height, feet + 0.77f * height).b, 40);
    EXPECT_GT(at(500 - 0.21f * height, feet + 0.77f * height).r, 150);
    EXPECT_LT(at(500 + 0.21f * height, feet + 0.77f * height).r, 40);
    // Knocked down, it lies along the ground: nothing at head height, its body low.
    EXPECT_LT(at(1100 + 0.04f * height, feet + 0.89f * height).b, 40);
    EXPECT_GT(at(1100 - 0.2f * height, feet + 0.08f * height).b, 150);
    // The ally's name under its feet, the enemy's none.
    auto white = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(countPixels(*this, 200 - 30, feet - 20, 60, 18, white), 15);
    EXPECT_EQ(countPixels(*this, 500 - 30, feet - 20, 60, 18, white), 0);
}

// A header may claim any size: neither the decoder nor a placeholder is ever given more than
// the limit, a picture that does not decode is its manifest's placeholder, and a picture
// stretched far past the screen is copied only where it shows.
TEST_F(DrawTest, PicturesNeverCostMoreThanTheFrameNeeds) {
    std::ofstream(assets_ / "bg_huge.jpg", std::ios::binary) << eng::test::jpegHeader(32000, 32000);
    std::ofstream(assets_ / "broken.png", std::ios::binary) << eng::test::pngHeader(4000, 4000);
    Sprite* huge = sprite("bg_huge.jpg", {300, 400});
    Sprite* broken = sprite("broken.png", {900, 400});
    EXPECT_EQ(huge->getContentSize(), eng::Size(100, 100));
    EXPECT_TRUE(huge->getSpriteFrame()->isStandIn());
    EXPECT_EQ(broken->getContentSize(), eng::Size(4000, 4000));  // its header is within the limit
    broken->setScale(0.05f);
    draw();
    EXPECT_EQ(target_.canvas().textures().picture("bg_huge.jpg"), nullptr);
    EXPECT_EQ(target_.canvas().textures().picture("broken.png"), nullptr);
    // Two stand-ins at their size on screen, 100 x 100 and the broken one's 200 x 200, and the
    // broken one's name: nowhere near the 16 million pixels its header claims.
    EXPECT_LT(target_.canvas().textures().pixels(), 100u * 100 + 200 * 200 + 100 * 20);
    EXPECT_GT(at(900 - 99, 400).r, 150);
    EXPECT_GT(at(900 - 80, 400 - 80).r, 20);

    huge->removeFromParent();
    broken->removeFromParent();
    sprite("halves.png", {667, 384})->setScale(320);  // 32000 x 32000 pixels, red | blue
    draw();
    expectColor(10, 10, kRed, "left of the middle");
    expectColor(660, 760, kRed, "just left of the middle");
    expectColor(674, 10, kBlue, "just right of the middle");
    expectColor(1330, 760, kBlue, "right of the middle");
}

}  // namespace

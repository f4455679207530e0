// Off-screen drawing of hand-built trees, checked pixel by pixel against what the tree says:
// placement, anchors, visibility, opacity and its optional cascade, colour, mirroring, rotation,
// zero scale, drawing order, progress bars, colour sprites, clipping, sheet frames (turned ones
// too), frame animations, bitmap and fallback labels, placeholders and the skeleton stand-in.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST_F(DrawTest, PlaceholdersAndTheSkeletonStandIn) {
    sprite("missing.png", {100, 600});
    sprite("missing.png", {250, 600})->setContentSize({40, 40});
    auto* hero = place(eng::SkeletonNode::create("hero"), {400, 300});
    hero->setSkin("H_S1");
    hero->setAnimation(0, "idle", true);
    auto* facingLeft = place(eng::SkeletonNode::create("hero"), {700, 300});
    facingLeft->setScaleX(-1);
    draw();
    // A thin bright outline and a faint fill, 100 x 100 by the manifest.
    EXPECT_GT(at(100 - 50, 600).r, 150);
    EXPECT_GT(at(100 + 49, 600).r, 150);
    SDL_Color fill = at(100 - 40, 600 - 40);
    EXPECT_GT(fill.r, 20);
    EXPECT_LT(fill.r, 100);
    EXPECT_EQ(at(100 - 52, 600).r, 0);
    // The same missing picture at another size has its own box.
    EXPECT_GT(at(250 - 20, 600).r, 150);
    EXPECT_EQ(at(250 - 22, 600).r, 0);
    // The figure stands on its origin with its front arm out toward +x; mirrored, toward -x.
    EXPECT_GT(at(400 + 40, 300 + 152).r, 100);
    EXPECT_EQ(at(400 - 40, 300 + 152).r, 0);
    EXPECT_GT(at(700 - 40, 300 + 152).r, 100);
    EXPECT_EQ(at(700 + 40, 300 + 152).r, 0);
    // The captions above the head.
    int lit = 0;
    for (int y = 224; y < 270; ++y)
        for (int x = -40; x < 40; ++x) lit += at(400.0f + x, 300.0f + y).r > 100;
    EXPECT_GT(lit, 50);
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
    // Two placeholders of 100 x 100, the broken one stretched over its 200 x 200 on screen.
    EXPECT_EQ(target_.canvas().textures().pixels(), 2u * 100 * 100);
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

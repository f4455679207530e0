// The asset manifest's text: sizes by exact name and pattern, the kind and colour of a picture
// from its own line or its name's habit, the words captions drop, the figure's poses and size,
// font metrics, and the lines that do not read; the built-in manifest reads whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AssetManifest.h"
#include "engine/services/Manifest.h"

namespace eng {
namespace {

constexpr const char* kText = R"(# a comment
kind bt_*        button
kind icon*       icon 112233
kind bg_*        panel
picture bg_home.jpg   1334 768 background 222222   # a background of its own
picture bt_big.png    300 80
picture bt_*.png      120 50
picture icon_gem.png  64 64 icon
picture ?arrow.png    40 60
picture *.jpg         10 10
drop Bt
drop click
pose Walk*  move
pose Punch* attack
figure 780 -160
font fonts/Big.fnt 30 60
)";

TEST(Manifest, SizesComeFromTheExactNameElseTheFirstPatternThatMatches) {
    std::vector<std::string> problems;
    const Manifest m = Manifest::parse(kText, &problems);
    EXPECT_TRUE(problems.empty());
    const struct {
        const char* name;
        std::optional<Size> size;
    } cases[] = {
        {"bt_big.png", Size(300, 80)},     // exact, though bt_*.png matches too
        {"bt_story.png", Size(120, 50)},   // the pattern
        {"bg_home.jpg", Size(1334, 768)},  // exact, though *.jpg matches too
        {"bg_map.jpg", Size(10, 10)},
        {"larrow.png", Size(40, 60)},  // '?' stands for one character
        {"arrow.png", std::nullopt},
        {"icon_gem.png", Size(64, 64)},
        {"nothing.png", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(m.size(c.name), c.size) << c.name;
}

TEST(Manifest, TheKindAndColourComeFromThePicturesLineElseItsNamesHabit) {
    const Manifest m = Manifest::parse(kText);
    const struct {
        const char* name;
        PictureLook look;
    } cases[] = {
        {"bg_home.jpg", {PictureKind::Background, Color3B{0x22, 0x22, 0x22}}},
        {"bg_menu.png", {PictureKind::Panel, std::nullopt}},
        {"bt_story.png", {PictureKind::Button, std::nullopt}},
        {"icon_boss.png", {PictureKind::Icon, Color3B{0x11, 0x22, 0x33}}},
        // The picture's own kind is the habit's: the habit's colour holds.
        {"icon_gem.png", {PictureKind::Icon, Color3B{0x11, 0x22, 0x33}}},
        {"larrow.png", {PictureKind::Picture, std::nullopt}},
    };
    for (const auto& c : cases) EXPECT_EQ(m.look(c.name), c.look) << c.name;
}

TEST(Manifest, DroppedWordsPosesTheFigureAndFonts) {
    const Manifest m = Manifest::parse(kText);
    EXPECT_TRUE(m.drops("bt"));
    EXPECT_TRUE(m.drops("Click"));
    EXPECT_FALSE(m.drops("story"));
    EXPECT_EQ(m.pose("Walk_Font_1"), FigurePose::Move);
    EXPECT_EQ(m.pose("Punch2_1"), FigurePose::Attack);
    EXPECT_EQ(m.pose("Idle_Stand"), FigurePose::Idle);  // no line matches
    EXPECT_EQ(m.figure(), (FigureMetrics{780, -160}));
    EXPECT_EQ(m.fontMetrics("fonts/Big.fnt"), (FontMetrics{30, 60}));
    EXPECT_FALSE(m.fontMetrics("fonts/Other.fnt"));
}

TEST(Manifest, LinesThatDoNotReadAreReportedAndLeaveTheRestStanding) {
    std::vector<std::string> problems;
    const Manifest m = Manifest::parse(
        "picture a.png 10\npicture b.png 10 -5\npicture c.png 10 10 round\n"
        "picture d.png 10 10 icon 12345\nkind e* sparkle\npose f* dance\nfigure 0 1\n"
        "frame g.png 1 1\npicture ok.png 5 6\r\n",
        &problems);
    EXPECT_EQ(problems.size(), 8u);
    EXPECT_EQ(m.size("ok.png"), Size(5, 6));
    EXPECT_FALSE(m.size("b.png"));
}

TEST(Manifest, TheBuiltInManifestReadsWholeAndSizesWhatTheLogicMeasures) {
    EXPECT_TRUE(AssetManifest::problems().empty());
    EXPECT_EQ(AssetManifest::nominalSize("GamePad.png"), Size(200, 200));
    EXPECT_EQ(AssetManifest::nominalSize("E.png"), Size(120, 120));
    EXPECT_EQ(AssetManifest::nominalSize("DefBt.png"), Size(100, 100));
    EXPECT_EQ(AssetManifest::nominalSize("img_nen3.jpg"), Size(2271, 768));
    EXPECT_EQ(AssetManifest::nominalSize("bg_home.jpg"), Size(1334, 768));
}

}  // namespace
}  // namespace eng

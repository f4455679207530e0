// Bitmap-font labels: sizes from a ".fnt" file's metrics, the 20 / 40 stand-in metrics without
// one (or with a damaged one), line breaks and leading blanks, and font changes keeping the text.
#include <string>

#include "engine/scene/Label.h"
#include "engine/services/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace eng {
namespace {

// A text ".fnt" as bitmap-font tools write it; only the metrics matter here.
const char* const kFont =
    "info face=\"Fancy Font\" size=32 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0\r\n"
    "common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1 packed=0\r\n"
    "page id=0 file=\"UYellowFont.png\"\r\n"
    "chars count=4\r\n"
    "char id=65   x=0  y=0 width=9  height=20 xoffset=0 yoffset=6 xadvance=10 page=0 chnl=15\r\n"
    "char id=66   x=10 y=0 width=12 height=20 xoffset=1 yoffset=6 xadvance=14 page=0 chnl=15\r\n"
    "char id=32   x=0  y=0 width=0  height=0  xoffset=0 yoffset=0 xadvance=5  page=0 chnl=15\r\n"
    "char id=233  x=30 y=0 width=9  height=24 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\r\n"
    "kerning first=65 second=66 amount=-1\r\n";

class Labels : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StandIns::clear();
    }
    test::TempAssetRoot assets;
};

// Width is the character count of the longest line times 20, and height is the number of lines
// times 40. A break adds a line even when no text surrounds it, so two breaks alone give 0 x 120,
// while the empty string has no line at all and measures 0 x 0. The accented word is six bytes but
// five characters, hence 100.
TEST_F(Labels, WithoutTheFontEveryCharacterIs20WideAndEveryLine40High) {
    const struct {
        const char* text;
        Size size;
    } cases[] = {
        {"", {0, 0}},           {"Lv 12", {100, 40}},
        {"   x", {80, 40}},                                   // leading blanks count
        {"ab\ncdef", {80, 80}},                               // the longest line
        {"ab\n", {40, 80}},                                   // a trailing break opens a line
        {"\n\n", {0, 120}},     {"h\xC3\xA9llo", {100, 40}},  // characters, not bytes
    };
    Label* label = Label::createWithBMFont("fonts/UYellowFont.fnt", "");
    scene()->addChild(label);
    for (const auto& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
        EXPECT_EQ(label->getString(), c.text);
    }
    label->setString("  a\nbc");
    EXPECT_EQ(label->lines(), (std::vector<std::string>{"  a", "bc"}));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // One label took eight texts by now, yet the missing font is noted a single time, under the
    // path that was asked for.
    ASSERT_EQ(StandIns::log().size(), 1u);
    EXPECT_EQ(StandIns::log()[0], (StandIn{StandInKind::Font, "fonts/UYellowFont.fnt"}));
}

// A line's width is the plain sum of its characters' xadvance values: "AB A" is 10 + 14 + 5 + 10 =
// 39. The glyph widths play no part, and neither does the kerning line for A and B, which would
// have made it 38. Height is lineHeight times the number of lines, so two lines give 64.
TEST_F(Labels, WithTheFontSizesComeFromItsLineHeightAndAdvances) {
    assets.write("fonts/UYellowFont.fnt", kFont);
    Label* label = Label::createWithBMFont("fonts/UYellowFont.fnt", "AB A");
    EXPECT_EQ(label->getContentSize(), Size(39, 32));
    const struct {
        const char* text;
        Size size;
    } cases[] = {
        {"AB\nA", {24, 64}},
        {"\xC3\xA9"
         "A",
         {21, 32}},         // a character beyond ASCII
        {"AZB", {24, 32}},  // a character the font lacks takes no room
    };
    for (const auto& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
    }
    EXPECT_FALSE(label->font().isStandIn());
    EXPECT_TRUE(StandIns::log().empty());
}

// One unusable part rejects the whole file, even when its other lines read well. The label is
// still made, and "AB\nA" then measures 2 x 20 by 2 x 40. With lineHeight 32 kept from a damaged
// file the height would be 64, so a half-read font shows up in the size.
TEST_F(Labels, ADamagedFontFileFallsBackToTheStandInMetrics) {
    const struct {
        const char* what;
        // A std::string rather than a C string, because the binary case contains zero bytes and
        // needs its explicit length of 9.
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"binary font", std::string("BMF\x03\x01\x14\x00\x00\x00", 9)},
        {"xml font", "<?xml version=\"1.0\"?><font><common lineHeight=\"32\"/></font>"},
        {"no common line", "char id=65 xadvance=10\n"},
        {"zero line height", "common lineHeight=0\nchar id=65 xadvance=10\n"},
        {"line height not a number", "common lineHeight=tall\nchar id=65 xadvance=10\n"},
        {"no characters", "common lineHeight=32\n"},
        {"character without advance", "common lineHeight=32\nchar id=65 x=0\n"},
        {"character id out of range", "common lineHeight=32\nchar id=99999999 xadvance=4\n"},
        {"unclosed quote",
         "info face=\"broken\ncommon lineHeight=32\nchar id=65 xadvance=10 page=\"0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assets.write("fonts/bad.fnt", c.text);
        // All cases share one path, so without this the entry logged by the first case would
        // satisfy the check in every later one.
        StandIns::clear();
        Label* label = Label::createWithBMFont("fonts/bad.fnt", "AB\nA");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size(40, 80));
        EXPECT_TRUE(StandIns::contains(StandInKind::Font, "fonts/bad.fnt"));
    }
}

TEST_F(Labels, ChangingTheFontKeepsTheTextAndResizes) {
    assets.write("fonts/UPinkFont.fnt", kFont);
    Label* label = Label::createWithBMFont("fonts/UGreenFont.fnt", "AB");
    label->setScale(2, 3);
    label->setOpacity(90);
    EXPECT_EQ(label->getContentSize(), Size(40, 40));
    label->setFont("fonts/UPinkFont.fnt");
    EXPECT_EQ(label->getString(), "AB");
    EXPECT_EQ(label->getBMFontFilePath(), "fonts/UPinkFont.fnt");
    EXPECT_EQ(label->getContentSize(), Size(24, 32));    // unscaled
    label->setBMFontFilePath("../fonts/UPinkFont.fnt");  // never read from outside the root
    EXPECT_EQ(label->getContentSize(), Size(40, 40));
    // Opacity and scale were set before both font changes and have to survive them.
    EXPECT_EQ(label->getOpacity(), 90);
    EXPECT_EQ(label->getScaleY(), 3);
}

}  // namespace
}  // namespace eng

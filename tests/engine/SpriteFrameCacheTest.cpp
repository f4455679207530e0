// The frame cache: reading ".plist" sheets, the lookup order (cached frame, picture file,
// stand-in), damaged sheets adding nothing, and purges that leave sprites their frames.
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/services/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace eng {
namespace {

// A sheet as texture packers write it: one rotated, trimmed frame and one plain frame.
const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
      <!-- packed turned and trimmed -->
      <key>hit_01.png</key>
      <dict>
        <key>frame</key><string>{{2,4},{30,40}}</string>
        <key>offset</key><string>{0,0}</string>
        <key>rotated</key><true/>
        <key>sourceSize</key><string>{ 32 , 48 }</string>
      </dict>
      <key>hit&amp;02.png</key>
      <dict>
        <key>textureRect</key><string>{{40,0},{16,8}}</string>
        <key>textureRotated</key><false/>
      </dict>
    </dict>
    <key>metadata</key>
    <dict>
      <key>format</key><integer>2</integer>
      <key>textureFileName</key><string>effects.png</string>
    </dict>
  </dict>
</plist>
)";

class FrameCache : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        cache().removeAll();
        StandIns::clear();
    }
    void TearDown() override {
        cache().removeAll();
        EngineTest::TearDown();
    }
    static SpriteFrameCache& cache() { return SpriteFrameCache::shared(); }
    // As a fixture member this is new for each test, and it is still alive while TearDown runs.
    test::TempAssetRoot assets;
};

TEST_F(FrameCache, ReadsFramesWithRectRotationSourceSizeAndSheetTexture) {
    // The metadata names just "effects.png". The texture name expected below carries the "sheets/"
    // folder, so the name is resolved against the folder of the sheet.
    assets.write("sheets/effects.plist", kSheet);
    // The return value is the number of frames added, two for this sheet.
    EXPECT_EQ(cache().addSpriteFramesWithFile("sheets/effects.plist"), 2);

    SpriteFrame* hit = cache().cachedFrame("hit_01.png");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->textureName(), "sheets/effects.png");
    // The rectangle is kept as the sheet writes it: {{2,4},{30,40}} gives origin (2,4) and size 30
    // by 40, with no swap of width and height for the rotated frame.
    EXPECT_EQ(hit->rect().origin, Vec2(2, 4));
    EXPECT_EQ(hit->rect().size, Size(30, 40));
    EXPECT_TRUE(hit->isRotated());
    // The source size is written "{ 32 , 48 }", so this also requires that spaces inside the
    // braces are accepted.
    EXPECT_EQ(hit->originalSize(), Size(32, 48));
    EXPECT_FALSE(hit->isStandIn());

    // This frame covers the other spellings: textureRect and textureRotated are read like frame
    // and rotated, and the key's &amp; entity is decoded to a plain &.
    SpriteFrame* plain = cache().cachedFrame("hit&02.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isRotated());
    EXPECT_EQ(plain->originalSize(), Size(16, 8));  // untrimmed: the rectangle's size

    Sprite* s = Sprite::createWithSpriteFrameName("hit_01.png");
    EXPECT_EQ(s->pictureName(), "hit_01.png");
    EXPECT_TRUE(s->showsFrame());
    // A sprite takes the untrimmed 32 by 48 as its content size, not the 30 by 40 rectangle, so
    // trimming does not alter layout.
    EXPECT_EQ(s->getContentSize(), Size(32, 48));
    EXPECT_TRUE(StandIns::log().empty());
}

// The name hit_01.png exists both as a picture file and as a frame in the sheet. Until the sheet
// is read the file answers; afterwards the cached frame wins, so the earlier file lookup must not
// get in its way.
TEST_F(FrameCache, LookupPrefersCachedFrameThenPictureFileThenStandIn) {
    assets.write("sheets/effects.plist", kSheet);
    assets.write("hit_01.png", test::pngHeader(500, 500));
    assets.write("icon.png", test::pngHeader(64, 32));

    EXPECT_EQ(cache().spriteFrame("hit_01.png")->textureName(), "hit_01.png");  // not yet cached
    cache().addSpriteFramesWithFile("sheets/effects.plist");
    EXPECT_EQ(cache().spriteFrame("hit_01.png")->textureName(), "sheets/effects.png");

    SpriteFrame* file = cache().spriteFrame("icon.png");
    EXPECT_EQ(file->originalSize(), Size(64, 32));
    EXPECT_FALSE(file->isStandIn());
    EXPECT_FALSE(cache().contains("icon.png"));  // files are not cached as frames

    SpriteFrame* standIn = cache().spriteFrame("E.png");
    EXPECT_TRUE(standIn->isStandIn());
    EXPECT_EQ(standIn->originalSize(), Size(120, 120));  // manifest size
    EXPECT_TRUE(StandIns::contains(StandInKind::Frame, "E.png"));
}

// Loading is all or nothing. Several cases put the good frame a.png before a broken b.png and
// still expect 0, so a reader must not add frames to the cache while it is still finding faults.
TEST_F(FrameCache, MissingOrDamagedSheetsAddNothing) {
    const std::string frame =
        "<key>a.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";
    // Wraps the given text in a minimal sheet. It is pasted in raw, so a case can break the markup
    // at one chosen spot while the rest stays valid.
    auto sheet = [](const std::string& frames, const std::string& metadata = "<dict/>") {
        return "<plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key>" + metadata + "</dict></plist>";
    };
    // Opening and closing tags match, so depth is the only thing wrong with this text. It is used
    // as the metadata value, beside a good frame, and the whole sheet must still be refused.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    // Two cases depend on exact lengths. Cutting at 80 characters ends the text inside the a.png
    // entry, just after "<key>fra", and dropping the last 8 removes precisely "</plist>".
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"not xml", "frames = { a.png = {{0,0},{1,1}} }"},
        {"cut short", sheet(frame).substr(0, 80)},
        {"unclosed root", sheet(frame).substr(0, sheet(frame).size() - 8)},
        {"mismatched tag",
         sheet("<key>a.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</integer></dict>")},
        {"no frames dict", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames is a string", "<plist><dict><key>frames</key><string>x</string></dict></plist>"},
        {"rect with three numbers",
         sheet(frame +
               "<key>b.png</key><dict><key>frame</key><string>{{0,0},{1}}</string></dict>")},
        {"rect with text",
         sheet(frame +
               "<key>b.png</key><dict><key>frame</key><string>{{0,x},{1,1}}</string></dict>")},
        {"negative size",
         sheet(frame +
               "<key>b.png</key><dict><key>frame</key><string>{{0,0},{-1,1}}</string></dict>")},
        {"no rect", sheet(frame + "<key>b.png</key><dict><key>rotated</key><true/></dict>")},
        {"rotated not a flag",
         sheet(frame + "<key>b.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</"
                       "string><key>rotated</key><string>maybe</string></dict>")},
        {"bad entity",
         sheet("<key>a&bogus;</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>")},
        {"value without key", sheet("<string>a.png</string>")},
        {"text after root", sheet(frame) + "trailing"},
        {"nested deep enough to blow the stack", sheet(frame, deep)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assets.write("bad.plist", c.text);
        EXPECT_EQ(cache().addSpriteFramesWithFile("bad.plist"), 0);
        // Checked inside the loop so that a leftover frame is reported against the case that
        // caused it.
        EXPECT_EQ(cache().size(), 0u);
    }
    EXPECT_EQ(cache().addSpriteFramesWithFile("absent.plist"), 0);
    // The content is well formed, so the 0 below can only come from the path leaving the asset
    // root.
    assets.writeOutside("escape.plist", sheet(frame));
    EXPECT_EQ(cache().addSpriteFramesWithFile("../escape.plist"), 0);
    EXPECT_EQ(cache().size(), 0u);
    // The same sheet, well formed, does load: the cases above fail for their one fault.
    assets.write("good.plist", sheet(frame));
    // Also shows that the XML declaration, the doctype and a texture name in the metadata are all
    // optional.
    EXPECT_EQ(cache().addSpriteFramesWithFile("good.plist"), 1);
}

TEST_F(FrameCache, PurgesDropOnlyCacheReferencesSpritesKeepTheirFrames) {
    assets.write("sheets/effects.plist", kSheet);
    cache().addSpriteFramesWithFile("sheets/effects.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("hit_01.png");
    scene()->addChild(s);
    // Without this frame hit&02.png would still have its creation reference, and the purge below
    // would keep it.
    director()->stepFrame();  // the frames' creation references drain

    director()->purgeCachedData();  // the cache's hook: frames nothing else holds go
    // The sprite holds hit_01.png, while hit&02.png is held by the cache alone, so just the second
    // one goes.
    EXPECT_TRUE(cache().contains("hit_01.png"));
    EXPECT_FALSE(cache().contains("hit&02.png"));

    // Unlike the purge, this empties the cache even of frames in use. The sprite's own reference
    // keeps its frame valid.
    cache().removeAll();
    EXPECT_EQ(cache().size(), 0u);
    ASSERT_NE(s->getSpriteFrame(), nullptr);
    EXPECT_EQ(s->getSpriteFrame()->rect().size, Size(30, 40));
    EXPECT_EQ(s->pictureName(), "hit_01.png");
}

}  // namespace
}  // namespace eng

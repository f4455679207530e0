// Picture sizes with and without the art: real sizes from PNG and JPEG headers, the manifest
// for missing, damaged or oversized files, and names or links that try to leave the asset root.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/services/AssetManifest.h"
#include "engine/services/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace eng {
namespace {

class PictureSize : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StandIns::clear();
    }
    test::TempAssetRoot assets;
};

TEST_F(PictureSize, FileHeaderElseManifestElseDefault) {
    assets.write("GamePad.png", test::pngHeader(321, 123));
    assets.write("art/photo.jpg", test::jpegHeader(640, 480));
    assets.write("E.png", "not a picture at all");
    assets.write("DefBt.png", test::pngHeader(0, 50));
    assets.write("bg_map1.jpg", test::jpegHeader(32000, 32000));
    assets.write("wide.png", test::pngHeader(8193, 10));
    assets.write("largest.png", test::pngHeader(8192, 8192));
    const struct {
        const char* name;
        Size size;
        bool standIn;
    } cases[] = {
        {"GamePad.png", {321, 123}, false},  // the file wins over its manifest entry
        {"art/photo.jpg", {640, 480}, false},
        {"E.png", {120, 120}, true},          // unreadable header: manifest entry
        {"DefBt.png", {100, 100}, true},      // a zero side is damage
        {"nowhere.png", {100, 100}, true},    // unlisted and absent
        {"img_nen4.jpg", {2271, 768}, true},  // a battle background spans its design width
        // A side above 8192 is damage, however small the file behind the claim.
        {"bg_map1.jpg", {100, 100}, true},
        {"wide.png", {100, 100}, true},
        {"largest.png", {8192, 8192}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AssetManifest::pictureSize(c.name), c.size);
        EXPECT_EQ(StandIns::contains(StandInKind::Picture, c.name), c.standIn);
    }
}

TEST_F(PictureSize, DamagedHeadersNeverReadPastTheirBytes) {
    const std::string png = test::pngHeader(10, 20);
    const std::string jpeg = test::jpegHeader(30, 40);
    EXPECT_EQ(AssetManifest::imageHeaderSize(png), Size(10, 20));
    EXPECT_EQ(AssetManifest::imageHeaderSize(jpeg), Size(30, 40));
    // Every truncation of either header reads as no size rather than garbage.
    for (size_t n = 0; n < 24; ++n)
        EXPECT_FALSE(AssetManifest::imageHeaderSize(png.substr(0, n))) << n;
    const size_t sofEnd = jpeg.size() - 2 - 4;  // up to the frame size, without the tail
    for (size_t n = 0; n < sofEnd; ++n)
        EXPECT_FALSE(AssetManifest::imageHeaderSize(jpeg.substr(0, n))) << n;
    // A segment whose length runs past the end, and a scan before any frame header.
    EXPECT_FALSE(AssetManifest::imageHeaderSize(std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6)));
    EXPECT_FALSE(AssetManifest::imageHeaderSize(std::string("\xFF\xD8\xFF\xDA\x00\x08", 6)));
    EXPECT_FALSE(AssetManifest::imageHeaderSize(std::string("\xFF\xD8\x00\x00", 4)));
}

TEST_F(PictureSize, NamesThatEscapeTheRootGetThePlaceholder) {
    assets.writeOutside("secret.png", test::pngHeader(777, 777));
    const std::string root = assets.root();
    const std::vector<std::string> names = {"../secret.png", "a/../../secret.png",
                                            root + "/../secret.png", "..\\secret.png",
                                            std::string("x\0.png", 6)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AssetManifest::pictureSize(name), AssetManifest::kDefaultPictureSize);
        Sprite* s = Sprite::create(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->pictureName(), name);
        EXPECT_TRUE(s->getSpriteFrame()->isStandIn());
        EXPECT_EQ(s->getContentSize(), AssetManifest::kDefaultPictureSize);
    }
}

TEST_F(PictureSize, LinksOutOfTheRootLeadNowhereAndLinksWithinItAreFollowed) {
    const std::string outside = assets.outside();
    assets.writeOutside("secret.png", test::pngHeader(777, 777));
    assets.writeOutside("elsewhere/fonts/Big.fnt", "info face=\"Big\"\n");
    assets.write("art/real.png", test::pngHeader(64, 32));
    assets.link("linked.png", outside + "/secret.png");
    assets.link("relative.png", "../secret.png");
    assets.link("fonts", outside + "/elsewhere/fonts");
    assets.link("alias.png", "art/real.png");
    assets.link("art/up.png", "../art/real.png");
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"linked.png", false}, {"relative.png", false}, {"fonts/Big.fnt", false},
        {"alias.png", true},   {"art/up.png", true},    {"art/real.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Files::resolveAsset(c.name).has_value(), c.found);
        EXPECT_EQ(Files::readAsset(c.name).has_value(), c.found);
    }
    EXPECT_EQ(AssetManifest::pictureSize("linked.png"), AssetManifest::kDefaultPictureSize);
    EXPECT_TRUE(StandIns::contains(StandInKind::Picture, "linked.png"));
    EXPECT_EQ(AssetManifest::pictureSize("alias.png"), Size(64, 32));
    // A root that is itself a link is the root it leads to.
    Files::setAssetRoots({outside + "/root-link"});
    std::filesystem::create_directory_symlink(assets.root(), outside + "/root-link");
    EXPECT_EQ(AssetManifest::pictureSize("art/real.png"), Size(64, 32));
    EXPECT_FALSE(Files::resolveAsset("linked.png"));
}

TEST_F(PictureSize, SpriteTakesTheSizeOfWhatItShowsAndASwappedPictureItsOwn) {
    assets.write("big.png", test::pngHeader(300, 200));
    Sprite* s = Sprite::create("GamePad.png");
    scene()->addChild(s);
    EXPECT_EQ(s->getContentSize(), Size(200, 200));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setTexture("big.png");
    EXPECT_EQ(s->pictureName(), "big.png");
    EXPECT_FALSE(s->showsFrame());
    EXPECT_EQ(s->getContentSize(), Size(300, 200));
    s->setTexture("E.png");
    EXPECT_EQ(s->getContentSize(), Size(120, 120));
    s->setTexture("");
    EXPECT_EQ(s->pictureName(), "");
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
}

TEST_F(PictureSize, EachStandInIsLoggedOnceInFirstUseOrder) {
    for (int i = 0; i < 3; ++i) {
        Sprite::create("b.png");
        Sprite::create("a.png");
    }
    Sprite::createWithSpriteFrameName("a.png");
    ASSERT_EQ(StandIns::log().size(), 3u);
    EXPECT_EQ(StandIns::log()[0], (StandIn{StandInKind::Picture, "b.png"}));
    EXPECT_EQ(StandIns::log()[1], (StandIn{StandInKind::Picture, "a.png"}));
    EXPECT_EQ(StandIns::log()[2], (StandIn{StandInKind::Frame, "a.png"}));
}

}  // namespace
}  // namespace eng

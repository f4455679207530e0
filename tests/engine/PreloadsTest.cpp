// Pictures and fonts made ahead: while a Preloads holds them, sprites, animations and labels take
// the ones made ahead without reading the files again, holders of the same file share one, a
// missing picture is held as its stand-in, and what no one holds any more is read afresh.
#include <memory>
#include <string>

#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Preloads.h"
#include "engine/scene/Sprite.h"
#include "engine/services/StandIns.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempAssetRoot.h"

namespace eng {
namespace {

std::string font(int lineHeight) {
    return "common lineHeight=" + std::to_string(lineHeight) +
           " base=26 scaleW=256 scaleH=256 pages=1 packed=0\n"
           "char id=65 x=0 y=0 width=9 height=20 xoffset=0 yoffset=6 xadvance=10 page=0\n";
}

class Preloading : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StandIns::clear();
    }
    test::TempAssetRoot assets;
};

TEST_F(Preloading, AHeldPictureIsShownAsItWasReadUntilItsLastHolderLetsGo) {
    assets.write("Trans2.png", test::pngHeader(40, 30));
    auto fighter = std::make_unique<Preloads>();
    {
        Preloads battle;
        battle.addPicture("Trans2.png");
        fighter->addPicture("Trans2.png");
        battle.addPicture("Trans2.png");
        EXPECT_EQ(Preloads::heldCount(), 1u);
        // The art changes after the build: what was made ahead is what shows.
        assets.write("Trans2.png", test::pngHeader(80, 60));
        Sprite* sprite = Sprite::create("Trans2.png");
        EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
        Animation* glow = Animation::create();
        glow->addSpriteFrameWithFile("Trans2.png");
        EXPECT_EQ(glow->getFrames().front().get(), sprite->getSpriteFrame());
        sprite->setTexture("Other.png");
        sprite->setTexture("Trans2.png");
        EXPECT_EQ(sprite->getSpriteFrame(), glow->getFrames().front().get());
    }
    EXPECT_EQ(Preloads::heldCount(), 1u);
    EXPECT_EQ(Sprite::create("Trans2.png")->getContentSize(), Size(40, 30));
    fighter.reset();
    EXPECT_EQ(Preloads::heldCount(), 0u);
    EXPECT_EQ(Sprite::create("Trans2.png")->getContentSize(), Size(80, 60));
}

TEST_F(Preloading, AMissingPictureIsHeldAsItsStandInNotedWhenItIsMade) {
    Preloads battle;
    battle.addPicture("GamePad.png");
    EXPECT_TRUE(StandIns::contains(StandInKind::Picture, "GamePad.png"));
    StandIns::clear();
    Sprite* pad = Sprite::create("GamePad.png");
    EXPECT_TRUE(pad->getSpriteFrame()->isStandIn());
    EXPECT_EQ(pad->getContentSize(), Size(200, 200));
    EXPECT_EQ(pad->pictureName(), "GamePad.png");
    EXPECT_FALSE(pad->showsFrame());
    EXPECT_TRUE(StandIns::log().empty());
}

TEST_F(Preloading, AHeldFontIsTakenAsItWasReadUntilItIsLetGo) {
    assets.write("fonts/UComboFont.fnt", font(32));
    Preloads battle;
    battle.addFont("fonts/UComboFont.fnt");
    assets.write("fonts/UComboFont.fnt", font(50));
    Label* counter = Label::createWithBMFont("fonts/URedFont.fnt", "A");
    counter->setBMFontFilePath("fonts/UComboFont.fnt");
    EXPECT_EQ(counter->getContentSize(), Size(10, 32));
    battle.release();
    EXPECT_EQ(Preloads::heldCount(), 0u);
    EXPECT_EQ(counter->getContentSize(), Size(10, 32));
    counter->setBMFontFilePath("fonts/UComboFont.fnt");
    EXPECT_EQ(counter->getContentSize(), Size(10, 50));
}

}  // namespace
}  // namespace eng

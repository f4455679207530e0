// Menus and image items: which item or listener a touch reaches across stacked menus, the press
// and release rules of an item, and its hit area under the world transform.
#include <string>
#include <vector>

#include "engine/ui/Menu.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInput.h"

namespace eng {
namespace {

// Every item callback and the screen listener append to the same list, so one comparison shows
// both who got a touch and in what order. The pictures do not exist as files; the items are 100 x
// 100 and centred on their position unless a test changes that.
class MenuTouch : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* screen = TouchListener::create();
        screen->onBegan = [this](const Touch&) {
            // Recorded on the press, not the release, so "screen" appears as soon as no item has
            // taken the touch.
            fired.push_back("screen");
            return true;
        };
        // The listener is attached to the scene and is not one of its children, so it stays in
        // place when a test calls removeAllChildren() between cases.
        scene()->addTouchListener(screen);
    }

    // An item at `at` that records `name` when it fires.
    MenuItemImage* item(const std::string& name, Vec2 at = kMiddle) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        auto* i = MenuItemImage::create("b.png", "b_on.png", "b_off.png",
                                        [this, name] { fired.push_back(name); });
        i->setName(name);
        i->setPosition(at);
        return i;
    }

    // Being static lets it serve as the default argument of item() above.
    static constexpr Vec2 kMiddle{667, 384};
    std::vector<std::string> fired;
};

// Three popups stacked like the screens' main, detail and popup menus, each in its own layer.
TEST_F(MenuTouch, HighestShownEnabledItemTakesTheTouchBeforeTheScreen) {
    struct Case {
        const char* what;
        // A plain function pointer is enough since the edits capture nothing; each finds its
        // target through the layer it is given.
        void (*edit)(Node* top);  // applied to the layer holding the z 1100 menu
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"all shown", [](Node*) {}, {"popup"}},
        {"top item hidden",
         [](Node* l) { l->getChildByName("menu")->getChildren()[0]->setVisible(false); },
         {"detail"}},
        {"top item disabled",
         [](Node* l) {
             // The cast is needed because children are handed out as Node pointers, while enabling
             // belongs to the item.
             dynamic_cast<MenuItemImage*>(l->getChildByName("menu")->getChildren()[0])
                 ->setEnabled(false);
         },
         {"detail"}},
        {"top menu hidden",
         [](Node* l) { l->getChildByName("menu")->setVisible(false); },
         {"detail"}},
        {"top layer hidden", [](Node* l) { l->setVisible(false); }, {"detail"}},
        {"top item transparent",
         [](Node* l) { l->getChildByName("menu")->getChildren()[0]->setOpacity(0); },
         {"popup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the layers of the previous case together with whatever its edit hid or disabled.
        scene()->removeAllChildren();
        fired.clear();
        // Added out of z order: drawing order, not insertion, decides.
        const std::pair<const char*, int> menus[] = {
            {"detail", 500}, {"popup", 1100}, {"main", 100}};
        Node* top = nullptr;
        for (const auto& [name, z] : menus) {
            auto* layer = Layer::create();
            layer->addChild(Menu::create(item(name)), 0, "menu");
            scene()->addChild(layer, z);
            if (z == 1100) top = layer;
        }
        c.edit(top);
        // All three items lie at this point. Whenever the z 1100 item cannot take the touch, the
        // next one down at z 500 does, so "main" never fires. Opacity 0 is no bar: a transparent
        // item still takes the touch.
        test::tap(kMiddle);
        EXPECT_EQ(fired, c.expected);
    }
}

// A menu takes a touch only where one of its items lies, so the z 9999 menu does not block the
// jump button of the z 200 menu beneath it.
TEST_F(MenuTouch, PauseMenuOverActionMenuAndTheScreenBelowBoth) {
    Menu* pause = Menu::create(item("pause"));
    Menu* action = Menu::create(item("action"), item("jump", {100, 100}));
    scene()->addChild(pause, 9999);
    scene()->addChild(action, 200);
    test::tap(kMiddle);
    test::tap({100, 100});   // only the action menu has an item here
    test::tap({1200, 700});  // no item: passes beneath both menus
    EXPECT_EQ(fired, (std::vector<std::string>{"pause", "jump", "screen"}));
}

// The items are 100 wide and 40 apart: x runs from 617 to 717 for "ok" and from 657 to 757 for
// "cancel". The first two taps at 687 fall in the overlap, the last at 622 only on "ok".
TEST_F(MenuTouch, LaterAddedItemIsOnTopUnlessZSaysOtherwise) {
    MenuItemImage* ok = item("ok");
    MenuItemImage* cancel = item("cancel", kMiddle + Vec2(40, 0));
    scene()->addChild(Menu::create(ok, cancel, nullptr));
    test::tap(kMiddle + Vec2(20, 0));
    // Raised after the menu was built, which shows that the order is looked up anew for the next
    // touch.
    ok->setLocalZOrder(1);
    test::tap(kMiddle + Vec2(20, 0));
    test::tap(kMiddle - Vec2(45, 0));  // only OK reaches here
    EXPECT_EQ(fired, (std::vector<std::string>{"cancel", "ok", "ok"}));
}

// The press decides who owns the touch. An item pressed inside keeps it while the finger wanders,
// and fires if the release is inside. A press that starts outside goes to the screen, and moving
// onto the item later neither lights it up nor fires it.
TEST_F(MenuTouch, FiresOnReleaseInsideAfterAPressInsideOnly) {
    const Vec2 in = kMiddle, off = kMiddle + Vec2(200, 0);
    struct Step {
        TouchPhase phase;
        Vec2 at;
        const char* shown;  // the item's picture after the step
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"tap", {{TouchPhase::Began, in, "b_on.png"}, {TouchPhase::Ended, in, "b.png"}}, {"item"}},
        {"release off",
         {{TouchPhase::Began, in, "b_on.png"},
          {TouchPhase::Moved, off, "b.png"},
          {TouchPhase::Ended, off, "b.png"}},
         {}},
        {"off and back",
         {{TouchPhase::Began, in, "b_on.png"},
          {TouchPhase::Moved, off, "b.png"},
          {TouchPhase::Moved, in, "b_on.png"},
          {TouchPhase::Ended, in, "b.png"}},
         {"item"}},
        {"press off, release on",
         {{TouchPhase::Began, off, "b.png"},
          {TouchPhase::Moved, in, "b.png"},
          {TouchPhase::Ended, in, "b.png"}},
         {"screen"}},
        {"cancelled",
         {{TouchPhase::Began, in, "b_on.png"}, {TouchPhase::Cancelled, in, "b.png"}},
         {}},
    };
    MenuItemImage* target = item("item");
    scene()->addChild(Menu::create(target));
    // The same item serves all cases without a reset, so each case has to end with the item back
    // at its normal picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        for (const Step& s : c.steps) {
            test::touches({{s.phase, s.at}});
            EXPECT_EQ(target->pictureName(), s.shown);
        }
        EXPECT_EQ(fired, c.expected);
    }
}

// The disabled picture shows at once, without waiting for the release. The list stays empty
// because the item took the press, so the screen was not given it either.
TEST_F(MenuTouch, ItemDisabledWhilePressedDoesNotFire) {
    MenuItemImage* target = item("item");
    scene()->addChild(Menu::create(target));
    test::press(kMiddle);
    target->setEnabled(false);
    EXPECT_EQ(target->pictureName(), "b_off.png");
    test::release(kMiddle);
    EXPECT_TRUE(fired.empty());
}

// The callback takes away the layer that holds the very item being released, so handling the touch
// has to cope with its target leaving the tree midway. The second tap and the frame step then run
// with that layer gone.
TEST_F(MenuTouch, CallbackMayRemoveItsOwnMenu) {
    auto* layer = Layer::create();
    scene()->addChild(layer);
    auto* close =
        MenuItemImage::create("x.png", "x_on.png", [layer] { layer->removeFromParent(); });
    close->setPosition(kMiddle);
    layer->addChild(Menu::create(close));
    test::tap(kMiddle);
    EXPECT_TRUE(scene()->getChildren().empty());
    test::tap(kMiddle);  // nothing left but the screen
    director()->stepFrame();
}

// 100 x 100 pictures; the box follows scale, mirroring and rotation, and a flat item takes nothing.
TEST_F(MenuTouch, HitAreaIsTheNormalPictureUnderTheWorldTransform) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rotation;
        Vec2 probe;  // offset from the item's position
        bool hits;
    };
    const Case cases[] = {
        {"inside", {0.5f, 0.5f}, 1, 1, 0, {45, 45}, true},
        {"outside", {0.5f, 0.5f}, 1, 1, 0, {55, 0}, false},
        {"scaled up", {0.5f, 0.5f}, 2, 2, 0, {95, -95}, true},
        {"scaled down", {0.5f, 0.5f}, 0.5f, 0.5f, 0, {30, 0}, false},
        {"mirrored grows left", {0, 0.5f}, -1, 1, 0, {-90, 0}, true},
        {"mirrored not right", {0, 0.5f}, -1, 1, 0, {10, 0}, false},
        {"rotated corner", {0.5f, 0.5f}, 1, 1, 45, {65, 0}, true},
        {"scale 0", {0.5f, 0.5f}, 0, 0, 0, {0, 0}, false},
        {"scale 0 on x", {0.5f, 0.5f}, 0, 1, 0, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        fired.clear();
        MenuItemImage* target = item("item");
        target->setAnchorPoint(c.anchor);
        target->setScale(c.sx, c.sy);
        target->setRotation(c.rotation);
        scene()->addChild(Menu::create(target));
        test::tap(kMiddle + c.probe);
        // Exactly one entry is expected: a touch that misses the item must reach the screen, and
        // one that hits it must not.
        EXPECT_EQ(fired, std::vector<std::string>{c.hits ? "item" : "screen"});
    }
}

TEST_F(MenuTouch, PicturesAreReplaceableAndFollowTheItemsOpacity) {
    MenuItemImage* target = item("item");
    scene()->addChild(Menu::create(target));
    // Set before the normal picture is swapped, so that the later check shows the new picture
    // taking on the item's opacity rather than starting opaque.
    target->setOpacity(0);
    for (const char* child : {"normalImage", "selectedImage", "disabledImage"})
        EXPECT_EQ(target->getChildByName(child)->getOpacity(), 0) << child;

    // A larger normal picture widens the hit area ("GamePad.png" is 200 x 200 in the manifest).
    target->setNormalImage("GamePad.png");
    target->setSelectedImage("pad_on.png");
    EXPECT_EQ(target->getContentSize(), Size(200, 200));
    EXPECT_EQ(target->getChildByName("normalImage")->getOpacity(), 0);
    // 90 from the centre lies within the new half width of 100 but outside the old one of 50.
    test::press(kMiddle + Vec2(90, 0));
    EXPECT_EQ(target->pictureName(), "pad_on.png");
    test::release(kMiddle + Vec2(90, 0));
    EXPECT_EQ(fired, std::vector<std::string>{"item"});
}

}  // namespace
}  // namespace eng

// Widget buttons: the events of a touch, when a button answers at all (shown, enabled, every
// widget ancestor enabled, inside clipping layouts, not flat), and its pictures.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInput.h"

namespace eng {
namespace {

using Type = Widget::TouchEventType;

class ButtonTouch : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered once on the scene and outside build(), which runs again for each table case.
        // It counts the touches that nothing above the scene took, so a swallowed touch leaves it
        // at 0.
        test::countScreenTouches(scene(), screenTouches);
        build();
    }

    // A 400 x 300 panel centred on the screen holding a button at its middle.
    void build() {
        // A rebuild starts from an empty scene and empty records, so an edit made by one table
        // case cannot affect the next.
        scene()->removeAllChildren();
        events.clear();
        screenTouches = 0;
        panel = Layout::create();
        panel->setContentSize({400, 300});
        // The position is that of the panel's lower left corner: 467 + 400 / 2 = 667 and 234 + 300
        // / 2 = 384.
        panel->setPosition(467, 234);  // panel centre at the screen's middle
        scene()->addChild(panel);
        button = Button::create("bt.png", "bt_on.png", "bt_off.png");
        button->setPosition(200, 150);
        button->addTouchEventListener([this](Widget*, Type t) { events.push_back(t); });
        panel->addChild(button);
    }

    // The button's centre on the screen: the panel's corner plus the button's place in it, 467 +
    // 200 and 234 + 150.
    static constexpr Vec2 kMiddle{667, 384};
    // Plain pointers into the tree, which owns both nodes. They are good until the node is removed
    // or build() runs again.
    Layout* panel = nullptr;
    Button* button = nullptr;
    std::vector<Type> events;
    int screenTouches = 0;
};

TEST_F(ButtonTouch, EndedOnlyForAReleaseOnTheButton) {
    // The picture is 100 wide and so reaches 50 to each side of its centre; 80 is clearly outside.
    const Vec2 off = kMiddle + Vec2(80, 0);
    test::press(kMiddle);
    EXPECT_EQ(button->pictureName(), "bt_on.png");
    // Leaving the button does not end the touch: it still reports Moved, and coming back shows the
    // pressed picture again. What decides between Ended and Cancelled is where the finger is at
    // the release.
    test::drag(off);
    EXPECT_EQ(button->pictureName(), "bt.png");
    test::drag(kMiddle);
    EXPECT_EQ(button->pictureName(), "bt_on.png");
    test::release(kMiddle);
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Moved, Type::Moved, Type::Ended}));
    EXPECT_EQ(button->pictureName(), "bt.png");

    events.clear();
    test::press(kMiddle);
    test::release(off);
    // A touch cancelled by the system reports Cancelled even though the finger is still on the
    // button.
    test::touches({{TouchPhase::Began, kMiddle}, {TouchPhase::Cancelled, kMiddle}});
    EXPECT_EQ(events,
              (std::vector<Type>{Type::Began, Type::Cancelled, Type::Began, Type::Cancelled}));
    // The button keeps the whole touch to itself, including those that end in Cancelled.
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(ButtonTouch, AnswersOnlyWhileShownEnabledUnclippedAndNotFlat) {
    const Vec2 hanging = kMiddle - Vec2(230, 0);  // 30 points left of the panel
    struct Case {
        const char* what;
        void (*edit)(Layout* panel, Button* button);
        bool answers;
        Vec2 at = kMiddle;
    };
    const Case cases[] = {
        {"as built", [](Layout*, Button*) {}, true},
        {"transparent", [](Layout*, Button* b) { b->setOpacity(0); }, true},
        {"hidden", [](Layout*, Button* b) { b->setVisible(false); }, false},
        {"parent hidden", [](Layout* p, Button*) { p->setVisible(false); }, false},
        {"disabled", [](Layout*, Button* b) { b->setEnabled(false); }, false},
        {"touch disabled", [](Layout*, Button* b) { b->setTouchEnabled(false); }, false},
        {"widget parent disabled", [](Layout* p, Button*) { p->setEnabled(false); }, false},
        {"grandparent widget disabled",
         [](Layout* p, Button* b) {
             auto* inner = Layout::create();
             // Removing the button gives up the tree's reference to it. The extra one keeps it
             // alive until inner has taken it over, and is then given back.
             b->retain();
             b->removeFromParent();
             inner->addChild(b);
             b->release();
             // The new layout sits at the panel's corner, so the button stays under kMiddle and
             // only the disabled grandparent can explain a missing answer.
             p->addChild(inner);
             p->setEnabled(false);
         },
         false},
        {"outside the clipping panel",
         [](Layout* p, Button* b) {
             p->setClippingEnabled(true);
             // At -40 the picture covers -90 to 10 in the panel, which is 377 to 477 on the
             // screen. The tap at 667 - 230 = 437 therefore hits the picture but lies outside the
             // panel, which begins at 467; clipping alone decides the answer.
             b->setPositionX(-40);
         },
         false, hanging},
        {"outside a panel that does not clip", [](Layout*, Button* b) { b->setPositionX(-40); },
         true, hanging},
        {"scale 0", [](Layout*, Button* b) { b->setScale(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        c.edit(panel, button);
        test::tap(c.at);
        EXPECT_EQ(events.empty(), !c.answers);
        // A tap the button refuses must fall through to the scene, once, and not be lost.
        EXPECT_EQ(screenTouches, c.answers ? 0 : 1);
    }
}

TEST_F(ButtonTouch, PicturesFollowStateAndOpacity) {
    EXPECT_EQ(button->getContentSize(), Size(100, 100));
    button->setEnabled(false);
    EXPECT_EQ(button->pictureName(), "bt_off.png");
    button->loadTextureDisabled("");
    EXPECT_EQ(button->pictureName(), "bt.png");  // no disabled picture: the normal one
    button->setEnabled(true);
    // The opacity is set on the button but must arrive at its picture nodes, checked one by one
    // below.
    button->setOpacity(100);
    for (const char* child : {"normalImage", "pressedImage"})
        EXPECT_EQ(button->getChildByName(child)->getOpacity(), 100) << child;
    EXPECT_EQ(button->getChildByName("disabledImage"), nullptr);
}

TEST_F(ButtonTouch, EndedHandlerMayRemoveTheButtonsPanel) {
    button->addTouchEventListener([this](Widget*, Type t) {
        // This takes away the node whose handler is running. The button and the handler itself
        // must last until the call returns.
        if (t == Type::Ended) panel->removeFromParent();
    });
    director()->stepFrame();  // the tree is the panel's only owner now
    test::tap(kMiddle);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    test::tap(kMiddle);
    // The first tap was taken by the button; the second finds nothing there and reaches the scene.
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(ButtonTouch, ButtonAddedAgainAfterRemovalAnswersAgain) {
    // Holds the button while it is out of the tree, where its parent no longer does.
    Ref<Button> kept(button);
    button->removeFromParent();
    test::tap(kMiddle);
    panel->addChild(button);
    test::tap(kMiddle);
    // These events come from the second tap. The one made while the button was detached went to
    // the scene.
    EXPECT_EQ(events, (std::vector<Type>{Type::Began, Type::Ended}));
    EXPECT_EQ(screenTouches, 1);
}

}  // namespace
}  // namespace eng

// Page and list views: a drag that starts on a button becomes a scroll and cancels the button,
// page snapping (threshold, one page at a time, timing and events), jumps, a disabled view
// blocking its cells, pages filled by a maker as they come near view, and the list's layout,
// jump to top, timed scroll to a row and bounce.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInput.h"

namespace eng {
namespace {

using Type = Widget::TouchEventType;
using Event = ScrollView::EventType;

class ScrollTouch : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::countScreenTouches(scene(), screenTouches);
    }

    // A button in the middle of `parent` recording its events.
    Button* addButton(Node* parent) {
        Button* b = Button::create("cell.png", "cell_on.png");
        const Size& s = parent->getContentSize();
        b->setPosition(s.width / 2, s.height / 2);
        b->addTouchEventListener([this](Widget*, Type t) { buttonEvents.push_back(t); });
        parent->addChild(b);
        return b;
    }

    void recordEvents(ScrollView* view) {
        view->addEventListener([this](ScrollView*, Event e) {
            if (e == Event::Scrolling)
                ++scrolling;
            else
                ++ended;
        });
    }

    // 600 x 400 pages centred on the screen (x 367..967), a button in the middle of each.
    PageView* addPageView(int pages) {
        PageView* view = PageView::create();
        view->setContentSize({600, 400});
        view->setPosition(designPoint(0, 0));
        for (int i = 0; i < pages; ++i) {
            Layout* page = Layout::create();
            page->setContentSize({600, 400});
            cells.push_back(addButton(page));
            view->addPage(page);
        }
        recordEvents(view);
        scene()->addChild(view);
        return view;
    }

    // `pages` empty pages like addPageView's, each given its button by the maker, which records
    // the pages it fills in `made`.
    PageView* addLazyPageView(int pages, std::vector<int>& made) {
        PageView* view = PageView::create();
        view->setContentSize({600, 400});
        view->setPosition(designPoint(0, 0));
        scene()->addChild(view);
        view->addPages(pages, [this, view, &made](Layout* page, int index) {
            EXPECT_EQ(page, view->getPage(index));
            EXPECT_EQ(page->getContentSize(), Size(600, 400));
            made.push_back(index);
            addButton(page);
        });
        recordEvents(view);
        return view;
    }

    // A 400 x 250 list at (100, 100) of three 400 x 100 rows, a button in the middle of each.
    ListView* addListView() {
        ListView* view = ListView::create();
        view->setContentSize({400, 250});
        view->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) {
            Layout* row = Layout::create();
            row->setContentSize({400, 100});
            cells.push_back(addButton(row));
            view->pushBackCustomItem(row);
        }
        recordEvents(view);
        scene()->addChild(view);
        return view;
    }

    static float containerX(PageView* v) { return v->getInnerContainer()->getPositionX(); }
    static float containerY(ListView* v) { return v->getInnerContainer()->getPositionY(); }

    static constexpr Vec2 kMiddle{667, 384};
    static constexpr Vec2 kBelowCell{667, 250};  // on the page, off its button
    std::vector<Button*> cells;
    std::vector<Type> buttonEvents;
    int screenTouches = 0;
    int scrolling = 0;
    int ended = 0;
};

TEST_F(ScrollTouch, DragAlongTheAxisFromACellBecomesAScrollAndCancelsTheCell) {
    struct Case {
        const char* what;
        bool list;
        Vec2 move;
        bool scrolls;
    };
    const Case cases[] = {
        {"page: 10 points is still a press", false, {-10, 0}, false},
        {"page: 11 points is a scroll", false, {-11, 0}, true},
        {"page: across the axis never scrolls", false, {0, 40}, false},
        {"list: 15 points up is a scroll", true, {0, 15}, true},
        {"list: across the axis never scrolls", true, {40, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        cells.clear();
        buttonEvents.clear();
        ScrollView* view = c.list ? static_cast<ScrollView*>(addListView()) : addPageView(2);
        Button* cell = cells[0];
        const Vec2 start = test::centreOf(cell);
        const Vec2 before = view->getInnerContainer()->getPosition();
        test::press(start);
        test::drag(start + Vec2(c.move.x / 2, c.move.y / 2));
        test::drag(start + c.move);
        const Vec2 moved = view->getInnerContainer()->getPosition() - before;
        test::release(start + c.move);
        if (c.scrolls) {
            EXPECT_EQ(buttonEvents, (std::vector<Type>{Type::Began, Type::Moved, Type::Cancelled}));
            EXPECT_EQ(moved, c.move);  // the content follows the whole drag
        } else {
            // Every move stays on the 100 x 100 button.
            EXPECT_EQ(buttonEvents,
                      (std::vector<Type>{Type::Began, Type::Moved, Type::Moved, Type::Ended}));
            EXPECT_EQ(moved, Vec2());
        }
        EXPECT_TRUE(cell->isEnabled());
        EXPECT_FALSE(cell->isHighlighted());
    }
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(ScrollTouch, SwipePastTheThresholdTurnsOnePageElseSpringsBack) {
    struct Case {
        const char* what;
        int from;
        float drag;
        float threshold;  // 0: half the page
        int to;
    };
    const Case cases[] = {
        {"past half", 0, -301, 0, 1},
        {"short of half", 0, -299, 0, 0},
        {"back past half", 1, 301, 0, 0},
        {"nothing before the first", 0, 350, 0, 0},
        {"nothing after the last", 2, -350, 0, 2},
        {"one page however far", 0, -700, 0, 1},
        {"custom threshold", 1, -120, 100, 2},
        {"short of custom threshold", 1, -80, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene()->removeAllChildren();
        PageView* view = addPageView(3);
        view->setCustomScrollThreshold(c.threshold);
        view->setCurrentPageIndex(c.from);
        // On the page but off its button, so the view holds the touch from the start.
        test::press(kBelowCell);
        test::drag(kBelowCell + Vec2(c.drag, 0));
        test::release(kBelowCell + Vec2(c.drag, 0));
        EXPECT_EQ(view->getCurrentPageIndex(), c.to);
        director()->advanceSeconds(1);
        EXPECT_EQ(containerX(view), -600.0f * static_cast<float>(c.to));
    }
}

TEST_F(ScrollTouch, SnapTakesOneSecondWithScrollingEventsAndOneScrollEnded) {
    PageView* view = addPageView(2);
    test::press(kBelowCell);
    test::drag(kBelowCell - Vec2(400, 0));
    EXPECT_EQ(scrolling, 1);  // the drag itself scrolls
    EXPECT_EQ(containerX(view), -400);
    // The release frame is the snap's first: 59 more frames make the second.
    test::release(kBelowCell - Vec2(400, 0));
    EXPECT_EQ(view->getCurrentPageIndex(), 1);  // the target from the start
    director()->stepFrames(58);
    EXPECT_EQ(ended, 0);
    EXPECT_GT(containerX(view), -600);
    EXPECT_LT(containerX(view), -400);
    director()->stepFrame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(containerX(view), -600);
    EXPECT_EQ(scrolling, 1 + 60);
    director()->stepFrames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scrolling, 61);
    EXPECT_EQ(ScrollView::eventName(Event::Scrolling), std::string("scrolling"));
    EXPECT_EQ(ScrollView::eventName(Event::ScrollEnded), std::string("scroll ended"));
}

TEST_F(ScrollTouch, JumpIsImmediateAndSilentAndNeedsAPage) {
    PageView* view = addPageView(3);
    view->setCurrentPageIndex(2);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    EXPECT_EQ(containerX(view), -1200);
    for (int missing : {3, -1, 99}) {
        view->setCurrentPageIndex(missing);
        EXPECT_EQ(view->getCurrentPageIndex(), 2) << missing;
    }
    EXPECT_EQ(containerX(view), -1200);
    // A jump during a snap stops it without its end event.
    test::press(kBelowCell);
    test::drag(kBelowCell + Vec2(400, 0));
    test::release(kBelowCell + Vec2(400, 0));
    const int scrolled = scrolling;
    view->setCurrentPageIndex(0);
    director()->advanceSeconds(2);
    EXPECT_EQ(containerX(view), 0);
    EXPECT_EQ(scrolling, scrolled);
    EXPECT_EQ(ended, 0);

    view->removeAllPages();
    EXPECT_EQ(view->getPageCount(), 0);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
}

TEST_F(ScrollTouch, CellsOfOtherPagesAreClippedOut) {
    PageView* view = addPageView(2);
    // Page 1's button lies 600 points right of page 0's, outside the view.
    EXPECT_EQ(test::centreOf(cells[1]), kMiddle + Vec2(600, 0));
    test::tap(kMiddle + Vec2(600, 0));
    EXPECT_TRUE(buttonEvents.empty());
    EXPECT_EQ(screenTouches, 1);
    view->setCurrentPageIndex(1);
    test::tap(kMiddle);
    EXPECT_EQ(buttonEvents, (std::vector<Type>{Type::Began, Type::Ended}));
}

TEST_F(ScrollTouch, DisabledPageViewBlocksItsCellsAndLetsTouchesThrough) {
    PageView* view = addPageView(2);
    view->setEnabled(false);
    test::tap(kMiddle);
    test::press(kBelowCell);
    test::drag(kBelowCell - Vec2(400, 0));
    test::release(kBelowCell - Vec2(400, 0));
    EXPECT_TRUE(buttonEvents.empty());
    EXPECT_EQ(containerX(view), 0);
    EXPECT_EQ(screenTouches, 2);

    view->setEnabled(true);
    test::tap(kMiddle);
    EXPECT_EQ(buttonEvents, (std::vector<Type>{Type::Began, Type::Ended}));
}

TEST_F(ScrollTouch, LazyPagesAreFilledWhenTheyOrAPageBesideThemComeIntoView) {
    std::vector<int> made;
    PageView* view = addLazyPageView(10, made);
    EXPECT_EQ(made, (std::vector<int>{0, 1}));
    // Laid out at once, filled or not: each page in its slot.
    ASSERT_EQ(view->getPageCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(view->getPage(i)->getPosition(), Vec2(600.0f * static_cast<float>(i), 0)) << i;
    EXPECT_EQ(view->getInnerContainer()->getContentSize(), Size(6000, 400));

    view->setCurrentPageIndex(5);
    EXPECT_EQ(made, (std::vector<int>{0, 1, 4, 5, 6}));
    test::tap(kMiddle);
    EXPECT_EQ(buttonEvents, (std::vector<Type>{Type::Began, Type::Ended}));

    // A drag that shows a strip of page 6 fills page 7; the spring back fills nothing.
    test::press(kBelowCell);
    test::drag(kBelowCell - Vec2(100, 0));
    EXPECT_EQ(made, (std::vector<int>{0, 1, 4, 5, 6, 7}));
    test::release(kBelowCell - Vec2(100, 0));
    director()->advanceSeconds(1);
    // A swipe back to 4 fills 3 as soon as the drag shows a strip of 4.
    test::press(kBelowCell);
    test::drag(kBelowCell + Vec2(400, 0));
    test::release(kBelowCell + Vec2(400, 0));
    director()->advanceSeconds(1);
    EXPECT_EQ(view->getCurrentPageIndex(), 4);
    EXPECT_EQ(made, (std::vector<int>{0, 1, 4, 5, 6, 7, 3}));

    // Asked for, a page is filled out of view, once.
    EXPECT_FALSE(view->isPageMade(9));
    view->makePage(9);
    view->makePage(9);
    view->makePage(10);
    EXPECT_TRUE(view->isPageMade(9));
    EXPECT_FALSE(view->isPageMade(10));
    view->setCurrentPageIndex(9);
    EXPECT_EQ(made, (std::vector<int>{0, 1, 4, 5, 6, 7, 3, 9, 8}));
    EXPECT_EQ(view->getPage(9)->getChildrenCount(), 1u);
}

TEST_F(ScrollTouch, PagesAddedWholeNeedNoMakerAndRemovedPagesAreNeverFilled) {
    PageView* view = addPageView(1);
    EXPECT_TRUE(view->isPageMade(0));
    std::vector<int> made;
    view->addPages(4, [&made](Layout*, int index) { made.push_back(index); });
    EXPECT_EQ(made, (std::vector<int>{1}));
    EXPECT_EQ(view->getPageCount(), 5);
    view->removeAllPages();
    EXPECT_EQ(view->getPageCount(), 0);
    view->makePage(2);
    view->setCurrentPageIndex(3);
    EXPECT_EQ(made, (std::vector<int>{1}));
}

TEST_F(ScrollTouch, ListStacksRowsFromTheTopAndScrollsTheFirstRowToTheMiddle) {
    ListView* view = addListView();
    // 300 points of rows in a 250 point view: the first row's top at the view's top.
    EXPECT_EQ(view->getInnerContainer()->getContentSize(), Size(400, 300));
    Node* first = view->getItem(0);
    const Vec2 topMiddle{200, 100};
    EXPECT_EQ(first->convertToWorldSpace(topMiddle), Vec2(300, 350));

    view->scrollToItem(0, {0.5f, 0.5f}, {0.5f, 1}, 0.2f);
    director()->stepFrames(11);
    EXPECT_EQ(ended, 0);
    director()->stepFrame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(first->convertToWorldSpace(topMiddle), Vec2(300, 225));

    view->jumpToTop();
    EXPECT_EQ(first->convertToWorldSpace(topMiddle), Vec2(300, 350));
    EXPECT_EQ(ended, 1);
}

TEST_F(ScrollTouch, ListPulledPastItsEndBouncesBackOnRelease) {
    ListView* view = addListView();
    const Vec2 at{150, 330};  // on the first row, off its button
    test::press(at);
    test::drag(at - Vec2(0, 80));
    EXPECT_EQ(containerY(view), -130);  // 80 points beyond the top
    test::release(at - Vec2(0, 80));
    director()->advanceSeconds(1);
    EXPECT_EQ(containerY(view), -50);
    EXPECT_EQ(ended, 1);

    view->setBounceEnabled(false);
    test::press(at);
    test::drag(at - Vec2(0, 80));
    EXPECT_EQ(containerY(view), -50);
    test::drag(at + Vec2(0, 80));
    EXPECT_EQ(containerY(view), 0);  // stops at the bottom end
    test::release(at + Vec2(0, 80));
}

}  // namespace
}  // namespace eng

// Building and entering the hero-selection screen: what can be seen before and after the entry,
// the hero on show by mode and stored names, the advertisement requests, the step-5 tutorial
// overlay, and a database that cannot be read.
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/FakeHost.h"
#include "engine/testing/NodeInfo.h"
#include "tests/game/ChonNhanVat/SelectionFixture.h"

namespace selection_test {
namespace {

// Opens the hero-selection screen on a seeded database and checks what the player would find on
// it, from the bare build to the end of the entry and the tutorial overlay. A test writes its
// settings and table rows first and opens the screen afterwards, since the entry works from the
// data it finds then. It next runs frames to a time counted from the entry and reads the screen's
// nodes and roster. Settings and rows outlive a loop turn, so a case has to write whatever it
// depends on.
constexpr float kDesignTop = 384;

// A node the player can see: shown with all its ancestors, not transparent, not flattened, and
// not above the top of the screen.
bool seen(const eng::Node* node) {
    // The climb starts at the node itself and ends at the root, so a single hidden or zero-scaled
    // ancestor is enough to make the node unseen.
    for (const eng::Node* n = node; n; n = n->getParent())
        if (!n->isVisible() || n->getScaleX() == 0 || n->getScaleY() == 0) return false;
    // Opacity is taken from the node alone: a child of a transparent parent can still count as
    // seen. The title, for example, rests at a height of 345 after the entry, inside the limit of
    // 384, while a node parked higher than that is left out.
    return node->getOpacity() > 0 && eng::testing::designOffsetOf(node).y <= kDesignTop;
}

// Names go into a set, so nodes sharing a name count once. The children of an unseen node are
// still visited, and seen() turns them down if that node is hidden or flattened.
void collectSeen(const eng::Node* node, std::set<std::string>& names) {
    for (const eng::Node* child : node->getChildren()) {
        const std::string type = child->typeName();
        // Containers draw nothing themselves; a button's pictures are the button.
        if (type != "Menu" && type != "HeroCarousel" && seen(child)) names.insert(child->getName());
        if (type != "MenuItemImage") collectSeen(child, names);
    }
}

TEST_F(SelectionTest, RightAfterTheBuildOnlyTheBackgroundAndTheCloseButtonCanBeSeen) {
    for (int mode : {0, 2, 8}) {
        settings().set(kUserModeGame, mode);
        // The screen is held here and not handed to the director, so its entry does not run and
        // the nodes are seen exactly as the build left them.
        eng::Ref<ChonNhanVat> screen(ChonNhanVat::createScene());
        std::set<std::string> names;
        collectSeen(screen.get(), names);
        EXPECT_EQ(names, (std::set<std::string>{"backgroundSprite", "closeButton"})) << mode;
    }
}

// The positions run from left to right with the stored hero at index 2. A hero at the start of the
// list leaves the two left positions empty and has no back arrow; one at the end mirrors this with
// the next arrow.
struct EntryCase {
    const char* lastHero;
    const char* positions[HeroCarousel::kPositions];  // "" for an empty position
    bool backArrow, nextArrow;
};

TEST_F(SelectionTest, TheEndOfTheEntryShowsTheNameTheCarouselAndTheArrowsOfTheStoredHero) {
    const EntryCase cases[] = {
        {"Zivir", {"", "", "avtZivir.png", "avtKunks.png", "avtKardoc.png"}, false, true},
        {"Kunks",
         {"", "avtZivir.png", "avtKunks.png", "avtKardoc.png", "avtZeveta.png"},
         true,
         true},
        {"Gozeto", {"avtVewis.png", "avtDaiziku.png", "avtGozeto.png", "", ""}, true, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.lastHero);
        settings().set(kUserLastHero, c.lastHero);
        ChonNhanVat* screen = open(ModeStorySolo);
        // The two times bracket the moment of the reveal: at 0.28 s the name and the centre avatar
        // must still be hidden, at 0.32 s both must be on show.
        runTo(0.28);
        EXPECT_FALSE(screen->heroNameLabel->isVisible());
        EXPECT_FALSE(screen->carousel->carouselAvatars[2]->isVisible());
        runTo(0.32);
        EXPECT_TRUE(screen->heroNameLabel->isVisible());
        EXPECT_EQ(screen->heroNameLabel->getString(), c.lastHero);
        for (int k = 0; k < HeroCarousel::kPositions; ++k) {
            const eng::Sprite* avatar = screen->carousel->carouselAvatars[k];
            EXPECT_EQ(avatar->isVisible(), *c.positions[k] != '\0') << k;
            if (avatar->isVisible()) {
                // The picture is compared just for a filled position; what an empty one holds
                // while hidden is of no concern.
                EXPECT_EQ(avatar->pictureName(), c.positions[k]) << k;
            }
        }
        EXPECT_EQ(screen->backButton->isVisible(), c.backArrow);
        EXPECT_EQ(screen->nextButton->isVisible(), c.nextArrow);
        // Visibility alone would pass in the middle of a fade, so the opacity is checked as well.
        EXPECT_EQ(screen->backButton->getOpacity(), 255);
        EXPECT_EQ(screen->nextButton->getOpacity(), 255);
        for (const eng::Sprite* star : screen->heroStarSprites) EXPECT_TRUE(star->isVisible());
        EXPECT_EQ(screen->titleLeftSprite->getOpacity(), 255);
        EXPECT_NEAR(eng::testing::designOffsetOf(screen->titleLeftSprite).y, 345, 0.01);
    }
}

// The pair is written to Data2Player and the team to DataTeam, where "Unknow" stands for an empty
// slot. The pairs and teams differ from the stored hero, so onShow tells which source won.
struct ShownCase {
    const char* what;
    int mode;
    const char* lastHero;
    const char* pair[2];
    const char* team[4];
    const char* onShow;
};

// Team mode takes the first slot, and falls back to the stored hero if that slot is empty even
// when a later one is filled. A boss mode takes the last filled hero of the pair: Zivir and Kardoc
// give Kardoc, Zivir alone gives Zivir. The story pair mode ignores its pair.
TEST_F(SelectionTest, TheHeroOnShowFollowsTheModeTheTeamAndTheStoredHero) {
    const ShownCase cases[] = {
        {"team's first hero",
         ModeTeam,
         "Zivir",
         {"Unknow", "Unknow"},
         {"Kardoc", "Unknow", "Unknow", "Unknow"},
         "Kardoc"},
        {"team's empty first slot",
         ModeTeam,
         "Kunks",
         {"Unknow", "Unknow"},
         {"Unknow", "Kardoc", "Unknow", "Unknow"},
         "Kunks"},
        {"boss pair's only hero",
         ModeBoss1,
         "Kunks",
         {"Zivir", "Unknow"},
         {"Unknow", "Unknow", "Unknow", "Unknow"},
         "Zivir"},
        {"boss pair's second hero",
         ModeBoss3,
         "Kunks",
         {"Zivir", "Kardoc"},
         {"Unknow", "Unknow", "Unknow", "Unknow"},
         "Kardoc"},
        {"boss without a pair",
         ModeBoss6,
         "Kunks",
         {"Unknow", "Unknow"},
         {"Unknow", "Unknow", "Unknow", "Unknow"},
         "Kunks"},
        {"story pair mode",
         ModeStoryDuo,
         "Kunks",
         {"Zivir", "Kardoc"},
         {"Unknow", "Unknow", "Unknow", "Unknow"},
         "Kunks"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        settings().set(kUserLastHero, c.lastHero);
        // Both tables are rewritten in full for every case, so no name from the previous case can
        // decide the result.
        sql(eng::format("UPDATE Data2Player SET Hero1Name = '%s', Hero2Name = '%s'", c.pair[0],
                        c.pair[1]));
        sql(
            eng::format("UPDATE DataTeam SET Hero1Name = '%s', Hero2Name = '%s', Hero3Name = "
                        "'%s', Hero4Name = '%s'",
                        c.team[0], c.team[1], c.team[2], c.team[3]));
        ChonNhanVat* screen = open(c.mode);
        EXPECT_EQ(screen->roster.currentHero.HeroName, c.onShow);
        // The copied hero and the index into the list must name the same hero, because the
        // carousel moves by the index while the details come from the copy.
        EXPECT_EQ(screen->roster.shownHeroes[screen->roster.heroIndex].HeroName, c.onShow);
    }
}

// Open heroes first, each group in table order; a row with another lock word is left out but
// its level still counts, as does a locked hero's.
TEST_F(SelectionTest, TheListPutsOpenHeroesFirstAndTheHighestLevelCountsEveryRow) {
    // The column reads the other way round from what one might expect: 'No' marks an open hero and
    // 'Yes' a locked one. Doku therefore moves up behind Zivir, and with Kunks left out 16 of the
    // 17 heroes remain.
    sql("UPDATE DataHero SET Unlock = 'No' WHERE HeroName = 'Doku'");
    sql("UPDATE DataHero SET Unlock = 'Maybe', HeroLv = 40 WHERE HeroName = 'Kunks'");
    sql("UPDATE DataHero SET HeroLv = 12 WHERE HeroName = 'Boku'");
    ChonNhanVat* screen = open(ModeStorySolo);
    std::vector<std::string> names;
    for (const DataHero& hero : screen->roster.shownHeroes) names.push_back(hero.HeroName);
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names[0], "Zivir");
    EXPECT_EQ(names[1], "Doku");
    EXPECT_EQ(names[2], "Kardoc");
    EXPECT_EQ(names[15], "Gozeto");
    EXPECT_EQ(screen->roster.maxHeroLevel, 40);
    // With Kunks back at level 1 the highest level falls from 40 to Boku's 12, which shows that it
    // is worked out anew at each opening.
    sql("UPDATE DataHero SET Unlock = 'Yes', HeroLv = 1 WHERE HeroName = 'Kunks'");
    EXPECT_EQ(open(ModeStorySolo)->roster.maxHeroLevel, 12);
}

// A stored name that no shown hero has leaves the defaults on show, not the table's row.
TEST_F(SelectionTest, AStoredNameOfNoHeroLeavesTheDefaultHeroOnShow) {
    for (const char* name : {"Zi'vir", "../Zivir", ""}) {
        settings().set(kUserLastHero, name);
        ChonNhanVat* screen = open(ModeStorySolo);
        EXPECT_EQ(screen->roster.heroIndex, 0) << name;
        // Index 0 is Zivir's place in the list, so the attack value is what tells the defaults
        // from Zivir's row.
        EXPECT_EQ(screen->roster.currentHero.Atk, DataHero{}.Atk) << name;
        // Both arrows stay although the index is 0, where a properly matched Zivir ends the entry
        // without a back arrow.
        EXPECT_TRUE(screen->backButton->isVisible()) << name;
        EXPECT_TRUE(screen->nextButton->isVisible()) << name;
    }
}

TEST_F(SelectionTest, EnteringAsksForAdvertisementsOnlyWhenAllowedAfterTheTutorial) {
    eng::FakeHost& host = eng::FakeHost::install();
    settings().set(kUserShowAd, true);
    open(ModeStorySolo);
    std::vector<std::string> calls;
    for (const auto& call : host.log()) calls.push_back(call.method);
    // Comparing whole vectors fixes the order and the number of the calls, including the second
    // IsLoadedBanner after IsShowBanner.
    EXPECT_EQ(calls, (std::vector<std::string>{"IsLoadInter", "LoadFullScreenAd", "IsVideoRequest",
                                               "loadRewardedVideoAd", "IsLoadedBanner",
                                               "loadBannerBot", "IsShowBanner", "IsLoadedBanner"}));
    // The log is emptied so that the calls of the first entry don't count for the second. The
    // permission stays on, so the tutorial step alone must keep the host quiet.
    host.clearLog();
    settings().set(kUserTutorial, TutorialPickHero);
    open(ModeNone);
    EXPECT_TRUE(host.log().empty());
    // A failed EXPECT doesn't leave the test, so the host is reset even then and the fake isn't
    // carried into the next test.
    eng::Host::reset();
}

// The overlay disables the buttons, darkens what lies below z 10 and points at the select
// button; the end of the entry enables the buttons on show again.
TEST_F(SelectionTest, TheStepFiveTutorialPointsAtTheSelectButton) {
    settings().set(kUserTutorial, TutorialPickHero);
    settings().set(kUserLastHero, "Kunks");
    ChonNhanVat* screen = open(ModeNone);
    ASSERT_NE(screen->tutorialLabel, nullptr);
    EXPECT_EQ(screen->tutorialLabel->getString(), "Click Here To Select Hero.");
    EXPECT_EQ(screen->tutorialLabel->getBMFontFilePath(), "fonts/UYellowFont.fnt");
    EXPECT_EQ(screen->notifyShadeSprite->getLocalZOrder(), 10);
    EXPECT_TRUE(screen->notifyShadeSprite->isVisible());
    EXPECT_FALSE(screen->closeButton->isEnabled());
    EXPECT_FALSE(screen->nextButton->isEnabled());
    // The end of the entry comes before the overlay's own reveal: at 0.32 s the label is still
    // hidden, by 0.42 s it is visible over the shade.
    runTo(0.32);
    EXPECT_TRUE(screen->closeButton->isEnabled());
    EXPECT_TRUE(screen->nextButton->isEnabled());
    EXPECT_FALSE(screen->tutorialLabel->isVisible());
    runTo(0.42);
    EXPECT_EQ(screen->notifyShadeSprite->getOpacity(), 150);
    EXPECT_TRUE(screen->tutorialLabel->isVisible());
    EXPECT_TRUE(screen->selectButton->isEnabled());
    const eng::Vec2 hand = eng::testing::designOffsetOf(screen->tutorialHand);
    EXPECT_NEAR(hand.x, 30, 0.01);
    EXPECT_NEAR(hand.y, -50, 0.01);
    runTo(1.7);
    EXPECT_EQ(screen->tutorialHand->getOpacity(), 255);
    EXPECT_EQ(screen->tutorialSelectCopy->getOpacity(), 255);
}

// Whatever stands where db.db should be, the screen opens with its default hero and an empty
// carousel, and its buttons neither write nor charge anything.
TEST_F(SelectionTest, ADatabaseThatCannotBeReadLeavesAnEmptyCarouselAndChangesNothing) {
    // Each entry clears the path before putting its own obstacle there: first a directory, then a
    // plain text file. The temporary stream closes at the end of its statement, so the text is on
    // disk before a screen opens.
    const std::function<void()> spoil[] = {
        [&] {
            removeDatabase();
            std::filesystem::create_directory(dataDir() / "db.db");
        },
        [&] {
            removeDatabase();
            std::ofstream(dataDir() / "db.db") << "not a database at all, not even close";
        },
    };
    for (const auto& damage : spoil) {
        damage();
        for (int mode : {ModeStorySolo, ModeStoryDuo, ModeTeam}) {
            SCOPED_TRACE(mode);
            ChonNhanVat* screen = openReady(mode);
            EXPECT_EQ(screen->heroNameLabel->getString(), "Zivir");
            for (const eng::Sprite* avatar : screen->carousel->carouselAvatars)
                EXPECT_FALSE(avatar->isVisible());
            // The defaults are a locked hero without a price: nothing is offered for it.
            for (const eng::MenuItemImage* button : {screen->selectButton, screen->unlockButton,
                                                     screen->fightButton, screen->removeButton})
                EXPECT_FALSE(button->isVisible());
            // The buttons are hidden, so a tap would not test their handlers; calling these
            // directly shows that they hold back by themselves.
            screen->selectClick();
            screen->fightClick();
            screen->removeClick();
            settle();
            EXPECT_EQ(sceneClass(), "ChonNhanVat");
            EXPECT_EQ(settings().get(kUserLastHero), "Zivir");
            EXPECT_EQ(settings().get(kUserHonors), 600);
            swipe(-300);
            // An accepted swipe clears carouselReady at once, so finding it still set means that
            // no move began.
            EXPECT_TRUE(screen->carouselReady);
        }
    }
}

}  // namespace
}  // namespace selection_test

// The hero panel: the seeded hero's texts, stars and idling model, the experience percentage and
// statistics of a known record, spans that are not positive, and stored names that could lead
// out of one asset file.
#include "tests/game/NhanVatLoad/DevelopmentFixture.h"

namespace {

using development_test::DevelopmentTest;

// Reads the seeded record as `open()` shows it. The attack of 150 matters elsewhere too: the
// default record shows 100, so this figure tells a row that was read from one that was not found.
TEST_F(DevelopmentTest, TheSeededHeroShowsItsTextsStarsAndIdlingModel) {
    NhanVatLoad* s = open();
    const HeroPanel& panel = s->heroPanel;
    EXPECT_EQ(panel.heroNameLabel->getString(), "Zivir");
    EXPECT_EQ(panel.heroLevelLabel->getString(), "Level 1");
    EXPECT_EQ(panel.expPercentLabel->getString(), "0%");
    const char* stats[] = {"150", "20", "2000", "250", "1.10"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(panel.statValues[r]->getString(), stats[r]);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(panel.stars[i]->isVisible());
        EXPECT_EQ(panel.stars[i]->pictureName(),
                  i == 0 ? "img_starArena.png" : "img_starArena2.png");
    }
    const eng::SkeletonNode* model = panel.heroModel;
    EXPECT_EQ(model->getSkeletonData()->files(),
              (std::vector<eng::SkeletonFile>{{"Zivir.atlas", false}, {"Zivir.json", false}}));
    EXPECT_EQ(model->getSkin(), "H_S1");
    EXPECT_EQ(model->getCurrentClip(), "Idle_Stand");
    EXPECT_TRUE(model->isLooping());
    EXPECT_EQ(model->getPosition(), eng::designPoint(-480, 100));
    EXPECT_EQ(model->getLocalZOrder(), 20);
}

// Counts of 0, 6 and -1 fill no star: a number outside 1 to 5 is not clamped to the nearest end.
TEST_F(DevelopmentTest, StarsFillFromTheLeftForOneToFive) {
    NhanVatLoad* s = open();
    const struct {
        int stars;
        int full;
    } cases[] = {{0, 0}, {3, 3}, {5, 5}, {6, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        // One screen serves all the cases, so each call has to repaint all five stars. After 5
        // comes 6, which must turn five full stars back to empty ones.
        s->heroPanel.changeHeroStar(c.stars);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(s->heroPanel.stars[i]->pictureName(),
                      i < c.full ? "img_starArena.png" : "img_starArena2.png");
    }
}

struct RecordCase {
    const char* what;
    float exp, total, span;
    const char* percent;
    float bar;
};

// The level starts at total minus span, and the bar is the share of the span gained since. For
// 150, 200 and 100 it starts at 100, so 50 of 100 gives 50%. A span of -40 would start at 240 and
// give -90 / -40, or 225%, hence the 0 expected for spans that are not positive.
TEST_F(DevelopmentTest, TheExperienceBarAndTextFollowTheRecordAndSpansBelowOneShowNothing) {
    const RecordCase cases[] = {
        {"half the level", 150, 200, 100, "50%", 50},
        {"rounded up", 199.6f, 200, 100, "100%", 99.6f},
        {"start of a level", 100, 200, 100, "0%", 0},
        {"no span", 150, 200, 0, "0%", 0},
        {"a span below zero", 150, 200, -40, "0%", 0},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is written before the screen opens, since the texts come from the record read
        // then. Atk and Crit ride along to check the number formats below.
        run(
            eng::format("UPDATE DataHero SET HeroExp = %f, HeroTotalExp = %f, HeroUpExp = %f, "
                        "Atk = 123.9, Crit = 0.3 WHERE HeroName = 'Zivir'",
                        c.exp, c.total, c.span));
        eng::testing::resetWorld();
        NhanVatLoad* s = open();
        EXPECT_EQ(s->heroPanel.expPercentLabel->getString(), c.percent);
        // The tolerance is needed because 199.6 has no exact float value and also passes through
        // SQL text. The bar keeps the 99.6 that the label rounds up to 100%.
        EXPECT_NEAR(s->heroPanel.expBar->getPercentage(), c.bar, 1e-3);
        EXPECT_NEAR(s->experience.panelExpBar->getPercentage(), c.bar, 1e-3);
        EXPECT_EQ(s->experience.panelPercentLabel->getString(), c.percent);
        // 123.9 shows as 123: a whole-number statistic drops its fraction, whereas the percentage
        // above is rounded.
        EXPECT_EQ(s->heroPanel.statValues[0]->getString(), "123");
        EXPECT_EQ(s->heroPanel.statValues[4]->getString(), "0.30");
    }
}

TEST_F(DevelopmentTest, ANameThatIsNoPlainFileNameShowsTheEmptyModel) {
    // `files` says whether asset file names are formed from the stored name. A quote or an unknown
    // name still yields them, while a slash or backslash leaves the list empty. The quote also has
    // to pass through the hero lookup without breaking it.
    const struct {
        const char* name;
        bool files;
    } cases[] = {{"Zi'vir", true},
                 {"../Zivir", false},
                 {"heroes/Zivir", false},
                 {"Zi\\vir", false},
                 {"Nobody", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::resetWorld();
        settings().set(kUserLastHero, c.name);
        NhanVatLoad* s = open();
        // The model keeps the stored name even when no file may be taken from it, so the name
        // alone does not show that anything was loaded.
        EXPECT_EQ(s->heroPanel.heroModel->modelName(), c.name);
        EXPECT_EQ(s->heroPanel.heroModel->getSkeletonData()->files().empty(), !c.files);
        EXPECT_EQ(s->heroPanel.heroModel->getSkin(), "H_S1");
        // No row of that name: the default record's texts.
        EXPECT_EQ(s->heroPanel.statValues[0]->getString(), "100");
    }
}

}  // namespace

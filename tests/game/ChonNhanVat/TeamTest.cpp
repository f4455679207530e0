// The team slots of the two-hero and four-hero modes: their places, filling and emptying them
// with each change saved, the marks that choose the slot, the fight button of a full team, and
// what happens when the database does not take a change.
#include <filesystem>
#include <string>

#include "engine/testing/NodeInfo.h"
#include "tests/game/ChonNhanVat/SelectionFixture.h"

namespace selection_test {
namespace {

class TeamTest : public SelectionTest {
  protected:
    void SetUp() override {
        SelectionTest::SetUp();
        openAllHeroes();
    }
    void setPair(const char* first, const char* second) {
        sql(eng::format("UPDATE Data2Player SET Hero1Name = '%s', Hero2Name = '%s'", first,
                        second));
    }
    void setTeam(const char* a, const char* b, const char* c, const char* d) {
        sql(
            eng::format("UPDATE DataTeam SET Hero1Name = '%s', Hero2Name = '%s', Hero3Name = "
                        "'%s', Hero4Name = '%s'",
                        a, b, c, d));
    }
    std::string pair() const {
        return value("SELECT Hero1Name || ',' || Hero2Name FROM Data2Player");
    }
    std::string team() const {
        return value(
            "SELECT Hero1Name || ',' || Hero2Name || ',' || Hero3Name || ',' || "
            "Hero4Name FROM DataTeam");
    }
    // Moves the carousel to the next hero and lets the move end.
    void next() {
        swipe(-300);
        settle();
    }
    // Moves the carousel until the named hero is on show.
    void showHero(ChonNhanVat* screen, const std::string& name) {
        for (int i = 0; i < 17 && screen->roster.currentHero.HeroName != name; ++i) next();
        ASSERT_EQ(screen->roster.currentHero.HeroName, name);
    }
    static void expectAt(const eng::Node* node, float x, float y) {
        const eng::Vec2 at = eng::testing::designOffsetOf(node);
        EXPECT_NEAR(at.x, x, 0.01) << node->getName();
        EXPECT_NEAR(at.y, y, 0.01) << node->getName();
    }
};

struct SlotsCase {
    int mode;
    int slots;
};

TEST_F(TeamTest, TheSlotsStandInARowWithTheirLabelsAndIconsAndOnlyFilledOnesTakeTaps) {
    setPair("Kunks", "Unknow");
    setTeam("Unknow", "Kardoc", "Unknow", "Zeveta");
    const float xs[] = {-450, -260, 260, 450};
    const char* labels[] = {"1st", "2nd", "3rd", "4ur"};
    for (const SlotsCase& c : {SlotsCase{ModeStoryDuo, 2}, SlotsCase{ModeTeam, 4}}) {
        SCOPED_TRACE(c.mode);
        ChonNhanVat* screen = open(c.mode);
        EXPECT_TRUE(screen->slotButtons.empty());
        runTo(0.35);
        ASSERT_EQ(screen->slotButtons.size(), static_cast<size_t>(c.slots));
        for (int k = 0; k < c.slots; ++k) {
            expectAt(screen->slotButtons[k], xs[k], -190);
            expectAt(screen->slotIcons[k], xs[k], -190);
            expectAt(screen->slotLabels[k], xs[k] + 35, -135);
            EXPECT_EQ(screen->slotLabels[k]->getString(), labels[k]);
            EXPECT_EQ(screen->slotButtons[k]->isEnabled(), screen->team.filled(k + 1)) << k;
        }
    }
    EXPECT_EQ(open(ModeStoryDuo)->team.slots(), 2);
    ChonNhanVat* screen = openReady(ModeTeam);
    EXPECT_EQ(screen->slotIcons[0]->pictureName(), "img_iconLock.png");
    EXPECT_EQ(screen->slotIcons[1]->pictureName(), "iconKardoc_H_S1.png");
    tap(screen->slotButtons[1]);
    EXPECT_TRUE(screen->team.marked(2));
    EXPECT_FALSE(screen->team.marked(1));
    EXPECT_TRUE(screen->slotRemoveButton->isVisible());
    expectAt(screen->slotSelectSprite, -260, -190);
    tap(screen->slotButtons[0]);
    EXPECT_TRUE(screen->team.marked(2));
}

// The first selection fills slot 1 and offers its removal; the next hero marks the other empty
// slot, and filling it brings the fight button with the remove button on slot 2.
TEST_F(TeamTest, ThePairFillsSlotByFirstEmptySlotAndAFullPairCanFight) {
    ChonNhanVat* screen = openReady(ModeStoryDuo);
    EXPECT_TRUE(screen->team.marked(1));
    tap(screen->selectButton);
    EXPECT_EQ(pair(), "Zivir,Unknow");
    EXPECT_EQ(screen->slotIcons[0]->pictureName(), "iconZivir_H_S1.png");
    EXPECT_TRUE(screen->slotButtons[0]->isEnabled());
    EXPECT_TRUE(screen->removeButton->isVisible());
    EXPECT_FALSE(screen->selectButton->isVisible());
    EXPECT_FALSE(screen->fightButton->isVisible());
    next();
    EXPECT_FALSE(screen->team.marked(1));
    EXPECT_TRUE(screen->team.marked(2));
    tap(screen->selectButton);
    EXPECT_EQ(pair(), "Zivir,Kunks");
    EXPECT_TRUE(screen->fightButton->isVisible());
    EXPECT_TRUE(screen->fightGlowSprite->isVisible());
    EXPECT_TRUE(screen->slotRemoveButton->isVisible());
    expectAt(screen->slotRemoveButton, -260, -190);
    expectAt(screen->slotSelectSprite, -260, -190);
}

struct ReplaceCase {
    const char* what;
    int mode;
    int tapSlot;  // 0: the mark the details leave
    const char* after;
    int markedAfter;
};

// Kardoc, outside the team, replaces the marked slot of a full team.
TEST_F(TeamTest, ASelectionIntoAFullTeamReplacesTheMarkedSlot) {
    const ReplaceCase cases[] = {
        {"pair, slot 2 marked by the details", ModeStoryDuo, 0, "Zivir,Kardoc", 2},
        {"pair, slot 1 tapped", ModeBoss2, 1, "Kardoc,Kunks", 1},
        {"team, slot 4 marked by the details", ModeTeam, 0, "Zivir,Kunks,Zeveta,Kardoc", 4},
        {"team, slot 3 tapped", ModeTeam, 3, "Zivir,Kunks,Kardoc,Doku", 3},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode == ModeTeam) {
            setTeam("Zivir", "Kunks", "Zeveta", "Doku");
        } else {
            setPair("Zivir", "Kunks");
        }
        ChonNhanVat* screen = openReady(c.mode);
        showHero(screen, "Kardoc");
        if (c.tapSlot) tap(screen->slotButtons[c.tapSlot - 1]);
        tap(screen->selectButton);
        EXPECT_EQ(c.mode == ModeTeam ? team() : pair(), c.after);
        EXPECT_TRUE(screen->team.marked(c.markedAfter));
        EXPECT_TRUE(screen->fightButton->isVisible());
    }
}

// A four-hero removal keeps its mark, so the next selection fills the same slot; removing the
// pair's last hero marks slot 1.
TEST_F(TeamTest, RemovingEmptiesTheMarkedSlotAndSavesIt) {
    setTeam("Zivir", "Kunks", "Kardoc", "Zeveta");
    ChonNhanVat* screen = openReady(ModeTeam);
    showHero(screen, "Kardoc");
    ASSERT_TRUE(screen->team.marked(3));
    tap(screen->slotRemoveButton);
    EXPECT_EQ(team(), "Zivir,Kunks,Unknow,Zeveta");
    EXPECT_EQ(screen->slotIcons[2]->pictureName(), "img_iconLock.png");
    EXPECT_FALSE(screen->slotButtons[2]->isEnabled());
    EXPECT_TRUE(screen->team.marked(3));
    EXPECT_TRUE(screen->selectButton->isVisible());
    EXPECT_FALSE(screen->removeButton->isVisible());
    EXPECT_FALSE(screen->fightButton->isVisible());
    showHero(screen, "Doku");
    tap(screen->selectButton);
    EXPECT_EQ(team(), "Zivir,Kunks,Doku,Zeveta");

    setPair("Unknow", "Kunks");
    settings().set(kUserLastHero, "Kunks");
    screen = openReady(ModeStoryDuo);
    ASSERT_TRUE(screen->removeButton->isVisible());
    tap(screen->removeButton);
    EXPECT_EQ(pair(), "Unknow,Unknow");
    EXPECT_TRUE(screen->team.marked(1));
    EXPECT_FALSE(screen->team.marked(2));
    EXPECT_TRUE(screen->selectButton->isVisible());
}

// A slot emptied while the carousel moves: the new hero's details then offer exactly one
// action, not the select button of the old hero under the remove button of the new one.
TEST_F(TeamTest, ASlotEmptiedDuringAMoveLeavesOneActionForTheNewHero) {
    setPair("Zivir", "Kunks");
    ChonNhanVat* screen = openReady(ModeStoryDuo);
    swipe(-300);
    director()->stepFrame();
    tap(screen->slotButtons[0]);
    tap(screen->slotRemoveButton);
    EXPECT_EQ(pair(), "Unknow,Kunks");
    settle();
    EXPECT_EQ(screen->roster.currentHero.HeroName, "Kunks");
    EXPECT_TRUE(screen->removeButton->isVisible());
    EXPECT_FALSE(screen->selectButton->isVisible());
    EXPECT_FALSE(screen->selectButton->isEnabled());
}

// The slot's remove button stays on a slot while the carousel moves on to a locked hero; a
// removal then offers that hero's unlock, never its selection into the team.
TEST_F(TeamTest, ARemovalWithALockedHeroOnShowOffersItsUnlockNotItsSelection) {
    sql("DELETE FROM DataHero WHERE HeroName NOT IN ('Zivir', 'Kunks', 'Kardoc')");
    sql("UPDATE DataHero SET Unlock = 'Yes' WHERE HeroName = 'Kunks'");
    setPair("Zivir", "Kardoc");
    settings().set(kUserLastHero, "Kardoc");
    ChonNhanVat* screen = openReady(ModeStoryDuo);
    tap(screen->slotButtons[0]);
    next();
    ASSERT_EQ(screen->roster.currentHero.HeroName, "Kunks");
    ASSERT_TRUE(screen->slotRemoveButton->isVisible());
    tap(screen->slotRemoveButton);
    EXPECT_EQ(pair(), "Unknow,Kardoc");
    EXPECT_FALSE(screen->selectButton->isVisible());
    EXPECT_TRUE(screen->unlockButton->isVisible());
    EXPECT_TRUE(screen->unlockButton->isEnabled());

    // With the unlock panel open, the removal leaves the panel as the only offer.
    tap(screen->slotButtons[1]);
    tap(screen->unlockButton);
    tap(screen->slotRemoveButton);
    EXPECT_EQ(pair(), "Unknow,Unknow");
    EXPECT_TRUE(screen->unlockHonorButton->isVisible());
    EXPECT_FALSE(screen->unlockButton->isVisible());
    EXPECT_FALSE(screen->selectButton->isVisible());
}

// When the database does not take a change, the slot, its icon and the buttons stay as they
// were.
TEST_F(TeamTest, AChangeTheDatabaseCannotTakeChangesNothing) {
    setPair("Zivir", "Unknow");
    ChonNhanVat* screen = openReady(ModeStoryDuo);
    ASSERT_TRUE(screen->removeButton->isVisible());
    std::filesystem::remove(dataDir() / "db.db");
    std::filesystem::create_directory(dataDir() / "db.db");
    tap(screen->removeButton);
    EXPECT_EQ(screen->team.name(1), "Zivir");
    EXPECT_EQ(screen->slotIcons[0]->pictureName(), "iconZivir_H_S1.png");
    EXPECT_TRUE(screen->removeButton->isVisible());
    next();
    tap(screen->selectButton);
    EXPECT_EQ(screen->team.name(2), "Unknow");
    EXPECT_TRUE(screen->selectButton->isVisible());
    EXPECT_FALSE(screen->fightButton->isVisible());
}

// One hero never stands in two slots; a team table without its row takes nothing; a name the
// hero table does not know is kept as it stands.
TEST_F(TeamTest, TeamsOfTheSameHeroOfNoRowOrOfUnknownNamesAreHandledSafely) {
    setPair("Zivir", "Unknow");
    ChonNhanVat* screen = openReady(ModeStoryDuo);
    screen->selectClick();
    EXPECT_EQ(pair(), "Zivir,Unknow");

    setPair("Bo''gus", "Unknow");
    screen = openReady(ModeStoryDuo);
    EXPECT_EQ(screen->slotIcons[0]->pictureName(), "iconBo'gus_H_S1.png");
    EXPECT_TRUE(screen->team.marked(2));
    tap(screen->selectButton);
    EXPECT_EQ(pair(), "Bo'gus,Zivir");
    ASSERT_TRUE(screen->fightButton->isVisible());

    sql("DELETE FROM Data2Player");
    screen = openReady(ModeStoryDuo);
    EXPECT_EQ(screen->slotIcons[1]->pictureName(), "img_iconLock.png");
    screen->selectClick();
    screen->removeClick();
    screen->fightClick();
    director()->stepFrame();
    EXPECT_EQ(sceneClass(), "ChonNhanVat");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Data2Player"), "0");
}

}  // namespace
}  // namespace selection_test

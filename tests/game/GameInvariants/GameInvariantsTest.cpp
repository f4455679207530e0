// The game's invariants over a first launch's data: it passes them, and each kind of damage to the
// database or the settings is found, by a check made just after the same file passed.
#include "GameInvariants/GameInvariants.h"

#include <optional>
#include <string>

#include "engine/services/Settings.h"
#include "tests/support/ScreenTest.h"

namespace game::test {
namespace {

// Puts one kind of damage at a time into a first launch's data and requires gameInvariants() to
// report it. The tests share the database file and the settings store, so the table-driven test
// rebuilds the fixture around its cases to keep one damage from reaching the next. Each test
// expects a pass before it does any damage, then compares the returned message with the expected
// text, or expects std::nullopt where a change is legal.
class GameInvariantsTest : public ScreenTest {};

TEST_F(GameInvariantsTest, AFirstLaunchsDataHoldsThem) {
    EXPECT_EQ(gameInvariants(), std::nullopt);
}

TEST_F(GameInvariantsTest, EachKindOfDamageIsFoundOnceTheFileChanges) {
    struct Case {
        const char* damage;  // a statement, or "set KEY VALUE" for an int, "text KEY VALUE"
        // Part of the expected message, matched anywhere in it. A nullptr marks a change at the
        // edge of what is legal, which must still pass.
        const char* found;
    };
    // Several rows come in pairs around a limit: kUserHonors passes at 2147483647 and fails at
    // 2147483648. The second value does not fit an int, so it has to go in as text.
    const Case cases[] = {
        {"ALTER TABLE DataExp ADD COLUMN Extra int", "table DataExp is missing or lost its columns"},
        {"DROP TABLE Data2Player", "table Data2Player is missing or lost its columns"},
        {"UPDATE DataHero SET Hp = NULL WHERE ID = 2", "DataHero row 2 Hp holds no number (null)"},
        {"UPDATE DataMap SET MapExp = 'nan' WHERE ID = 3",
         "DataMap row 3 MapExp holds no number (\"nan\")"},
        {"UPDATE DataHero SET Ki = 9e999 WHERE ID = 1", "DataHero row 1 Ki is not finite"},
        {"UPDATE DataItem SET ItemImage = 'inf.png' WHERE ID = 1",
         "DataItem row 1 ItemImage holds \"inf.png\""},
        {"UPDATE DataItem SET ItemType = 'Cape' WHERE ID = 2",
         "DataItem row 2 is an item of unknown kind: type \"Cape\", rarity \"White\", star 1"},
        {"UPDATE DataItem SET ItemLv = 'Blue' WHERE ID = 1", "rarity \"Blue\", star 1"},
        {"UPDATE DataItem SET ItemStar = 7 WHERE ID = 1", "rarity \"White\", star 7"},
        {"UPDATE DataItem SET ItemLv = 'Unique' WHERE ID = 1", "rarity \"Unique\", star 1"},
        {"UPDATE DataHero SET HeroLv = 0 WHERE ID = 3",
         "DataHero row 3 (Kardoc) has level 0 and star 2, below the first launch's"},
        {"UPDATE DataHero SET Atk = 149.5 WHERE ID = 1",
         "DataHero row 1 (Zivir) has Atk 149.5, below the first launch's 150"},
        {"UPDATE DataHero SET HeroExp = -1 WHERE ID = 1", "DataHero row 1 (Zivir) has HeroExp -1"},
        {"UPDATE DataHero SET HeroName = 'Nobody' WHERE ID = 4",
         "DataHero row 4 is an unknown hero \"Nobody\""},
        {"set kUserGems -1", "setting kUserGems is -1, outside 0 to 2^31"},
        {"set kUserHonors 2147483647", nullptr},
        // An arena run lost before its first opponent fell is the one result below 0.
        {"set kUserWinStar -1", nullptr},
        {"set kUserWinStar -2", "setting kUserWinStar is -2, outside -1 to 2^31"},
        {"text kUserHonors 2147483648", "setting kUserHonors is 2147483648, outside 0 to 2^31"},
        {"text kUserShop 12x", "setting kUserShop holds \"12x\", no number"},
        {"text kUserDataReward 00:00:00,00:00:0000;No,NaN,No", "setting kUserDataReward holds"},
        {"text kVideoClaim -inf", "setting kVideoClaim holds \"-inf\""},
        {"text kUserLastHero Infinite", nullptr},
    };
    for (const Case& c : cases) {
        // GoogleTest has set the fixture up once for the whole test only, so each case sets it up
        // again to start from undamaged data.
        SetUp();
        ASSERT_EQ(gameInvariants(), std::nullopt) << c.damage;
        const std::string damage = c.damage;
        eng::Settings& store = eng::Settings::shared();
        // rfind with position 0 tests for a prefix. The SQL statements begin with upper-case
        // words, so their own SET is not taken for this form.
        if (damage.rfind("set ", 0) == 0) {
            // For "set kUserGems -1" the key starts at 4 and the blank is found at 13, which
            // leaves "kUserGems" and "-1".
            const size_t blank = damage.find(' ', 4);
            store.setInt(damage.substr(4, blank - 4), std::stoi(damage.substr(blank + 1)));
        } else if (damage.rfind("text ", 0) == 0) {
            // The prefix is one character longer here, so the key starts at 5. Only the first
            // blank after it splits, and the rest is stored unparsed, as "12x" needs.
            const size_t blank = damage.find(' ', 5);
            store.setString(damage.substr(5, blank - 5), damage.substr(blank + 1));
        } else {
            sql(damage);
        }
        const std::optional<std::string> found = gameInvariants();
        if (!c.found) {
            EXPECT_EQ(found, std::nullopt) << damage;
        } else {
            ASSERT_TRUE(found.has_value()) << damage;
            EXPECT_NE(found->find(c.found), std::string::npos) << damage << ": " << *found;
        }
        TearDown();
    }
    // The last case ended in TearDown, and GoogleTest calls TearDown again after the body, so the
    // fixture must be up once more.
    SetUp();
}

TEST_F(GameInvariantsTest, ADatabaseThatFailsSQLitesOwnCheckIsFound) {
    ASSERT_EQ(gameInvariants(), std::nullopt);
    // An index whose entries no longer match its table: the file reads, but is not sound.
    sql("CREATE INDEX heroNames ON DataHero(HeroName)");
    DuLieu* db = DuLieu::sharedDB();
    ASSERT_TRUE(db->OpenDBWithFileName("db.db"));
    EXPECT_TRUE(db->Execute("PRAGMA writable_schema = ON"));
    // Only the stored definition changes. The index entries still hold HeroName values while the
    // schema now says Unlock, and that mismatch is what the integrity check reports.
    EXPECT_TRUE(db->Execute("UPDATE sqlite_master SET sql = 'CREATE INDEX heroNames ON "
                            "DataHero(Unlock)' WHERE name = 'heroNames'"));
    // A connection keeps the schema it has parsed, so this one is closed before the check reads
    // the altered definition.
    db->CloseDB();
    const std::optional<std::string> found = gameInvariants();
    ASSERT_TRUE(found.has_value());
    // Position 0 means that the message begins with this text; what SQLite reports follows it.
    EXPECT_EQ(found->find("db.db fails its integrity check: "), 0u) << *found;
}

}  // namespace
}  // namespace game::test

// What the battle makes while it is built for the middle of the fight: a wave of enemies made
// mid-fight is set up from the skill table as the battle read it.
#include <string>

#include "tests/game/KieuChoi/SkillsFixture.h"

namespace battle_test {
namespace {

using MadeAheadTest = SkillsTest;

TEST_F(MadeAheadTest, AWaveMadeMidFightIsSetUpFromTheSkillTableTheBattleRead) {
    openFight(ModeSurvival);
    const std::string seeded = hero()->state().allSkills.at(0).SkillName;
    sql("UPDATE DataSkill SET SkillName = 'Renamed'");
    for (NhanVat* e : b->state.enemies) e->setheroActionState(StateDead);
    director()->advanceSeconds(3.2);
    ASSERT_EQ(b->state.roundNumber, 2);
    ASSERT_EQ(b->state.enemies.size(), 8u);
    for (NhanVat* e : b->state.enemies) EXPECT_EQ(e->state().allSkills.at(0).SkillName, seeded);
}

}  // namespace
}  // namespace battle_test

// Combo chain 3: a teleporting flurry; the attacker vanishes and reappears beyond its target
// two times (variant 0) or three times (variant 1) while the target is hit seven or six times,
// knocked about and finally knocked down. No sound from the attacker, no hit numbers.
#include "NhanVat/Choreography.h"

namespace {

using C = Choreography;

// clang-format off

constexpr C::Timed kTwoJumps[] = {
    {0.00, C::Blow{"Kick3_1", "Punch1_2"}},
    {0.20, C::Blow{"Kick3_2", "Punch2_1"}},
    {0.40, C::Vanish{0.1, 0.1}},
    {0.50, C::Teleport{.from = C::From::Target, .d = 350}},
    {0.60, C::Blow{"Kick1_2", "Punch2_2"}},
    {0.90, C::Dash{250, 0.15}},
    {1.05, C::Blow{"Kick3_3", "Punch3_1"}},
    {1.35, C::Vanish{0.1, 0.1}},
    {1.45, C::Teleport{.from = C::From::Self, .d = 390}},
    {1.55, C::Blow{"Kick2_1", "Punch2_1"}},
    {1.85, C::Blow{"Kick3_3", "Punch3_2"}},
    {2.20, C::End{}},
};

// Only the first jump is measured from the target's starting x; the later two use the attacker's
// own x, because the value passed in stays fixed while the target is knocked about. A fade holds
// the sequence, so each one has to end by the next time in the table: the vanish at 1.075 lasts
// 0.1 and ends at 1.175, just as the teleport starts. A longer fade would make every later step
// late.
constexpr C::Timed kThreeJumps[] = {
    {0.000, C::Blow{"Kick3_1", "Punch1_2"}},
    {0.200, C::Vanish{0.05, 0.05}},
    {0.300, C::Teleport{.from = C::From::Target, .d = 360}},
    {0.400, C::Blow{"Kick3_3", "Punch3_2"}},
    {0.625, C::Blow{"Kick1_2", "Punch2_1"}},
    {0.850, C::Blow{"Kick3_2", "Punch2_2"}},
    {1.075, C::Vanish{0.1, 0.1}},
    {1.175, C::Teleport{.from = C::From::Self, .d = 360}},
    {1.275, C::Blow{"Kick3_1", "Punch3_1"}},
    {1.625, C::Vanish{0.1, 0.05}},
    {1.725, C::Teleport{.from = C::From::Self, .d = 360}},
    {1.825, C::Blow{"Kick3_3", "Punch3_2"}},
    {2.175, C::End{}},
};

constexpr C::Timed kDefendTwoJumps[] = {
    {0.000, C::Hit{"Hurt", false, C::Nudge{5}}},
    {0.275, C::Hit{"Hurt", false, C::Nudge{5}}},
    {0.550, C::Hit{"DonBay", false, C::PushBack{250, 0.25}}},
    {0.800, C::Hit{"DonBay", true, C::PushBack{240, 0.3}}},
    {1.100, C::Hit{"DonBay", false, C::PushBack{230, 0.3}}},
    {1.450, C::Hit{"Hurt", true, C::Nudge{10}}},
    {1.900, C::Finisher{.turn = C::TurnAt::Never,
                        .t = 0.25,
                        .back = 250,
                        .bounded = true,
                        .wideBack = 250,
                        .landBack = 430}},
    {2.200, C::Down{}},
};

// The empty move at 0.70 leaves the target where it stands. The finisher turns before the throw
// reads the facing, so the target flies away from the side the attacker has just reached.
constexpr C::Timed kDefendThreeJumps[] = {
    {0.05, C::Hit{"DonBay", false, C::PushBack{230, 0.25}}},
    {0.35, C::Hit{"Hurt", true, C::Nudge{10}}},
    {0.70, C::Hit{"Hurt", false, {}}},
    {1.05, C::Hit{"DonBay", false, C::PushBack{240, 0.3}}},
    {1.40, C::Hit{"DonBay", true, C::PushBack{230, 0.3}}},
    {1.75, C::Finisher{.turn = C::TurnAt::BeforeDamage,
                       .t = 0.3,
                       .back = 290,
                       .bounded = true,
                       .wideBack = 260,
                       .landBack = 430}},
    {2.05, C::Down{}},
};

constexpr C::Script kAttacker[] = {{true, false, kTwoJumps}, {true, false, kThreeJumps}};
constexpr C::Script kDefender[] = {{true, false, kDefendTwoJumps},
                                   {true, false, kDefendThreeJumps}};

// clang-format on

}  // namespace

void NhanVat::ActionCombo3(int variant, float targetX) {
    StopActionAll();
    // Any variant but 0 picks the second script, so the index stays inside the table.
    Choreography::play(*this, kAttacker[variant == 0 ? 0 : 1], targetX);
}

// The damage is that of one blow and is applied again at each hit: with 100, variant 0 deals 6
// hits and a finisher, 700 in all, and variant 1 deals 600. The variant must match the attacker's,
// or the turns won't follow the jumps.
void NhanVat::ActionDefCombo3(int variant, float damage) {
    StopActionAll();
    Choreography::play(*this, kDefender[variant == 0 ? 0 : 1], damage);
}

// Combo chain 2: five blows while the attacker teleports round its target two times (variant 0)
// or three times (variant 1); the target takes four light hits, turning after each jump, and a
// finisher, with no hit numbers.
#include "NhanVat/Choreography.h"

namespace {

using C = Choreography;

// clang-format off

constexpr C::Blow kBlows[] = {
    {"Kick2_1", "Punch1_1"}, {"Kick3_1", "Punch1_2"}, {"Kick1_2", "Punch2_2"},
    {"Kick3_3", "Punch3_2"}, {"Kick2_3", "Punch1_3"},
};
constexpr C::Teleport kPast{.from = C::From::Target, .d = 120};
// The second jump of variant 1 tests the right-hand bound further out than it jumps.
constexpr C::Teleport kPastWideTest{.from = C::From::Target, .d = 120, .rightTest = 150};

constexpr C::Timed kTwoJumps[] = {
    {0.00, kBlows[0]},
    {0.20, kBlows[1]},
    {0.40, kBlows[2]},
    {0.60, C::Vanish{0.05, 0.05}},
    {0.75, kPast},
    {0.85, kBlows[3]},
    {1.20, C::Vanish{0.05, 0.05}},
    {1.30, kPast},
    {1.40, kBlows[4]},
    {1.75, C::End{}},
};

constexpr C::Timed kThreeJumps[] = {
    {0.00, kBlows[0]},
    {0.20, kBlows[1]},
    {0.40, C::Vanish{0.1, 0.1}},
    {0.50, kPast},
    {0.60, kBlows[2]},
    {0.85, C::Vanish{0.1, 0.1}},
    {0.95, kPastWideTest},
    {1.05, kBlows[3]},
    {1.40, C::Vanish{0.05, 0.05}},
    {1.50, kPast},
    {1.60, kBlows[4]},
    {1.95, C::End{}},
};

constexpr C::Nudge kStagger{5};
constexpr C::Hit kHurt{"Hurt", false, kStagger};
constexpr C::Hit kHurtTurning{"Hurt", true, kStagger};
constexpr C::Finisher kFinisher{.turn = C::TurnAt::BeforeDamage,
                                .t = 0.25,
                                .back = 250,
                                .bounded = true,
                                .wideBack = 250,
                                .landBack = 430};

constexpr C::Timed kDefendTwoJumps[] = {
    {0.00, kHurt},        {0.30, kHurt},     {0.60, kHurt},
    {0.90, kHurtTurning}, {1.40, kFinisher}, {1.70, C::Down{}},
};

constexpr C::Timed kDefendThreeJumps[] = {
    {0.00, kHurt},        {0.30, kHurt},     {0.60, kHurtTurning},
    {1.10, kHurtTurning}, {1.60, kFinisher}, {1.90, C::Down{}},
};

constexpr C::Script kAttacker[] = {{true, false, kTwoJumps}, {true, false, kThreeJumps}};
constexpr C::Script kDefender[] = {{true, false, kDefendTwoJumps},
                                   {true, false, kDefendThreeJumps}};

// clang-format on

}  // namespace

void NhanVat::ActionCombo2(int variant, float targetX) {
    StopActionAll();
    Choreography::play(*this, kAttacker[variant == 0 ? 0 : 1], targetX);
}

void NhanVat::ActionDefCombo2(int variant, float damage) {
    StopActionAll();
    Choreography::play(*this, kDefender[variant == 0 ? 0 : 1], damage);
}

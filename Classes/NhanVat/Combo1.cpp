// Combo chain 1: three blows; the attacker turns up behind its target (variant 0) or drives it
// ahead (variant 1) while the target is pushed back, hit numbers popping, and knocked down.
#include "NhanVat/Choreography.h"

namespace {

using C = Choreography;

// clang-format off

constexpr C::Blow kOpener{"Kick3_1", "Punch3_1"};
constexpr C::Blow kSecond{"Kick3_3", "Punch3_2"};
constexpr C::Blow kLast{"Kick3_2", "Punch1_3"};
constexpr C::PushBack kPush{230, 0.35};

constexpr C::Timed kTurnAround[] = {
    {0.00, kOpener},
    {0.35, C::Vanish{0.1, 0.05}},
    {0.45, C::Teleport{.from = C::From::Target, .d = 230, .hold = 0.15}},
    {0.55, kSecond},
    {0.85, C::Dash{230, 0.2}},
    {1.05, kLast},
    {1.40, C::End{}},
};

constexpr C::Timed kPushThrough[] = {
    {0.00, kOpener},
    {0.35, C::Dash{230, 0.2, true}},
    {0.55, kSecond},
    {0.90, C::Dash{230, 0.2}},
    {1.10, kLast},
    {1.45, C::End{}},
};

constexpr C::Finisher kFinisher{.turn = C::TurnAt::Never,
                                .t = 0.35,
                                .back = 250,
                                .bounded = true,
                                .wideBack = 250,
                                .landBack = 400};

// The attacker shows up behind after the first hit, so the second finds the target turned.
constexpr C::Timed kDefendTurnAround[] = {
    {0.25, C::Hit{"DonBay", false, kPush}},
    {0.65, C::Turn{}},
    {0.65, C::Hit{nullptr, false, kPush}},
    {1.05, kFinisher},
    {1.40, C::Down{}},
};

constexpr C::Timed kDefendPushThrough[] = {
    {0.25, C::Hit{"DonBay", false, kPush}},
    {0.65, C::Hit{"DonBay", false, kPush}},
    {1.05, kFinisher},
    {1.40, C::Down{}},
};

constexpr C::Script kAttacker[] = {{true, false, kTurnAround}, {true, false, kPushThrough}};
constexpr C::Script kDefender[] = {{false, true, kDefendTurnAround},
                                   {true, true, kDefendPushThrough}};

// clang-format on

}  // namespace

void NhanVat::ActionCombo1(int variant, float targetX) {
    StopActionAll();
    Choreography::play(*this, kAttacker[variant == 0 ? 0 : 1], targetX);
}

void NhanVat::ActionDefCombo1(int variant, float damage) {
    StopActionAll();
    Choreography::play(*this, kDefender[variant == 0 ? 0 : 1], damage);
}

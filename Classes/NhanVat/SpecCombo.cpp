// The special combo: the attacker strikes, teleports round its target three times (open
// variant) or five times with two dashes (edge variant) and ends with an energy ball; the
// target takes seven blows, a wave-hit explosion and a big hit of ten blows, and goes down.
#include "NhanVat/Choreography.h"

namespace {

using C = Choreography;

// clang-format off

constexpr C::Vanish kVanish{0.1, 0.05};

// Times count from the start of the script, not from the previous step, so moving one step leaves
// the others where they are. Each vanish sits 0.10 before its teleport, as with 0.80 and 0.90,
// matching the first figure of kVanish; shift the two together. The seven blows here pair with the
// seven hits of kDefendOpen.
constexpr C::Timed kOpen[] = {
    {0.00, C::Blow{"Kick2_1", "Punch1_1"}},
    {0.20, C::Blow{"Kick3_1", "Punch1_2"}},
    {0.40, C::Blow{"Kick1_2", "Punch2_2"}},
    {0.60, C::Blow{"Kick3_3", "Punch3_1"}},
    {0.80, kVanish},
    {0.90, C::Teleport{.from = C::From::Target, .d = 350}},
    {1.00, C::Blow{"Kick2_1", "Punch1_1"}},
    {1.30, C::Blow{"Kick1_2", "Punch2_2"}},
    {1.50, kVanish},
    {1.60, C::Teleport{.from = C::From::Self, .d = 400}},
    {1.70, C::Blow{"Kick3_3", "Punch3_1"}},
    {2.00, kVanish},
    {2.10, C::Teleport{.from = C::From::Self, .d = 400}},
    {2.10, C::EnergyBall{}},
    {3.20, C::End{}},
};

constexpr C::Timed kEdge[] = {
    {0.00, C::Blow{"Kick2_1", "Punch1_1"}},
    {0.20, kVanish},
    {0.30, C::Teleport{.from = C::From::Target, .d = 130}},
    {0.40, C::Blow{"Kick3_1", "Punch1_2"}},
    {0.60, kVanish},
    // Standing on a bound after the first jump, the attacker comes back only 130.
    {0.70, C::Teleport{.from = C::From::Self, .d = 180, .onBound = 130}},
    {0.80, C::Blow{"Kick1_2", "Punch2_2"}},
    {1.00, kVanish},
    {1.10, C::Teleport{.from = C::From::Self, .d = 250}},
    {1.20, C::Blow{"Kick3_3", "Punch3_1"}},
    {1.40, C::Dash{250, 0.15}},
    {1.55, C::Blow{"Kick1_2", "Punch2_2"}},
    {1.80, kVanish},
    {1.90, C::Teleport{.from = C::From::Target, .d = 350}},
    {2.00, C::Blow{"Kick2_1", "Punch2_1"}},
    {2.20, kVanish},
    {2.30, C::Teleport{.from = C::From::Self, .d = 400}},
    {2.40, C::Blow{"Kick3_3", "Punch3_1"}},
    {2.60, C::Dash{200, 0.15}},
    {2.75, C::FlashOut{}},
    {2.75, C::EnergyBall{}},
    {3.75, C::End{}},
};

// The plain reaction, with no movement given; hits that set the flag or move the target are
// written out in the tables.
constexpr C::Hit kHurt{"Hurt", false, {}};
constexpr C::Finisher kBigHit{.turn = C::TurnAt::AfterDamage,
                              .t = 0.25,
                              .back = 230,
                              .bounded = false,
                              .wideBack = 230,
                              .landBack = 430,
                              .multiple = 10,
                              .impact = false,
                              .deathCry = true};
// Copies kBigHit and changes only the turn, so a new distance or blow count there reaches both
// variants.
constexpr C::Finisher kBigHitStraight = [] {
    C::Finisher k = kBigHit;
    k.turn = C::TurnAt::Never;
    return k;
}();

// The big hit takes 0.25 from 3.25, so it is over at 3.50, just before the target goes down at
// 3.55.
constexpr C::Timed kDefendOpen[] = {
    {0.00, kHurt},
    {0.30, kHurt},
    {0.60, kHurt},
    {0.90, C::Hit{"DonBay", false, C::Glide{230, 0.2}}},
    {1.20, C::Hit{"Hurt", true, {}}},
    {1.50, C::Hit{"DonBay", false, C::Glide{240, 0.25}}},
    {1.80, C::Hit{"DonBay", true, C::Glide{230, 0.25}}},
    {2.80, C::Explosion{}},
    {3.25, kBigHit},
    {3.55, C::Down{.clearExplosion = true}},
};

// Hits fall at other times than in kDefendOpen because they follow kEdge: the last blow there is
// at 2.40, the last hit here at 2.30.
constexpr C::Timed kDefendEdge[] = {
    {0.00, kHurt},
    {0.35, C::Hit{"Hurt", true, C::Nudge{10}}},
    {0.70, C::Hit{"DonBay", true, C::PushBack{230, 0.3}}},
    {1.05, C::Hit{"DonBay", true, C::PushBack{240, 0.3}}},
    {1.50, C::Hit{"DonBay", false, C::Glide{240, 0.3}}},
    {1.90, C::Hit{"DonBay", true, C::PushBack{240, 0.3}}},
    {2.30, C::Hit{"DonBay", true, C::PushBack{230, 0.3}}},
    {3.30, C::Explosion{}},
    {3.80, kBigHitStraight},
    {4.10, C::Down{}},
};

// Order matters here and in kDefender: variantIndex picks 0 for the open script and 1 for the edge
// one.
constexpr C::Script kAttacker[] = {{false, false, kOpen}, {false, false, kEdge}};
constexpr C::Script kDefender[] = {{false, false, kDefendOpen}, {false, false, kDefendEdge}};

// clang-format on

int variantIndex(int variant) {
    // Any value other than SpecComboOpen plays the edge variant, so the index never leaves the
    // two-entry tables.
    return variant == SpecComboOpen ? 0 : 1;
}

}  // namespace

// Attacker and target run separate scripts linked only by their timings, so both must be started
// together with the same variant.
void NhanVat::ActionSpecCombo(int variant, float targetX) {
    StopActionAll();
    Choreography::play(*this, kAttacker[variantIndex(variant)], targetX);
}

void NhanVat::ActionDefSpecCombo(int variant, float damage) {
    StopActionAll();
    // The last argument carries the damage here, where the attacker's call passes the target's x.
    Choreography::play(*this, kDefender[variantIndex(variant)], damage);
}

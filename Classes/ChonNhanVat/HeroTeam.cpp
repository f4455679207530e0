/*
 * Answers which slot of a team a hero goes into or comes out of, and writes a change to the table
 * before the copy in memory takes it. Slots count from 1 while the arrays count from 0, and a
 * search that finds nothing returns 0. The searches read through name(), which turns a missing
 * name into an empty slot; store alone insists on a complete row.
 */
#include "ChonNhanVat/HeroTeam.h"

#include "DuLieu/DatabaseSession.h"

namespace {
const std::string kEmptyName = kEmptySlot;

// The statement of each slot, by the team's size.
constexpr const char* kPairStatements[] = {
    "UPDATE Data2Player SET Hero1Name = ?",
    "UPDATE Data2Player SET Hero2Name = ?",
};
constexpr const char* kTeamStatements[] = {
    "UPDATE DataTeam SET Hero1Name = ?",
    "UPDATE DataTeam SET Hero2Name = ?",
    "UPDATE DataTeam SET Hero3Name = ?",
    "UPDATE DataTeam SET Hero4Name = ?",
};

// The order in which a full team gives up a marked slot.
constexpr int kPairReplaceOrder[] = {2, 1};
constexpr int kTeamReplaceOrder[] = {4, 1, 2, 3};
}  // namespace

HeroTeam::HeroTeam(int slots, std::vector<std::string> names)
    : slots_(slots), names_(std::move(names)) {}

const std::string& HeroTeam::name(int k) const {
    if (k < 1 || k > slots_ || k > static_cast<int>(names_.size())) return kEmptyName;
    return names_[k - 1];
}

bool HeroTeam::full() const {
    for (int k = 1; k <= slots_; ++k)
        if (!filled(k)) return false;
    // Without slots the loop finds nothing unfilled, yet a mode without a team must not count as
    // full.
    return slots_ > 0;
}

bool HeroTeam::allEmpty() const {
    for (int k = 1; k <= slots_; ++k)
        if (filled(k)) return false;
    return true;
}

int HeroTeam::slotOf(const std::string& heroName) const {
    for (int k = 1; k <= slots_; ++k)
        if (name(k) == heroName) return k;
    return 0;
}

int HeroTeam::firstEmpty() const {
    for (int k = 1; k <= slots_; ++k)
        if (!filled(k)) return k;
    return 0;
}

void HeroTeam::mark(int k) {
    if (k >= 1 && k <= kMaxSlots) slotMarked[k - 1] = true;
}

void HeroTeam::unmark(int k) {
    if (k >= 1 && k <= kMaxSlots) slotMarked[k - 1] = false;
}

int HeroTeam::firstMarked() const {
    for (int k = 1; k <= slots_; ++k)
        if (marked(k)) return k;
    return 0;
}

int HeroTeam::slotForSelection() const {
    // Marks matter only once no slot is empty: with 1 and 4 marked, a full team of four gives 4,
    // but the same team with slot 3 empty gives 3.
    if (const int empty = firstEmpty()) return empty;
    if (slots_ == 2) {
        for (int k : kPairReplaceOrder)
            if (marked(k)) return k;
    } else {
        for (int k : kTeamReplaceOrder)
            if (marked(k)) return k;
    }
    return 0;
}

bool HeroTeam::store(int k, const std::string& heroName) {
    // hasRow guarantees that names_[k - 1] exists for each k up to slots_.
    if (!hasRow() || k < 1 || k > slots_) return false;
    DatabaseSession db;
    if (!db) return false;
    const char* statement = slots_ == 2 ? kPairStatements[k - 1] : kTeamStatements[k - 1];
    if (!db->Execute(statement, {heroName})) return false;
    names_[k - 1] = heroName;
    return true;
}

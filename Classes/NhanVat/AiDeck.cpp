// The AI's deck of 100 orders, whose make-up is the fighter's character by difficulty and arena.
#include "NhanVat/NhanVat.h"
#include "engine/services/Random.h"

namespace {

// Counts of waits, moves, attacks, charges and skills in a deck.
struct DeckCounts {
    int waits, moves, attacks, charges, skills;
};

// One difficulty: its name, AIMode and deck per arena kind.
struct Difficulty {
    const char* name;
    int mode;
    DeckCounts timedQuest;  // narrow arena, timed story quests (modes 3 and 4)
    DeckCounts narrow;      // narrow arena, every other mode but the team battle
    DeckCounts wide;        // wide arena, or the team battle
};
constexpr Difficulty kDifficulties[] = {
    {"VeryEasy", AIModeVeryEasy, {40, 41, 8, 6, 5}, {40, 43, 6, 6, 5}, {33, 40, 12, 8, 7}},
    {"Easy", AIModeEasy, {35, 41, 10, 8, 6}, {35, 43, 8, 8, 6}, {27, 40, 15, 8, 10}},
    {"Normal", AIModeNormal, {32, 41, 13, 8, 6}, {35, 39, 12, 8, 6}, {23, 40, 17, 10, 10}},
    {"Hard", AIModeHard, {30, 36, 16, 10, 8}, {34, 34, 14, 10, 8}, {20, 40, 20, 10, 10}},
    {"Extreme", AIModeExtreme, {27, 34, 18, 13, 8}, {29, 34, 16, 13, 8}, {15, 37, 20, 15, 13}},
    {"Boss", AIModeBoss, {18, 35, 22, 15, 10}, {21, 35, 19, 15, 10}, {10, 35, 25, 15, 15}},
};

constexpr size_t kDeckSize = 100;

}  // namespace

void NhanVat::SetAI(const std::string& name) {
    for (const Difficulty& d : kDifficulties) {
        if (name != d.name) continue;
        setAIMode(d.mode);
        if (state_.IsEnemy && d.mode == AIModeBoss) model.setRole(eng::SkeletonRole::Boss);
        const bool narrow = !state_.wideMode && !traits().team();
        const bool timedQuest = !state_.wideMode && traits().story() && traits().timed;
        const DeckCounts& c = timedQuest ? d.timedQuest : narrow ? d.narrow : d.wide;
        InitThink(c.waits, c.moves, c.attacks, c.charges, c.skills);
        return;
    }
}

// Draws orders at random positions of the pool of codes still left; a code whose count is
// used up leaves the pool. An empty pool ends the deck even below 100 orders.
void NhanVat::InitThink(int waits, int moves, int attacks, int charges, int skills) {
    state_.AIControl = ThinkNone;
    state_.Think.clear();
    int left[] = {0, waits, moves, attacks, charges, skills};
    std::vector<int> pool;
    for (int code = ThinkWait; code <= ThinkSkill; ++code)
        if (left[code] > 0) pool.push_back(code);
    while (state_.Think.size() < kDeckSize && !pool.empty()) {
        const size_t at = static_cast<size_t>(eng::randomInt(0, static_cast<int>(pool.size()) - 1));
        const int code = pool[at];
        if (left[code] > 0) {
            state_.Think.push_back(code);
            --left[code];
        } else {
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
}

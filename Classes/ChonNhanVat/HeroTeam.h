// The team of a two-hero mode (Data2Player) or of the four-hero team mode (DataTeam) on the
// hero-selection screen: its names slot by slot, the slot marks, which slot a selection fills
// or a removal empties, and the statement that keeps the table in step with each change.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr const char* kEmptySlot = "Unknow";

class HeroTeam {
  public:
    static constexpr int kMaxSlots = 4;

    HeroTeam() = default;
    // A team of `slots` (0: the mode has none, 2 or 4) with the names the table gave.
    HeroTeam(int slots, std::vector<std::string> names);

    int slots() const { return slots_; }
    // The table gave a name for every slot; a team without its row changes nothing.
    bool hasRow() const { return slots_ > 0 && static_cast<int>(names_.size()) >= slots_; }
    // Slots count from 1; a slot the table gave no name for reads as empty.
    const std::string& name(int k) const;
    bool filled(int k) const { return name(k) != kEmptySlot; }
    bool full() const;
    bool allEmpty() const;
    // The first slot holding the name, 0 when none does.
    int slotOf(const std::string& heroName) const;
    int firstEmpty() const;

    bool marked(int k) const { return k >= 1 && k <= kMaxSlots && slotMarked[k - 1]; }
    void mark(int k);
    void unmark(int k);
    void clearMarks() { slotMarked.fill(false); }
    int firstMarked() const;

    // The slot a selection puts the hero in: the first empty one, else a marked one (two slots:
    // 2 before 1; four slots: 4, 1, 2, 3); 0 when every slot is filled and none is marked.
    int slotForSelection() const;

    // Writes the name into slot k of the table; only when the statement ran does the slot take
    // it. False, with nothing changed, when the database cannot be opened.
    bool store(int k, const std::string& heroName);

    std::array<bool, kMaxSlots> slotMarked{};

  private:
    int slots_ = 0;
    std::vector<std::string> names_;
};

// The team slots of the two-hero and four-hero modes: building them, marking one, putting the
// hero on show into the team and emptying the marked slot, with every change saved at once;
// and hiding the action buttons before the carousel moves.
#include <string>
#include <vector>

#include "ChonNhanVat/ChonNhanVat.h"
#include "ChonNhanVat/HeroLocks.h"
#include "ChonNhanVat/NodeSwitches.h"
#include "QuangCao/ScreenHost.h"
#include "common/NodeRows.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {

using selection_nodes::setNodesVisible;

constexpr float kSlotX[HeroTeam::kMaxSlots] = {-450, -260, 260, 450};
constexpr float kSlotY = -190;
constexpr const char* kSlotLabels[HeroTeam::kMaxSlots] = {"1st", "2nd", "3rd", "4ur"};
constexpr const char* kSlotPicture = "img_slots.png";
constexpr const char* kEmptySlotIcon = "img_iconLock.png";
constexpr int kSlotZ = 10;
constexpr int kSlotLabelZ = 11;

using C = ChonNhanVat;

std::string slotIconOf(const HeroTeam& team, int k) {
    return team.filled(k) ? eng::format("icon%s_H_S1.png", team.name(k).c_str()) : kEmptySlotIcon;
}

}  // namespace

// Slot k's button, its back, its hero icon and its label; only a filled slot's button is
// enabled, and that by enableBt at the end of the entry.
void ChonNhanVat::createTeam(int n) {
    for (int k = 1; k <= n && k <= HeroTeam::kMaxSlots; ++k) {
        const float x = kSlotX[k - 1];
        eng::Button* button = eng::Button::create(kSlotPicture, kSlotPicture, kSlotPicture);
        button->setEnabled(false);
        button->addTouchEventListener([this, k](eng::Widget*, eng::Widget::TouchEventType t) {
            if (t == eng::Widget::TouchEventType::Ended) slotClick(k);
        });
        placeNode(button, eng::format("slotButtons[%d]", k - 1), {x, kSlotY}, {1.25f, 1.25f}, this,
                  kSlotZ);
        slotButtons.push_back(button);
        const std::string icon = slotIconOf(team, k);
        const NodeRow<ChonNhanVat> rows[] = {
            {.slot = &C::slotBacks,
             .name = "slotBacks",
             .file = "img_icon.png",
             .at = {x, kSlotY},
             .scale = {0.8f, 0.8f},
             .z = kSlotZ},
            {.slot = &C::slotIcons,
             .name = "slotIcons",
             .file = icon.c_str(),
             .at = {x, kSlotY},
             .scale = {0.8f, 0.8f},
             .z = kSlotZ},
            {.slot = &C::slotLabels,
             .name = "slotLabels",
             .file = "fonts/UGreenFont.fnt",
             .text = kSlotLabels[k - 1],
             .at = {x + 35, -135},
             .scale = {0.62f, 0.62f},
             .z = kSlotLabelZ},
        };
        buildNodeRows<ChonNhanVat>(*this, rows);
    }
}

void ChonNhanVat::changePostionSelectTeam(int k) {
    if (k < 1 || k > HeroTeam::kMaxSlots) return;
    const eng::Vec2 at = eng::designPoint(kSlotX[k - 1], kSlotY);
    slotRemoveButton->setPosition(at);
    slotSelectSprite->setPosition(at);
}

void ChonNhanVat::slotClick(int k) {
    playButtonSound(soundOn, kClickSound);
    team.clearMarks();
    team.mark(k);
    changePostionSelectTeam(k);
    slotSelectSprite->setVisible(true);
    selection::showAndEnable(slotRemoveButton, true);
}

// A hero already in the team is not put in twice; a change the database does not take
// changes nothing on screen either.
void ChonNhanVat::selectIntoTeam() {
    const DataHero* hero = roster.onShow();
    if (!hero || team.slotOf(hero->HeroName) || !team.hasRow()) return;
    const std::string name = hero->HeroName;
    buttonFeedback(soundOn, kClickSound);
    const int k = team.slotForSelection();
    if (k) {
        if (!team.store(k, name)) return;
        setSlotIcon(k);
        if (static_cast<size_t>(k) <= slotButtons.size()) slotButtons[k - 1]->setEnabled(true);
        team.mark(k);
    }
    resetButton();
    if (team.full()) {
        selection::showAndEnable(fightButton, true);
        startFightGlow();
        selection::showAndEnable(slotRemoveButton, true);
        slotSelectSprite->setVisible(true);
    } else {
        selection::showAndEnable(removeButton, true);
    }
    if (const int marked = team.firstMarked()) changePostionSelectTeam(marked);
}

// A two-hero slot loses its mark with its hero; a four-hero slot keeps it, so that the next
// selection fills it again.
void ChonNhanVat::removeClick() {
    buttonFeedback(soundOn, kClickSound);
    const int k = team.firstMarked();
    if (k && !team.store(k, kEmptySlot)) return;
    resetButton();
    if (team.slots() == 0) return;
    if (k) {
        setSlotIcon(k);
        if (static_cast<size_t>(k) <= slotButtons.size()) slotButtons[k - 1]->setEnabled(false);
        if (team.slots() == 2) team.unmark(k);
    }
    if (team.allEmpty()) team.mark(1);
    selection::showAndEnable(slotRemoveButton, false);
    slotSelectSprite->setVisible(false);
    // The slot's remove button can stay on show while the carousel moves on to a locked hero,
    // which is offered for sale, never put into the team.
    if (roster.currentHero.Unlock == hero_locks::kLocked) {
        offerUnlock(roster.currentHero);
        return;
    }
    const bool inTeam = team.slotOf(roster.currentHero.HeroName) != 0;
    selection::showAndEnable(selectButton, !inTeam);
    selection::showAndEnable(removeButton, inTeam);
}

void ChonNhanVat::setSlotIcon(int k) {
    if (static_cast<size_t>(k) <= slotIcons.size())
        slotIcons[k - 1]->setTexture(slotIconOf(team, k));
}

// Only filled slots can be tapped.
void ChonNhanVat::enableSlotButtons(bool on) {
    for (int k = 1; k <= team.slots() && static_cast<size_t>(k) <= slotButtons.size(); ++k)
        if (team.filled(k)) slotButtons[k - 1]->setEnabled(on);
}

void ChonNhanVat::resetButton() {
    selection::showAndEnable(selectButton, false);
    selection::showAndEnable(unlockButton, false);
    if (team.slots() == 0) return;
    selection::showAndEnable(removeButton, false);
    selection::showAndEnable(fightButton, false);
    fightGlowSprite->setVisible(false);
    fightGlowSprite->stopAllActions();
}

// Whatever is on show among the action buttons and the unlock panel goes.
void ChonNhanVat::resetActionBt() {
    for (eng::MenuItemImage* button : {selectButton, fightButton, unlockButton, removeButton,
                                       unlockHonorButton, unlockGemButton})
        if (button->isVisible()) selection::showAndEnable(button, false);
    if (fightGlowSprite->isVisible()) {
        fightGlowSprite->setVisible(false);
        fightGlowSprite->stopAllActions();
    }
    if (honorPriceLabel->isVisible())
        setNodesVisible({honorPriceLabel, honorPriceIconSprite, honorUnlockLevelLabel}, false);
    if (gemPriceLabel->isVisible())
        setNodesVisible({gemPriceLabel, gemPriceIconSprite, gemUnlockLevelLabel}, false);
}

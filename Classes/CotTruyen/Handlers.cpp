// The map buttons, the fight and close buttons, and the notice with its one OK button.
#include "CotTruyen/CotTruyen.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameModes.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"

namespace {

constexpr const char* kOpen = "No";

}  // namespace

void CotTruyen::btmap1Click() {
    mapClick(0);
}
void CotTruyen::btmap2Click() {
    mapClick(1);
}
void CotTruyen::btmap3Click() {
    mapClick(2);
}
void CotTruyen::btmap4Click() {
    mapClick(3);
}
void CotTruyen::btmap5Click() {
    mapClick(4);
}
void CotTruyen::btmap6Click() {
    mapClick(5);
}
void CotTruyen::btmap7Click() {
    mapClick(6);
}
void CotTruyen::btmap8Click() {
    mapClick(7);
}

// A locked map can be selected too; a slot the chapter has no row for ignores the tap.
void CotTruyen::mapClick(int slot) {
    if (!slotRow(slot)) return;
    buttonFeedback(soundOn, kClickSound);
    selectedSlot = slot;
    changeDetailMap(slot);
}

void CotTruyen::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    const DataMap* row = slotRow(selectedSlot);
    if (!row) return;
    if (row->MapUnlock != kOpen) {
        fightButton->setEnabled(false);
        openNotice("This Map Is Locked", "Clear Previous Map To Unlock.");
        return;
    }
    const GameSettings settings;
    // The mission kind is the story mode of the fight; another value leaves the mode alone.
    if (modeTraits(row->Quest).story()) settings.set(kUserModeGame, row->Quest);
    settings.set(kUserLastStoryMap, row->ID);
    openScreen(Screen::HeroSelection);
}

void CotTruyen::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    openScreen(Screen::Home);
}

void CotTruyen::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    fightButton->setEnabled(true);
    if (nextChapterButton->isVisible()) nextChapterButton->setEnabled(true);
    showNotify(false);
}

void CotTruyen::openNotice(const char* title, const char* text) {
    noticeTitleLabel->setString(title);
    noticeTextLabel->setString(text);
    showNotify(true);
}

void CotTruyen::showNotify(bool open) {
    enableBt(!open);
    const selection::Notice notice = {
        dimmerSprite, noticePanelSprite, noticeTitleLabel, noticeTextLabel, {okButton}};
    if (open)
        selection::openNotice(notice, {0.75f, 0.8f});
    else
        selection::closeNotice(notice, {0, 0});
}

// The fight button is left as it is: each notice decides about it.
void CotTruyen::enableBt(bool on) {
    for (eng::MenuItemImage* button : {closeButton, backChapterButton, nextChapterButton})
        if (button->isVisible()) button->setEnabled(on);
    for (eng::MenuItemImage* button : mapButtons) button->setEnabled(on);
}

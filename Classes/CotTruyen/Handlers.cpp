// The map buttons, the fight and close buttons, and the notice with its one OK button.
#include "ChonNhanVat/ChonNhanVat.h"
#include "CotTruyen/CotTruyen.h"
#include "QuangCao/ScreenHost.h"
#include "TrangChu/TrangChu.h"
#include "common/GameModes.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kOpen = "No";
constexpr double kNoticeOpens = 0.3;
constexpr double kNoticeCloses = 0.1;

void replaceWith(eng::Scene* scene) {
    eng::Director::getInstance()->replaceScene(scene);
}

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
    replaceWith(ChonNhanVat::createScene());
}

void CotTruyen::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    replaceWith(TrangChu::createScene());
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
    // A notice opened again while the last one still closes takes over its panel.
    noticePanelSprite->stopAllActions();
    if (open) {
        dimmerSprite->setVisible(true);
        noticePanelSprite->setVisible(true);
        noticePanelSprite->setScale(0);
        const eng::Vec2 full = eng::designScale(0.75f, 0.8f);
        noticePanelSprite->runAction(
            eng::sequence(eng::scaleTo(kNoticeOpens, full.x, full.y), eng::call([this] {
                              noticeTitleLabel->setVisible(true);
                              noticeTextLabel->setVisible(true);
                              okButton->setVisible(true);
                              okButton->setEnabled(true);
                          })));
        return;
    }
    noticeTitleLabel->setVisible(false);
    noticeTextLabel->setVisible(false);
    okButton->setEnabled(false);
    okButton->setVisible(false);
    noticePanelSprite->runAction(eng::sequence(eng::scaleTo(kNoticeCloses, 0), eng::call([this] {
                                                   dimmerSprite->setVisible(false);
                                                   noticePanelSprite->setVisible(false);
                                               })));
}

// The fight button is left as it is: each notice decides about it.
void CotTruyen::enableBt(bool on) {
    for (eng::MenuItemImage* button : {closeButton, backChapterButton, nextChapterButton})
        if (button->isVisible()) button->setEnabled(on);
    for (eng::MenuItemImage* button : mapButtons) button->setEnabled(on);
}

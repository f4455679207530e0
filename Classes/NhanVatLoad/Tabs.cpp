// The four tabs and the close button, the panels they switch, and the enabling of the screen's
// buttons around notices and tutorials.
#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/Screens.h"

namespace {
// The file names do not follow one scheme: "click" marks the idle art of General, Skills and Exp,
// but the active art of Inventory.
constexpr const char* kGeneralIdle = "bt_generalclick.png";
constexpr const char* kGeneralActive = "bt_general.png";
constexpr const char* kSkillsIdle = "bt_skillsclick.png";
constexpr const char* kSkillsActive = "bt_skillscene.png";
constexpr const char* kExpIdle = "bt_expsclick.png";
constexpr const char* kExpActive = "bt_expscene.png";
constexpr const char* kInventoryIdle = "bt_itemShop.png";
constexpr const char* kInventoryActive = "bt_itemShopClick.png";
}  // namespace

// Returns the four tabs to idle, enabled and with idle art, so that pressTab has to mark only one.
void NhanVatLoad::resetSubMenu() {
    setTabsEnabled(true, true, true, true);
    setButtonArt(generalTab, kGeneralIdle);
    setButtonArt(inventoryTab, kInventoryIdle);
    setButtonArt(skillsTab, kSkillsIdle);
    setButtonArt(expTab, kExpIdle);
}

void NhanVatLoad::setTabsEnabled(bool general, bool skills, bool exp, bool inventory) {
    generalTab->setEnabled(general);
    skillsTab->setEnabled(skills);
    expTab->setEnabled(exp);
    inventoryTab->setEnabled(inventory);
}

void NhanVatLoad::pressTab(eng::MenuItemImage* tab, const char* activeArt) {
    buttonFeedback(kClickSound);
    // The reset must come first, since it enables the four tabs and would undo the two lines after
    // it. The pressed tab stays disabled, so it cannot be pressed again while active.
    resetSubMenu();
    tab->setEnabled(false);
    setButtonArt(tab, activeArt);
}

// The statistic preview of the equipment and the highlight of the experience panel go.
void NhanVatLoad::clearPreviews() {
    equipment.resetUpStatHero();
    experience.resetBool();
}

void NhanVatLoad::generalClick() {
    pressTab(generalTab, kGeneralActive);
    // The skill panel's flag is cleared by hand here, while showExpScene and showNhanVat set their
    // own.
    if (skillPanelShown) {
        skillPanel.show(false);
        skillPanelShown = false;
    }
    if (expPanelShown) showExpScene(false);
    resetStatHero();
    equipment.setShowItemText(false, false, false, false, false);
    clearPreviews();
    experience.resetExpScene();
    equipment.changeGeneral();
    // Shown last, after the other panels are hidden and the equipment is refreshed.
    showNhanVat(true);
}

void NhanVatLoad::skillSceneClick() {
    pressTab(skillsTab, kSkillsActive);
    if (equipPanelShown) showNhanVat(false);
    if (expPanelShown) showExpScene(false);
    resetStatHero();
    clearPreviews();
    experience.resetExpScene();
    skillPanel.show(true);
    skillPanelShown = true;
    // The tutorial goes on only after the panel is shown and its flag set; step 0 leaves it alone.
    if (tutSkillStep >= 1) tutorial.setTutorial();
}

void NhanVatLoad::expSceneClick() {
    pressTab(expTab, kExpActive);
    if (equipPanelShown) showNhanVat(false);
    experience.resetExpScene();
    if (skillPanelShown) {
        skillPanel.show(false);
        skillPanelShown = false;
    }
    resetStatHero();
    clearPreviews();
    showExpScene(true);
    if (tutExpStep >= 1) tutorial.setTutorial();
}

// Unlike the other tabs this one leaves the screen, so no panel is switched. The setting is
// written before the next screen opens.
void NhanVatLoad::itemSceneClick() {
    pressTab(inventoryTab, kInventoryActive);
    GameSettings().set(kUserIsCharacter, true);
    openScreen(Screen::Inventory);
}

void NhanVatLoad::closeClick() {
    buttonFeedback(kSelectSound);
    openScreen(Screen::Home);
}

void NhanVatLoad::showNhanVat(bool show) {
    equipment.show(show);
    // The tab handlers and enableBt read this flag instead of asking the panel, so showing the
    // equipment by another way would leave them out of step.
    equipPanelShown = show;
}

void NhanVatLoad::showExpScene(bool show) {
    experience.show(show);
    expPanelShown = show;
}

// Only buttons shown at this moment change; while the skill list shows, only the close button.
void NhanVatLoad::enableBt(bool enable) {
    // Outside the panel tests, so it applies whichever panel shows.
    enableIfVisible(closeButton, enable);
    // The tabs are switched only along with the equipment panel; under the experience panel they
    // keep the state they had.
    if (equipPanelShown) {
        equipment.enableButtons(enable);
        for (eng::MenuItemImage* tab : {generalTab, skillsTab, expTab, inventoryTab})
            enableIfVisible(tab, enable);
        equipment.enableSlots(enable);
    }
    if (expPanelShown) experience.enableButtons(enable);
}

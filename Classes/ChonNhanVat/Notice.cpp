// The notice of a purchase the player cannot afford: it grows open over the screen, whose
// buttons it disables, and its OK leads to the page of the shop that sells what is short.
#include "ChonNhanVat/ChonNhanVat.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"

namespace {

constexpr const char* kWarningSound = "Warning.mp3";
constexpr int kNoticeZ = 1000;
constexpr float kOpenScale = 0.75f;

// The shop's pages: honors sold for gems, and gems.
constexpr int kShopHonorsPage = 2;
constexpr int kShopGemsPage = 1;

struct ShortageText {
    const char* title;
    const char* text;
};
constexpr ShortageText kHonorsShort{"Not Enough Honors !!!", "Buy More Honors?"};
constexpr ShortageText kGemsShort{"Not Enough Gems !!!", "Buy More Gems?"};

}  // namespace

void ChonNhanVat::openShortage(Shortage what) {
    shortage = what;
    playButtonSound(soundOn, kWarningSound);
    const ShortageText& text = what == Shortage::Honors ? kHonorsShort : kGemsShort;
    notifyTitleLabel->setString(text.title);
    notifyTextLabel->setString(text.text);
    showNotify(true);
}

// Open, the notice lies over everything, the tutorial's shade included, and the screen's buttons
// are off until it closes.
void ChonNhanVat::showNotify(bool open) {
    const selection::Notice notice{notifyShadeSprite,
                                   notifyPanelSprite,
                                   notifyTitleLabel,
                                   notifyTextLabel,
                                   {okButton, cancelButton}};
    if (open) {
        notifyShadeSprite->setLocalZOrder(kNoticeZ);
        enableBt(false);
        selection::openNotice(notice, {kOpenScale, kOpenScale});
        return;
    }
    enableBt(true);
    selection::closeNotice(notice, {0, 0});
}

void ChonNhanVat::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    GameSettings().set(kUserShop, shortage == Shortage::Gems ? kShopGemsPage : kShopHonorsPage);
    showNotify(false);
    openScreen(Screen::Shop);
}

void ChonNhanVat::cancelMessClick() {
    buttonFeedback(soundOn, kSelectSound);
    showNotify(false);
}

// The notice of a purchase the player cannot afford: it grows open over the screen, whose
// buttons it disables, and its OK leads to the page of the shop that sells what is short.
#include "ChonNhanVat/ChonNhanVat.h"
#include "ChonNhanVat/NodeSwitches.h"
#include "CuaHang/CuaHang.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

using selection_nodes::showButton;

constexpr const char* kWarningSound = "Warning.mp3";
constexpr int kNoticeZ = 1000;
constexpr double kOpenTime = 0.3;
constexpr double kCloseTime = 0.1;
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

void ChonNhanVat::showNotify(bool open) {
    if (open) {
        notifyShadeSprite->setLocalZOrder(kNoticeZ);
        enableBt(false);
        notifyShadeSprite->setVisible(true);
        notifyPanelSprite->setVisible(true);
        const eng::Vec2 scale = eng::designScale(kOpenScale, kOpenScale);
        notifyPanelSprite->runAction(
            eng::sequence(eng::scaleTo(kOpenTime, scale.x, scale.y), eng::call([this] {
                              notifyTitleLabel->setVisible(true);
                              notifyTextLabel->setVisible(true);
                              showButton(okButton, true);
                              showButton(cancelButton, true);
                          })));
        return;
    }
    enableBt(true);
    notifyTitleLabel->setVisible(false);
    notifyTextLabel->setVisible(false);
    showButton(okButton, false);
    showButton(cancelButton, false);
    notifyPanelSprite->runAction(eng::sequence(eng::scaleTo(kCloseTime, 0), eng::call([this] {
                                                   notifyShadeSprite->setVisible(false);
                                                   notifyPanelSprite->setVisible(false);
                                               })));
}

void ChonNhanVat::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    GameSettings().set(kUserShop, shortage == Shortage::Gems ? kShopGemsPage : kShopHonorsPage);
    showNotify(false);
    eng::Director::getInstance()->replaceScene(CuaHang::createScene());
}

void ChonNhanVat::cancelMessClick() {
    buttonFeedback(soundOn, kSelectSound);
    showNotify(false);
}

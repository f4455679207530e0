// The six bosses as one table, what showing one sets, the details' fades, and the fight with
// its price, lock message and not-enough-honors notice; the close button.
#include <array>
#include <initializer_list>

#include "DauTrum/DauTrum.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameModes.h"
#include "common/GameSettings.h"
#include "common/Payment.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {

struct Boss {
    const char* name;
    GameMode mode;
    const char* avatar;
    const char* item;
    int price;
    const char* rewardHonors;
    const char* level;
    // The DataMap position whose free-mode lock keeps the boss shut: the first map of the
    // chapter after the one the message names.
    size_t gate;
    const char* lockMessage;
};

// clang-format off
constexpr std::array<Boss, 6> kBosses = {{
    {"BOSS I",   ModeBoss1, "avtPizea.png",     "UniqueKiMeter.png", 1500, "2000", "Lv.50",  15,
     "You Need Clear CHAPTER I To Unlock."},
    {"BOSS II",  ModeBoss2, "avtZell.png",      "UniqueVisor.png",   2000, "3000", "Lv.60",  30,
     "You Need Clear CHAPTER II To Unlock."},
    {"BOSS III", ModeBoss3, "avtMojoChild.png", "UniqueEarring.png", 2500, "4000", "Lv.70",  45,
     "You Need Clear CHAPTER III To Unlock."},
    {"BOSS IV",  ModeBoss4, "avtMoros.png",     "UniqueBoot.png",    3000, "5500", "Lv.80",  60,
     "You Need Clear CHAPTER IV To Unlock."},
    {"BOSS V",   ModeBoss5, "avtGozone.png",    "UniqueGlove.png",   3500, "7000", "Lv.90",  75,
     "You Need Clear CHAPTER V To Unlock."},
    {"BOSS VI",  ModeBoss6, "avtDone.png",      "UniqueGlove.png",   4000, "9000", "Lv.100", 90,
     "You Need Clear CHAPTER VI To Unlock."},
}};
// clang-format on

constexpr const char* kLocked = "Yes";
constexpr double kFadeIn = 0.3;
constexpr double kFadeOut = 0.1;
constexpr double kLockMessageStays = 2;
constexpr int kShopHonorsPage = 2;

// The row named exactly so; the first boss for any other name.
const Boss& bossNamed(const std::string& name) {
    for (const Boss& boss : kBosses)
        if (name == boss.name) return boss;
    return kBosses.front();
}

size_t rowOf(const std::string& name) {
    return static_cast<size_t>(&bossNamed(name) - kBosses.data());
}

}  // namespace

std::string DauTrum::neighbourBoss(const std::string& name, int step) {
    const int row = static_cast<int>(rowOf(name)) + step;
    if (row < 0 || row >= static_cast<int>(kBosses.size())) return name;
    return kBosses[row].name;
}

void DauTrum::changeDetail() {
    titleLabel->setString(bossName);
    nextArrowSprite->setVisible(true);
    backArrowSprite->setVisible(true);
    const Boss& boss = bossNamed(bossName);
    bossAvatarSprite->setTexture(boss.avatar);
    bossShadeSprite->setTexture(boss.avatar);
    itemSprite->setTexture(boss.item);
    bossPrice = boss.price;
    priceLabel->setString(eng::format("%d", boss.price));
    rewardHonorsLabel->setString(boss.rewardHonors);
    // The experience reward reads the same number as the price.
    rewardExpLabel->setString(eng::format("%d", boss.price));
    levelLabel->setString(boss.level);
    modeGame = boss.mode;
    if (&boss == &kBosses.front()) backArrowSprite->setVisible(false);
    if (&boss == &kBosses.back()) nextArrowSprite->setVisible(false);
    // A table too short to hold the gate row keeps the boss locked.
    bossLocked = boss.gate >= allMaps.size() || allMaps[boss.gate].FreeUnlock == kLocked;
    if (bossLocked) {
        lockMessageLabel->setString(boss.lockMessage);
        lockSprite->setVisible(true);
    }
    bossShadeSprite->setVisible(bossLocked);
}

std::vector<eng::Node*> DauTrum::detailNodes() const {
    return {groundSprite,           lockSprite,          bossAvatarSprite, rewardPanelSprite,
            rewardPanelTopSprite,   rewardTitleLabel,    rewardInfoSprite, rewardHonorsLabel,
            rewardHonorsIconSprite, rewardExpTitleLabel, rewardExpLabel,   itemPanelSprite,
            itemPanelTopSprite,     itemTitleLabel,      itemPlateSprite,  itemSprite,
            costTitleLabel,         priceLabel,          priceIconSprite,  requirementTitleLabel,
            requirementLabel,       levelLabel,          backArrowSprite,  nextArrowSprite};
}

// Fades change opacity only: a node that showing the boss left hidden stays hidden.
void DauTrum::showDetail(bool show) {
    std::vector<eng::Node*> nodes = detailNodes();
    if (show) {
        for (eng::Node* node : nodes) node->runAction(eng::fadeIn(kFadeIn));
        fightButton->setVisible(true);
        return;
    }
    // The first 21 fade; the level, the arrows and the lock go their own ways.
    nodes.resize(21);
    for (eng::Node* node : nodes) node->runAction(eng::fadeOut(kFadeOut));
    for (eng::Node* node : std::initializer_list<eng::Node*>{fightButton, backArrowSprite,
                                                             nextArrowSprite, lockSprite})
        node->setVisible(false);
    levelLabel->runAction(eng::fadeOut(kFadeOut));
    lockMessageLabel->setVisible(false);
    lockMessageLabel->runAction(eng::fadeOut(kFadeOut));
}

// Paid here only: hero selection takes no price for a boss.
void DauTrum::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    if (bossLocked) {
        lockMessageLabel->stopAllActions();
        lockMessageLabel->setVisible(true);
        lockMessageLabel->runAction(eng::sequence(
            eng::fadeIn(kFadeIn), eng::delay(kLockMessageStays), eng::fadeOut(kFadeIn)));
        return;
    }
    const std::optional<int> left =
        balanceAfterPaying(honors, bossPrice, Affordable::AboveThePrice);
    if (!left) {
        showNotify(true);
        return;
    }
    // The screen is left: its buttons go off before the price is paid, so that no later tap of
    // this frame pays again or leaves another way.
    enableBt(false);
    honors = *left;
    const GameSettings settings;
    settings.set(kUserHonors, honors);
    settings.set(kUserModeGame, modeGame);
    openScreen(Screen::HeroSelection);
}

void DauTrum::showNotify(bool show) {
    enableBt(!show);
    const selection::Notice notice = {
        dimSprite, noticePanelSprite, noticeTitleLabel, noticeTextLabel, {okButton, cancelButton}};
    if (show) {
        noticeOpen = true;
        selection::openNotice(notice, {0.75f, 0.8f});
    } else {
        selection::closeNotice(notice, {0, 0}, [this] { noticeOpen = false; });
    }
}

void DauTrum::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    showNotify(false);
    GameSettings().set(kUserShop, kShopHonorsPage);
    openScreen(Screen::Shop);
}

void DauTrum::cancelMessClick() {
    buttonFeedback(soundOn, kSelectSound);
    showNotify(false);
}

void DauTrum::closeClick() {
    playButtonSound(soundOn, kSelectSound);
    closeButton->setEnabled(false);
    QuangCao::TapTic();
    modeGame = ModeNone;
    GameSettings().set(kUserModeGame, ModeNone);
    openScreen(Screen::Home);
}

void DauTrum::enableBt(bool enabled) {
    closeButton->setEnabled(enabled);
    fightButton->setEnabled(enabled);
}

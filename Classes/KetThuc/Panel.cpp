// The result panel, the random-item panel and the notice, built once while the scene is built:
// everything starts transparent, scaled to zero or hidden, and the reward rule and the reveal
// bring it in.
#include "KetThuc/KetThuc.h"
#include "KetThuc/LevelCurve.h"
#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/core/Format.h"

namespace {

constexpr const char* kYellowFont = "fonts/UYellowFont.fnt";
constexpr const char* kGreenFont = "fonts/UGreenFont.fnt";
const eng::Vec2 kMiddleLeft{0, 0.5f};

using K = KetThuc;

// The x2 offer's button answers only once the reveal shows the offer.
const NodeRow<KetThuc> kButtonRows[] = {
    {.slot = &K::resultMenu, .name = "resultMenu", .file = "", .at = {0, 0}, .z = 600},
    {.slot = &K::popupMenu, .name = "popupMenu", .file = "", .at = {0, 0}, .z = 1000},
    {.slot = &K::closeButton,
     .name = "closeButton",
     .file = "bt_close.png",
     .at = {618, 333},
     .scale = {0.65f, 0.65f},
     .parent = &K::resultMenu,
     .opacity = 0,
     .onClick = &K::closeClick},
    {.slot = &K::watchButton,
     .name = "watchButton",
     .file = "bt_blank.png",
     .at = {140, -150},
     .scale = {1.9f, 1.8f},
     .parent = &K::resultMenu,
     .opacity = 0,
     .enabled = false,
     .onClick = &K::WatchClick},
    {.slot = &K::videoIcon,
     .name = "videoIcon",
     .file = "img_Video.png",
     .at = {58, -150},
     .scale = {0.8f, 0.8f},
     .z = 610,
     .opacity = 0},
    {.slot = &K::watchLabel,
     .name = "watchLabel",
     .file = kGreenFont,
     .text = "x2 Reward",
     .at = {90, -150},
     .scale = {0.65f, 0.7f},
     .z = 610,
     .opacity = 0,
     .anchor = kMiddleLeft},
};

// One hero row; built four times, its members filling in row order. The reveal places them.
const NodeRow<KetThuc> kHeroRow[] = {
    {.slot = &K::heroRowBg,
     .name = "heroRowBg",
     .file = "img_bgBar.png",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::heroIconFrame,
     .name = "heroIconFrame",
     .file = "img_icon.png",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::heroIcon, .name = "heroIcon", .file = "", .at = {0, 0}, .opacity = 0},
    {.slot = &K::expBarBack,
     .name = "expBarBack",
     .file = "img_barEmpty.png",
     .at = {0, 0},
     .opacity = 0,
     .percent = 100},
    {.slot = &K::expBar, .name = "expBar", .file = "img_barHp.png", .at = {0, 0}, .opacity = 0},
    {.slot = &K::levelLabel,
     .name = "levelLabel",
     .file = "fonts/UPinkFont.fnt",
     .at = {0, 0},
     .opacity = 0,
     .anchor = kMiddleLeft},
    // Empty, so nothing of it shows until it fills.
    {.slot = &K::levelUpMark,
     .name = "levelUpMark",
     .file = "img_Up.png",
     .at = {0, 0},
     .midpoint = {1, 0},
     .rate = {0, 1}},
    {.slot = &K::expPercentLabel,
     .name = "expPercentLabel",
     .file = "fonts/UWhiteFont.fnt",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::expGainLabel,
     .name = "expGainLabel",
     .file = kGreenFont,
     .at = {0, 0},
     .opacity = 0,
     .anchor = {1, 0.5f}},
    {.slot = &K::newSkillLabel,
     .name = "newSkillLabel",
     .file = "fonts/UComboFont.fnt",
     .text = "New Skill",
     .at = {0, 0},
     .opacity = 0},
};

const NodeRow<KetThuc> kRewardRows[] = {
    {.slot = &K::rewardBar,
     .name = "rewardBar",
     .file = "bg_storyBar.png",
     .at = {460, 0},
     .scale = {0, 1.3f},
     .opacity = 0},
    {.slot = &K::rewardTitle,
     .name = "rewardTitle",
     .file = kYellowFont,
     .text = "Reward",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::honorIcon,
     .name = "honorIcon",
     .file = "img_shopHonor1.png",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::honorLabel,
     .name = "honorLabel",
     .file = kYellowFont,
     .text = "0",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::honorBonusLabel,
     .name = "honorBonusLabel",
     .file = kGreenFont,
     .text = "100",
     .at = {0, 0},
     .visible = false,
     .opacity = 0},
    {.slot = &K::gemIcon,
     .name = "gemIcon",
     .file = "img_shopGem1.png",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::gemLabel,
     .name = "gemLabel",
     .file = kGreenFont,
     .text = "100",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::gemBonusLabel,
     .name = "gemBonusLabel",
     .file = kGreenFont,
     .text = "100",
     .at = {0, 0},
     .visible = false,
     .opacity = 0},
    {.slot = &K::itemDropTitle,
     .name = "itemDropTitle",
     .file = kYellowFont,
     .text = "ItemDrop",
     .at = {0, 0},
     .opacity = 0},
    {.slot = &K::messageLabel,
     .name = "messageLabel",
     .file = "fonts/UComboFont.fnt",
     .text = "Notification",
     .at = {0, 0},
     .scale = {0, 0},
     .visible = false,
     .opacity = 0},
    {.slot = &K::dropItem1,
     .name = "dropItem1",
     .file = "WhiteArmor1Sao.png",
     .at = {0, 0},
     .visible = false,
     .opacity = 0},
    {.slot = &K::dropItem2,
     .name = "dropItem2",
     .file = "GoldGlove1Sao.png",
     .at = {0, 0},
     .visible = false,
     .opacity = 0},
    // The title waits below the screen; the gold stars near the top, above their slots.
    {.slot = &K::resultTitle,
     .name = "resultTitle",
     .file = "Victory.png",
     .at = {0, -500},
     .scale = {0, 0},
     .opacity = 0},
    {.slot = &K::starSlot,
     .name = "starSlot",
     .file = "BlackStar.png",
     .at = {-150, 200},
     .scale = {0, 0},
     .opacity = 0},
    {.slot = &K::starSlot,
     .name = "starSlot",
     .file = "BlackStar.png",
     .at = {0, 225},
     .scale = {0, 0},
     .opacity = 0},
    {.slot = &K::starSlot,
     .name = "starSlot",
     .file = "BlackStar.png",
     .at = {150, 200},
     .scale = {0, 0},
     .opacity = 0},
    {.slot = &K::goldStar,
     .name = "goldStar",
     .file = "GoldStar.png",
     .at = {0, 370},
     .scale = {0, 0},
     .visible = false,
     .opacity = 0},
    {.slot = &K::goldStar,
     .name = "goldStar",
     .file = "GoldStar.png",
     .at = {0, 390},
     .scale = {0, 0},
     .visible = false,
     .opacity = 0},
    {.slot = &K::goldStar,
     .name = "goldStar",
     .file = "GoldStar.png",
     .at = {0, 370},
     .scale = {0, 0},
     .visible = false,
     .opacity = 0},
};

// The draw's panel lies folded until the reveal opens it; its button goes into popupMenu.
const NodeRow<KetThuc> kRandomRows[] = {
    {.slot = &K::randomDimmer,
     .name = "randomDimmer",
     .file = "",
     .at = {0, 0},
     .scale = {1.2f, 1.1f},
     .z = 999,
     .visible = false,
     .opacity = 180},
    {.slot = &K::randomPanel,
     .name = "randomPanel",
     .file = "bg_notify.png",
     .at = {0, 0},
     .scale = {1, 0},
     .z = 9900},
    {.slot = &K::randomItemSprite,
     .name = "randomItemSprite",
     .file = "RandomItem.png",
     .at = {0, 0},
     .z = 9900,
     .visible = false},
    {.slot = &K::randomTitle,
     .name = "randomTitle",
     .file = kYellowFont,
     .text = "Item Random",
     .at = {-160, 140},
     .scale = {0.9f, 0.8f},
     .z = 9900,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &K::randomHint,
     .name = "randomHint",
     .file = kYellowFont,
     .text = "Tap To Random",
     .at = {-160, -140},
     .scale = {0.9f, 0.8f},
     .z = 9900,
     .visible = false,
     .anchor = kMiddleLeft},
    {.slot = &K::randomButton,
     .name = "randomButton",
     .file = "RandomItem.png",
     .at = {0, 0},
     .parent = &K::popupMenu,
     .visible = false,
     .onClick = &K::randomItemClick},
};

}  // namespace

void KetThuc::createResources() {
    buildNodeRows<KetThuc>(*this, kButtonRows);
    for (int i = 0; i < kHeroSlots; ++i) {
        buildNodeRows<KetThuc>(*this, kHeroRow);
        // The bar and its text start at the share of the level the hero had before the battle.
        const DataHero& hero = heroes[i];
        const float share = levelShare(hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp);
        heroIcon[i]->setTexture(eng::format("icon%s_H_S1.png", hero.HeroName.c_str()));
        levelLabel[i]->setString(eng::format("Lv.%d", hero.HeroLv));
        expBar[i]->setPercentage(share);
        expPercentLabel[i]->setString(percentText(share));
    }
    scaleAt(heroRowBg[0], {0.97f, 1});
    buildNodeRows<KetThuc>(*this, kRewardRows);
    // Turned a quarter clockwise, so its zero scale along its own x axis is zero height.
    rewardBar->setRotation(90);
}

void KetThuc::createRandomItem() {
    buildNodeRows<KetThuc>(*this, kRandomRows);
}

void KetThuc::createNotify() {
    notice.createResults(*this, [this] { okMessClick(); });
}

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

// A node the reveal places and fades in; `shown` false keeps it hidden until the reveal asks.
constexpr NodeRow<KetThuc> faded(NodeSlot<KetThuc> slot, const char* name, const char* file,
                                 const char* text = "", bool shown = true) {
    return {.slot = slot,
            .name = name,
            .file = file,
            .text = text,
            .at = {0, 0},
            .visible = shown,
            .opacity = 0};
}

// A label the reveal places and fades in, standing from `anchor`.
constexpr NodeRow<KetThuc> fadedLabel(NodeSlot<KetThuc> slot, const char* name, const char* font,
                                      const char* text, eng::Vec2 anchor) {
    NodeRow<KetThuc> row = faded(slot, name, font, text);
    row.anchor = anchor;
    return row;
}

// One of the three star slots or gold stars over the title, at scale 0 until the reveal
// grows it.
constexpr NodeRow<KetThuc> star(std::vector<eng::Sprite*> KetThuc::*slot, const char* name,
                                const char* file, eng::Vec2 at, bool shown) {
    NodeRow<KetThuc> row = faded(slot, name, file, "", shown);
    row.at = at;
    row.scale = {0, 0};
    return row;
}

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
    faded(&K::heroRowBg, "heroRowBg", "img_bgBar.png"),
    faded(&K::heroIconFrame, "heroIconFrame", "img_icon.png"),
    faded(&K::heroIcon, "heroIcon", ""),
    {.slot = &K::expBarBack,
     .name = "expBarBack",
     .file = "img_barEmpty.png",
     .at = {0, 0},
     .opacity = 0,
     .percent = 100},
    faded(&K::expBar, "expBar", "img_barHp.png"),
    fadedLabel(&K::levelLabel, "levelLabel", "fonts/UPinkFont.fnt", "", kMiddleLeft),
    // Empty, so nothing of it shows until it fills.
    {.slot = &K::levelUpMark,
     .name = "levelUpMark",
     .file = "img_Up.png",
     .at = {0, 0},
     .midpoint = {1, 0},
     .rate = {0, 1}},
    faded(&K::expPercentLabel, "expPercentLabel", "fonts/UWhiteFont.fnt"),
    fadedLabel(&K::expGainLabel, "expGainLabel", kGreenFont, "", {1, 0.5f}),
    faded(&K::newSkillLabel, "newSkillLabel", "fonts/UComboFont.fnt", "New Skill"),
};

const NodeRow<KetThuc> kRewardRows[] = {
    {.slot = &K::rewardBar,
     .name = "rewardBar",
     .file = "bg_storyBar.png",
     .at = {460, 0},
     .scale = {0, 1.3f},
     .opacity = 0},
    faded(&K::rewardTitle, "rewardTitle", kYellowFont, "Reward"),
    faded(&K::honorIcon, "honorIcon", "img_shopHonor1.png"),
    faded(&K::honorLabel, "honorLabel", kYellowFont, "0"),
    faded(&K::honorBonusLabel, "honorBonusLabel", kGreenFont, "100", false),
    faded(&K::gemIcon, "gemIcon", "img_shopGem1.png"),
    faded(&K::gemLabel, "gemLabel", kGreenFont, "100"),
    faded(&K::gemBonusLabel, "gemBonusLabel", kGreenFont, "100", false),
    faded(&K::itemDropTitle, "itemDropTitle", kYellowFont, "ItemDrop"),
    {.slot = &K::messageLabel,
     .name = "messageLabel",
     .file = "fonts/UComboFont.fnt",
     .text = "Notification",
     .at = {0, 0},
     .scale = {0, 0},
     .visible = false,
     .opacity = 0},
    faded(&K::dropItem1, "dropItem1", "WhiteArmor1Sao.png", "", false),
    faded(&K::dropItem2, "dropItem2", "GoldGlove1Sao.png", "", false),
    // The title waits below the screen; the gold stars near the top, above their slots.
    {.slot = &K::resultTitle,
     .name = "resultTitle",
     .file = "Victory.png",
     .at = {0, -500},
     .scale = {0, 0},
     .opacity = 0},
    star(&K::starSlot, "starSlot", "BlackStar.png", {-150, 200}, true),
    star(&K::starSlot, "starSlot", "BlackStar.png", {0, 225}, true),
    star(&K::starSlot, "starSlot", "BlackStar.png", {150, 200}, true),
    star(&K::goldStar, "goldStar", "GoldStar.png", {0, 370}, false),
    star(&K::goldStar, "goldStar", "GoldStar.png", {0, 390}, false),
    star(&K::goldStar, "goldStar", "GoldStar.png", {0, 370}, false),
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

// What the mode and map screens share: the header (title ornaments, top bar, title, currencies)
// sliding down to rest, the pulse of glows and fight buttons, and the detail panel's and the
// notice's opening and closing. The screens that use a template here name its members alike.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

namespace selection {

constexpr double kSlide = 0.3;
constexpr double kPanelOpens = 0.2;
constexpr double kPanelCloses = 0.1;

using ::showAndEnable;

// The glows and fight buttons pulse as every glow does.
using ::pulseForever;

// The top bar's glow.
inline eng::Action* glowPulse() {
    return pulseForever({1, 1.05f}, {1.05f, 1.3f});
}

// The two ornaments at the top corners, the right one mirrored.
template <class Owner>
std::vector<NodeRow<Owner>> ornamentRows() {
    return {
        {.slot = &Owner::titleLeftSprite,
         .name = "titleLeftSprite",
         .file = "bg_titletop.png",
         .at = {-650, 635},
         .opacity = 0},
        {.slot = &Owner::titleRightSprite,
         .name = "titleRightSprite",
         .file = "bg_titletop.png",
         .at = {650, 635},
         .scale = {-1, 1},
         .opacity = 0},
    };
}

// The glow, the bar and the title over it; the title starts opaque and is seen sliding down.
template <class Owner>
std::vector<NodeRow<Owner>> barRows(const char* title, int barZ, int titleZ) {
    return {
        {.slot = &Owner::topBarGlowSprite,
         .name = "topBarGlowSprite",
         .file = "bg_bartop.png",
         .at = {0, 260},
         .z = barZ,
         .opacity = 0},
        {.slot = &Owner::topBarSprite,
         .name = "topBarSprite",
         .file = "bg_bartop.png",
         .at = {0, 565},
         .scale = {1, 1.05f},
         .z = barZ,
         .opacity = 0},
        {.slot = &Owner::titleLabel,
         .name = "titleLabel",
         .file = "fonts/UBlueFont.fnt",
         .text = title,
         .at = {0, 630},
         .scale = {0.75f, 0.75f},
         .z = titleZ},
    };
}

// Bars, icons and amounts of the two currencies; the amounts are set by the screen.
template <class Owner>
std::vector<NodeRow<Owner>> currencyRows() {
    constexpr eng::Vec2 kLeftMiddle{0, 0.5f};
    return {
        {.slot = &Owner::gemsBarSprite,
         .name = "gemsBarSprite",
         .file = "img_emptyBar.png",
         .at = {-400, 650},
         .scale = {1.22f, 0.85f},
         .opacity = 0},
        {.slot = &Owner::gemsIconSprite,
         .name = "gemsIconSprite",
         .file = "icon_gem.png",
         .at = {-515, 650},
         .scale = {0.8f, 0.8f},
         .opacity = 0},
        {.slot = &Owner::gemsLabel,
         .name = "gemsLabel",
         .file = "fonts/UGreenFont.fnt",
         .at = {-500, 650},
         .scale = {0.7f, 0.7f},
         .opacity = 0,
         .anchor = kLeftMiddle},
        {.slot = &Owner::honorsBarSprite,
         .name = "honorsBarSprite",
         .file = "img_emptyBar.png",
         .at = {390, 650},
         .scale = {1.22f, 0.85f},
         .opacity = 0},
        {.slot = &Owner::honorsIconSprite,
         .name = "honorsIconSprite",
         .file = "icon_honor.png",
         .at = {270, 650},
         .scale = {0.85f, 0.85f},
         .opacity = 0},
        {.slot = &Owner::honorsLabel,
         .name = "honorsLabel",
         .file = "fonts/UYellowFont.fnt",
         .at = {290, 650},
         .scale = {0.7f, 0.7f},
         .opacity = 0,
         .anchor = kLeftMiddle},
    };
}

// The ten nodes with a resting place fade in while moving there.
template <class Owner>
void slideIn(Owner& owner) {
    struct Rest {
        eng::Node* node;
        eng::Vec2 at;
    };
    const std::array<Rest, 10> rests = {{
        {owner.titleLeftSprite, {-650, 345}},
        {owner.titleRightSprite, {650, 345}},
        {owner.gemsBarSprite, {-400, 353}},
        {owner.gemsIconSprite, {-515, 353}},
        {owner.gemsLabel, {-500, 353}},
        {owner.honorsBarSprite, {390, 353}},
        {owner.honorsIconSprite, {270, 353}},
        {owner.honorsLabel, {290, 353}},
        {owner.topBarSprite, {0, 265}},
        {owner.titleLabel, {0, 330}},
    }};
    for (const Rest& rest : rests)
        rest.node->runAction(eng::spawn(eng::fadeIn(kSlide), moveToDesign(kSlide, rest.at)));
}

// How a screen's detail panel opens: the bar's open scale and its fight button's pulse.
struct DetailLook {
    eng::Vec2 barOpen;
    eng::Vec2 pulseFrom;
    eng::Vec2 pulseTo;
};

// The screen's buttons go off and the shade comes; the bar and the panel open, then the
// contents, the panel's close and fight buttons and the pulse show and the close button goes.
template <class Owner>
void openDetailPanel(Owner& owner, eng::Node* shade, std::vector<eng::Node*> contents,
                     const DetailLook& look) {
    owner.enableBt(false);
    shade->setVisible(true);
    owner.detailBarSprite->runAction(eng::spawn(
        scaleToDesign(kPanelOpens, {look.barOpen.x, look.barOpen.y}), eng::fadeIn(kPanelOpens)));
    owner.detailBarSprite->setVisible(true);
    owner.detailPanelSprite->setVisible(true);
    owner.detailPanelSprite->runAction(eng::sequence(
        eng::spawn(eng::fadeIn(kPanelOpens), scaleToDesign(kPanelOpens, {1, 1})),
        eng::call([&owner, contents = std::move(contents), look] {
            for (eng::Node* node : contents) node->setVisible(true);
            showAndEnable(owner.closeDetailButton, true);
            showAndEnable(owner.fightButton, true);
            owner.closeButton->setVisible(false);
            owner.fightPulseSprite->setVisible(true);
            owner.fightPulseSprite->runAction(pulseForever(look.pulseFrom, look.pulseTo));
        })));
}

// The reverse: at once the pulse and the contents go, the panel closes in 0.1 s, then the close
// button, the shade and the screen's buttons come back.
template <class Owner>
void closeDetailPanel(Owner& owner, eng::Node* shade, std::vector<eng::Node*> contents) {
    owner.fightPulseSprite->stopAllActions();
    owner.fightPulseSprite->setVisible(false);
    owner.detailBarSprite->runAction(
        eng::spawn(eng::fadeOut(kPanelCloses), scaleToDesign(kPanelCloses, {0, 1.3f})));
    owner.detailPanelSprite->runAction(eng::sequence(
        eng::call([&owner, contents = std::move(contents)] {
            for (eng::Node* node : contents) node->setVisible(false);
            showAndEnable(owner.closeDetailButton, false);
            showAndEnable(owner.fightButton, false);
        }),
        eng::spawn(eng::fadeOut(kPanelCloses), scaleToDesign(kPanelCloses, {0, 1})),
        eng::call([&owner, shade] {
            owner.closeButton->setVisible(true);
            for (eng::Sprite* panel : {owner.detailPanelSprite, owner.detailBarSprite}) {
                panel->setVisible(false);
                panel->setOpacity(0);
            }
            shade->setVisible(false);
            owner.enableBt(true);
        })));
}

// A notice: its shade, its panel, its two texts and its buttons.
struct Notice {
    eng::Node* shade;
    eng::Sprite* panel;
    eng::Label* title;
    eng::Label* text;
    std::vector<eng::MenuItemImage*> buttons;
};

constexpr double kNoticeOpens = 0.3;
constexpr double kNoticeCloses = 0.1;

// The shade and the panel show and the panel scales to `open` (design scale); then the texts
// and the buttons come. A notice still closing is taken over where it stands.
inline void openNotice(const Notice& notice, eng::Vec2 open) {
    notice.panel->stopAllActions();
    notice.shade->setVisible(true);
    notice.panel->setVisible(true);
    notice.panel->runAction(
        eng::sequence(scaleToDesign(kNoticeOpens, {open.x, open.y}), eng::call([notice] {
                          notice.title->setVisible(true);
                          notice.text->setVisible(true);
                          for (eng::MenuItemImage* button : notice.buttons)
                              showAndEnable(button, true);
                      })));
}

// At once the texts and the buttons go; the panel scales to `closed`, then it and the shade
// hide and `done` runs.
inline void closeNotice(const Notice& notice, eng::Vec2 closed, std::function<void()> done = {}) {
    notice.panel->stopAllActions();
    notice.title->setVisible(false);
    notice.text->setVisible(false);
    for (eng::MenuItemImage* button : notice.buttons) showAndEnable(button, false);
    notice.panel->runAction(
        eng::sequence(scaleToDesign(kNoticeCloses, {closed.x, closed.y}), eng::call([notice, done] {
                          notice.shade->setVisible(false);
                          notice.panel->setVisible(false);
                          if (done) done();
                      })));
}

}  // namespace selection

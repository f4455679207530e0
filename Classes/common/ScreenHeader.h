// The header of the selection screens: two title ornaments, the top bar with its glow and the
// title, and the gems and honors rows, built above the visible area and sliding down to rest.
// The boss and the arena selections name these members alike and add the groups in their own
// order and z-orders; every selection screen's glows and fight buttons pulse alike.
#pragma once

#include <array>
#include <vector>

#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"

namespace screen_header {

constexpr double kSlide = 0.3;

// Back at full strength in a blink at design scale `from`, then swelling to `to` out of sight
// over 1.2 s; for ever. The selection screens' glows and fight buttons pulse so.
inline eng::Action* pulseForever(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 start = eng::designScale(from.x, from.y);
    const eng::Vec2 end = eng::designScale(to.x, to.y);
    return eng::repeatForever(
        eng::sequence(eng::spawn(eng::scaleTo(0.001, start.x, start.y), eng::fadeIn(0.001)),
                      eng::spawn(eng::scaleTo(1.2, end.x, end.y), eng::fadeOut(1.2))));
}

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
        rest.node->runAction(eng::spawn(
            eng::fadeIn(kSlide), eng::moveTo(kSlide, eng::designPoint(rest.at.x, rest.at.y))));
}

}  // namespace screen_header

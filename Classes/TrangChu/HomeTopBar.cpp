/*
 * Builds the top strip of the home screen from a table of node rows and animates it through the
 * pointers which that build fills in. Pieces start transparent and above their resting places, and
 * comeIn brings them down together. The two counts have two ways to change: written at once, or
 * rewritten in the middle of a short pulse. Nothing here keeps a balance, so the caller passes the
 * value to show each time. createResources has to run before the other methods, since they use the
 * node pointers unchecked.
 */
#include "TrangChu/HomeTopBar.h"

#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {
constexpr double kComeInTime = 0.3;
// Shared by the label rows and by pulse, so that a count settles back to the size it was built
// with.
constexpr eng::Vec2 kCountScale{0.7f, 0.7f};
// The counts are anchored at their left edge, so a longer number grows to the right, away from its
// icon, instead of spreading over it.
constexpr eng::Vec2 kLeftMiddle{0, 0.5f};

using T = HomeTopBar;
// Everything but the background starts transparent, the top bar above the visible area.
const NodeRow<HomeTopBar> kRows[] = {
    {.slot = &T::homeBackground, .name = "homeBackground", .file = "bg_home.jpg", .at = {0, 0}},
    {.slot = &T::titleBarLeft,
     .name = "titleBarLeft",
     .file = "bg_titletop.png",
     .at = {-650, 635},
     .opacity = 0},
    {.slot = &T::titleBarRight,
     .name = "titleBarRight",
     .file = "bg_titletop.png",
     .at = {650, 635},
     .scale = {-1, 1},
     .opacity = 0},
    {.slot = &T::gemBar,
     .name = "gemBar",
     .file = "img_emptyBar.png",
     .at = {-400, 650},
     .scale = {1.22f, 0.85f},
     .opacity = 0},
    {.slot = &T::gemIcon,
     .name = "gemIcon",
     .file = "icon_gem.png",
     .at = {-515, 650},
     .scale = {0.8f, 0.8f},
     .opacity = 0},
    {.slot = &T::gemLabel,
     .name = "gemLabel",
     .file = "fonts/UGreenFont.fnt",
     .at = {-500, 650},
     .scale = kCountScale,
     .opacity = 0,
     .anchor = kLeftMiddle},
    {.slot = &T::honorBar,
     .name = "honorBar",
     .file = "img_emptyBar.png",
     .at = {390, 650},
     .scale = {1.22f, 0.85f},
     .opacity = 0},
    {.slot = &T::honorIcon,
     .name = "honorIcon",
     .file = "icon_honor.png",
     .at = {270, 650},
     .scale = {0.85f, 0.85f},
     .opacity = 0},
    {.slot = &T::honorLabel,
     .name = "honorLabel",
     .file = "fonts/UYellowFont.fnt",
     .at = {290, 650},
     .scale = kCountScale,
     .opacity = 0,
     .anchor = kLeftMiddle},
    {.slot = &T::topBand,
     .name = "topBand",
     .file = "bg_bartop.png",
     .at = {0, 565},
     .scale = {1, 1.05f},
     .z = 1000,
     .opacity = 0},
    {.slot = &T::bottomBand,
     .name = "bottomBand",
     .file = "bg_barbot.png",
     .at = {0, -290},
     .opacity = 0},
    {.slot = &T::titleLine1,
     .name = "titleLine1",
     .file = "fonts/UBlueFont.fnt",
     .text = "ZORVIK FIGHT",
     .at = {0, 641},
     .scale = {0.65f, 0.65f},
     .z = 1100,
     .opacity = 0},
    {.slot = &T::titleLine2,
     .name = "titleLine2",
     .file = "fonts/UBlueFont.fnt",
     .text = "BATTLE ZENKO",
     .at = {0, 615},
     .scale = {0.45f, 0.45f},
     .z = 1100,
     .opacity = 0},
};

}  // namespace

void HomeTopBar::createResources(eng::Node& screen, int gems, int honors) {
    // The rows come first because they fill gemLabel and honorLabel, which the two calls below
    // write through.
    buildNodeRows<HomeTopBar>(*this, kRows, screen);
    showGems(gems);
    showHonors(honors);
}

// Where each piece of the top bar comes to rest; the bottom band only fades in.
void HomeTopBar::comeIn() {
    // Each x repeats the one in kRows, so the pieces fall straight down: gemBar goes from y 650 to
    // 353. A piece moved sideways in the table must be moved here too.
    const std::pair<eng::Node*, eng::Vec2> landings[] = {
        {titleBarLeft, {-650, 345}}, {titleBarRight, {650, 345}}, {gemBar, {-400, 353}},
        {gemIcon, {-515, 353}},      {gemLabel, {-500, 353}},     {honorBar, {390, 353}},
        {honorIcon, {270, 353}},     {honorLabel, {290, 353}},    {topBand, {0, 265}},
        {titleLine1, {0, 342}},      {titleLine2, {0, 315}},
    };
    for (const auto& [piece, at] : landings)
        piece->runAction(eng::spawn(eng::fadeIn(kComeInTime),
                                    eng::moveTo(kComeInTime, eng::designPoint(at.x, at.y))));
    // This band is built at its resting place, so it has no landing above.
    bottomBand->runAction(eng::fadeIn(kComeInTime));
}

void HomeTopBar::showGems(int gems) {
    gemLabel->setString(eng::format("%d", gems));
}

void HomeTopBar::showHonors(int honors) {
    honorLabel->setString(eng::format("%d", honors));
}

namespace {
// The new number appears 0.1 s after the call, when the first swell ends, and the whole pulse
// lasts 0.25 s. The callback holds its own copy of the value, so a balance that changes meanwhile
// does not alter what this pulse writes.
void pulse(eng::Label* count, int value) {
    const eng::Vec2 swell = eng::designScale(0.8f, 0.75f);
    const eng::Vec2 peak = eng::designScale(0.9f, 0.9f);
    const eng::Vec2 rest = eng::designScale(kCountScale.x, kCountScale.y);
    count->runAction(
        eng::sequence(eng::scaleTo(0.1, swell.x, swell.y),
                      eng::call([count, value] { count->setString(eng::format("%d", value)); }),
                      eng::scaleTo(0.05, peak.x, peak.y), eng::scaleTo(0.1, rest.x, rest.y)));
}
}  // namespace

void HomeTopBar::pulseGems(int gems) {
    pulse(gemLabel, gems);
}

void HomeTopBar::pulseHonors(int honors) {
    pulse(honorLabel, honors);
}

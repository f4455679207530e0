/*
 * Builds and moves five sets of seven nodes, keeping apart two things that are easily confused: a
 * node's index in its list and the position where it stands. The two agree at rest. A move only
 * starts actions, so the lists keep their old order until settle turns them by one. The caller
 * therefore has to settle once after each move, when the 0.4 s actions are over, and start no
 * other move in between. Looks are applied by fill and showLock, which both work on list indexes.
 */
#include "ChonNhanVat/HeroCarousel.h"

#include <algorithm>
#include <optional>

#include "common/DesignActions.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {

constexpr int kLockedLightOpacity = 150;
constexpr int kShadowHeldOpacity = 200;
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kBlack{0, 0, 0};

constexpr float positionX(int position) {
    // Positions 0 to 4 stand at x -500, -250, 0, 250 and 500, so kCentre gives 0.
    return -500.0f + 250.0f * static_cast<float>(position);
}

// Holds no x, because x depends on the position alone and is the same for all seven kinds.
struct Place {
    float y;
    eng::Vec2 scale;
};
// Each kind of node at the centre and at the sides, in the order the nodes are added.
struct KindRow {
    const char* name;
    const char* file;
    const char* text;
    Place centre;
    Place side;
};
using H = HeroCarousel;
// The rows must keep the order of the Kind enum, of kKindSlots and of nodesAt, since one kind
// number indexes them all. The avatar and shadow rows carry equal places, so that the tinted copy
// stays aligned with the picture while both move.
constexpr KindRow kKindRows[] = {
    {"carouselLights", "bg_lightSelect.png", "", {150, {1.07f, 0.95f}}, {100, {0.6f, 0.6f}}},
    {"carouselGrounds", "bg_ground.png", "", {-75, {0.95f, 0.95f}}, {-50, {0.6f, 0.6f}}},
    {"carouselAvatars", "avtZivir.png", "", {110, {1.1f, 1.1f}}, {95, {0.9f, 0.9f}}},
    {"carouselShadows", "avtZivir.png", "", {110, {1.1f, 1.1f}}, {95, {0.9f, 0.9f}}},
    {"carouselLockIcons", "img_maplock.png", "", {100, {1.5f, 1.5f}}, {80, {1, 1}}},
    {"carouselLockedLabels",
     "fonts/UWhiteFont.fnt",
     "LOCKED",
     {130, {0.75f, 0.75f}},
     {105, {0.61f, 0.61f}}},
    {"carouselHintLabels",
     "fonts/UYellowFont.fnt",
     "Play more\n to Unlock",
     {-20, {0.65f, 0.65f}},
     {-5, {0.4f, 0.4f}}},
};
const NodeSlot<HeroCarousel> kKindSlots[] = {
    &H::carouselLights,    &H::carouselGrounds,      &H::carouselAvatars,    &H::carouselShadows,
    &H::carouselLockIcons, &H::carouselLockedLabels, &H::carouselHintLabels,
};

// The four outer positions share one place per kind; only the step into or out of the centre
// changes height and scale.
const Place& placeOf(const KindRow& row, int position) {
    return position == HeroCarousel::kCentre ? row.centre : row.side;
}

}  // namespace

bool HeroCarousel::init() {
    if (!Layer::init()) return false;
    setName("carousel");
    // One pass per position adds one node to each of the seven lists, which makes list index and
    // position equal from the start.
    for (int position = 0; position < kPositions; ++position) {
        std::vector<NodeRow<HeroCarousel>> rows;
        for (int kind = 0; kind < kKinds; ++kind) {
            const KindRow& k = kKindRows[kind];
            const Place& at = placeOf(k, position);
            rows.push_back({.slot = kKindSlots[kind],
                            .name = k.name,
                            .file = k.file,
                            .text = k.text,
                            .at = {positionX(position), at.y},
                            .scale = at.scale,
                            .z = kZ,
                            .visible = false,
                            .opacity = kind == Light ? kLockedLightOpacity : 255});
        }
        buildNodeRows<HeroCarousel>(*this, rows);
        // The shadow just built is the last in its list; this tint is set once, as later fills
        // change only its texture and opacity.
        carouselShadows.back()->setColor(kBlack);
    }
    return true;
}

// Takes a list index, not a position: between move and settle the node at index 2 is already on
// its way out of the centre.
std::array<eng::Node*, HeroCarousel::kKinds> HeroCarousel::nodesAt(int index) const {
    return {carouselLights[index],    carouselGrounds[index],   carouselAvatars[index],
            carouselShadows[index],   carouselLockIcons[index], carouselLockedLabels[index],
            carouselHintLabels[index]};
}

void HeroCarousel::fill(int index, const Look* look) {
    const std::array<eng::Node*, kKinds> nodes = nodesAt(index);
    if (!look) {
        for (eng::Node* node : nodes) node->setVisible(false);
        return;
    }
    // This also turns on the lock icon, label and hint, even for an open hero, so showLock has to
    // run afterwards to hide what does not apply.
    for (eng::Node* node : nodes) node->setVisible(node != nodes[Shadow]);
    carouselShadows[index]->setTexture(look->avatar);
    carouselAvatars[index]->setTexture(look->avatar);
    showLock(index, *look);
}

// The avatar itself is never tinted: a locked hero looks open but for its light and lock.
void HeroCarousel::showLock(int index, const Look& look) {
    eng::Sprite* light = carouselLights[index];
    eng::Sprite* shadow = carouselShadows[index];
    eng::Label* hint = carouselHintLabels[index];
    carouselLockIcons[index]->setVisible(look.locked);
    carouselLockedLabels[index]->setVisible(look.locked);
    light->setColor(look.locked ? kBlack : kWhite);
    light->setOpacity(look.locked ? kLockedLightOpacity : 255);
    // Both flags are needed: a locked hero that no map holds back gets the icon and "LOCKED" but
    // no hint, and an open hero gets none of the three.
    if (look.locked && look.heldByMap) {
        hint->setVisible(true);
        hint->setString(look.hint);
        shadow->setOpacity(kShadowHeldOpacity);
        return;
    }
    hint->setVisible(false);
    shadow->setOpacity(0);
    shadow->setVisible(false);
}

// The index picks the nodes and the position their target; during a move these differ by design.
void HeroCarousel::place(int index, int position, bool animated) {
    const std::array<eng::Node*, kKinds> nodes = nodesAt(index);
    for (int kind = 0; kind < kKinds; ++kind) {
        const Place& at = placeOf(kKindRows[kind], position);
        const eng::Vec2 point{positionX(position), at.y};
        // An avatar going from position 1 to 2 rises from y 95 to 110 while it grows from 0.9 to
        // 1.1. The direct branch passes no scale; its one use is the jump between positions 0 and
        // 4, which have the same side scale.
        if (animated)
            nodes[kind]->runAction(
                eng::spawn(moveToDesign(kMoveTime, point), scaleToDesign(kMoveTime, at.scale)));
        else
            placeAt(nodes[kind], point);
    }
}

// For the previous hero, indexes 0 to 3 slide to positions 1 to 4 and index 4 reappears at 0; for
// the next, indexes 1 to 4 slide to 0 to 3 and index 0 reappears at 4.
void HeroCarousel::move(bool previous, const Look* entering) {
    const int leaving = previous ? kPositions - 1 : 0;
    const int step = previous ? 1 : -1;
    // The leaving index is left out because its step would lead to position 5 or -1.
    for (int index = 0; index < kPositions; ++index)
        if (index != leaving) place(index, index + step, true);
    fadeLeaving(leaving, entering, previous ? 0 : kPositions - 1);
}

// The leaving position is refilled in the middle of its fade, from its avatar's sequence; its
// light ends at the entering hero's lock look.
void HeroCarousel::fadeLeaving(int index, const Look* entering, int arrivesAt) {
    const std::array<eng::Node*, kKinds> nodes = nodesAt(index);
    // A copy is needed: the callback runs 0.2 s later, when the caller's Look, a local variable in
    // changeHero, no longer exists.
    std::optional<Look> look;
    if (entering) look = *entering;
    const int lightOpacity = look && look->locked ? kLockedLightOpacity : 255;
    for (int kind = 0; kind < kKinds; ++kind) {
        eng::Node* node = nodes[kind];
        // A fade would overwrite the opacity that showLock gives the shadow; place and fill in the
        // avatar's callback still reach it.
        if (kind == Shadow) continue;
        if (kind == Avatar) {
            // The two fades of 0.2 s together last as long as the 0.4 s slide of the other
            // positions, so the whole move ends at once.
            node->runAction(eng::sequence(eng::fadeOut(kFadeTime),
                                          eng::call([this, index, look, arrivesAt] {
                                              // The jump across the screen and the change of hero
                                              // both happen here, while the avatar is fully faded
                                              // out.
                                              place(index, arrivesAt, false);
                                              fill(index, look ? &*look : nullptr);
                                          }),
                                          eng::fadeIn(kFadeTime)));
        } else {
            node->runAction(
                eng::sequence(eng::fadeOut(kFadeTime),
                              eng::fadeTo(kFadeTime, kind == Light ? lightOpacity : 255)));
        }
    }
}

void HeroCarousel::settle(bool previous) {
    // A generic lambda, because the lists hold two element types, sprites and labels. After a
    // previous move a, b, c, d, e becomes e, a, b, c, d: the nodes that jumped from the right end
    // to the left now come first.
    const auto turn = [previous](auto& list) {
        if (previous)
            std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
        else
            std::rotate(list.begin(), list.begin() + 1, list.end());
    };
    // All seven lists have to turn together, or nodesAt would mix the nodes of two heroes under
    // one index.
    turn(carouselAvatars);
    turn(carouselShadows);
    turn(carouselGrounds);
    turn(carouselLights);
    turn(carouselLockIcons);
    turn(carouselLockedLabels);
    turn(carouselHintLabels);
    rename();
}

// Node names follow the list index, so that "carouselAvatars[2]" is always the centre.
void HeroCarousel::rename() {
    // After a move to the next hero, the avatar that was at index 3 is at index 2 and takes the
    // name "carouselAvatars[2]".
    for (int index = 0; index < kPositions; ++index) {
        const std::array<eng::Node*, kKinds> nodes = nodesAt(index);
        for (int kind = 0; kind < kKinds; ++kind)
            nodes[kind]->setName(eng::format("%s[%d]", kKindRows[kind].name, index));
    }
}

// Moving through the heroes: the swipe and the arrows, the animated move by one hero, and
// filling the carousel's five positions with the heroes around the one on show.
#include <cmath>

#include "ChonNhanVat/ChonNhanVat.h"
#include "ChonNhanVat/HeroLocks.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {
// A swipe moves the carousel once it is longer than this many design units across the width.
constexpr float kSwipeLength = 120;
// From the start of a move to the new hero's details.
constexpr double kMoveSettles = 0.5;
}  // namespace

bool ChonNhanVat::onTouchBegan(const eng::Touch& touch) {
    touchStart = touch.location;
    return true;
}

// Only the straight-line length decides whether it is a swipe; only x decides which way.
void ChonNhanVat::onTouchEnded(const eng::Touch& touch) {
    touchEnd = touch.location;
    const float threshold = eng::Director::getInstance()->visibleSize().width * kSwipeLength / 1334;
    const float distance = std::hypot(touchEnd.x - touchStart.x, touchEnd.y - touchStart.y);
    if (distance <= threshold) return;
    if (notifyPanelSprite->isVisible() || !carouselReady) return;
    if (touchStart.x > touchEnd.x && roster.hasNext())
        startMove(false);
    else if (touchStart.x < touchEnd.x && roster.hasPrevious())
        startMove(true);
}

void ChonNhanVat::backClick() {
    if (!carouselReady || !roster.hasPrevious()) return;
    playButtonSound(soundOn, kSelectSound);
    startMove(true);
    QuangCao::TapTic();
}

void ChonNhanVat::nextClick() {
    if (!carouselReady || !roster.hasNext()) return;
    playButtonSound(soundOn, kClickSound);
    startMove(false);
    QuangCao::TapTic();
}

void ChonNhanVat::startMove(bool previous) {
    carouselReady = false;
    resetActionBt();
    showHeroStar(false);
    changeHero(previous);
}

// The hero on show changes at once; its details and the action buttons follow 0.5 s later.
void ChonNhanVat::changeHero(bool previous) {
    roster.heroIndex += previous ? -1 : 1;
    const int enteringAt = roster.heroIndex + (previous ? -2 : 2);
    const DataHero* entering = roster.shown(enteringAt);
    const HeroCarousel::Look look = entering ? lookOf(*entering) : HeroCarousel::Look{};
    carousel->move(previous, entering ? &look : nullptr);
    for (eng::MenuItemImage* arrow : {backButton, nextButton}) {
        arrow->setVisible(true);
        arrow->setEnabled(true);
    }
    eng::MenuItemImage* endArrow = previous ? backButton : nextButton;
    if (previous ? !roster.hasPrevious() : !roster.hasNext()) {
        endArrow->setVisible(false);
        endArrow->setEnabled(false);
    }
    runAction(eng::sequence(eng::delay(kMoveSettles), eng::call([this, previous] {
                                carouselReady = true;
                                carousel->settle(previous);
                                roster.copyOnShow();
                                changeDetailHero();
                                showHeroStar(true);
                            })));
}

void ChonNhanVat::changeListHero() {
    for (int k = 0; k < HeroCarousel::kPositions; ++k) {
        const DataHero* hero = roster.shown(roster.heroIndex + k - HeroCarousel::kCentre);
        if (!hero) {
            carousel->fill(k, nullptr);
            continue;
        }
        const HeroCarousel::Look look = lookOf(*hero);
        carousel->fill(k, &look);
    }
}

void ChonNhanVat::changeLockHero(int heroPos, int position) {
    const DataHero* hero = roster.shown(heroPos);
    if (!hero || position < 0 || position >= HeroCarousel::kPositions) return;
    carousel->showLock(position, lookOf(*hero));
}

std::string ChonNhanVat::getImageHero(const std::string& name) {
    return eng::format("avt%s.png", name.c_str());
}

HeroCarousel::Look ChonNhanVat::lookOf(const DataHero& hero) const {
    return {.avatar = getImageHero(hero.HeroName),
            .locked = hero.Unlock == hero_locks::kLocked,
            .heldByMap = checkLockHeroByMap(hero.HeroName),
            .hint = hero_locks::lockHint(hero.HeroName)};
}

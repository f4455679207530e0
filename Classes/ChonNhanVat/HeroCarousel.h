// The hero carousel of the hero-selection screen: five positions from left to right, each of
// seven nodes (light, ground, avatar, its black-tinted copy, lock icon, "LOCKED" label, hint),
// position 2 the hero on show. It fills a position with a hero's look and moves by one hero;
// ChonNhanVat decides which hero stands where and when a move may start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class HeroCarousel : public eng::Layer {
  public:
    static constexpr int kPositions = 5;
    static constexpr int kCentre = 2;
    // The z of the carousel and of each of its nodes.
    static constexpr int kZ = 10;
    static constexpr double kMoveTime = 0.4;
    static constexpr double kFadeTime = 0.2;

    // What a position shows of a hero.
    struct Look {
        std::string avatar;
        bool locked = false;
        // A locked hero that a story map still holds back shows the chapter to clear.
        bool heldByMap = false;
        std::string hint;
    };

    static HeroCarousel* create() { return eng::create<HeroCarousel>(); }
    // Builds the five positions at their places, every node hidden.
    bool init() override;
    const char* typeName() const override { return "HeroCarousel"; }

    // Shows the position with the hero's avatar and lock look, or, for no hero, hides it whole.
    void fill(int index, const Look* look);
    // The open or locked look of the nodes at list index `index`.
    void showLock(int index, const Look& look);
    // Moves every position by one hero toward the previous (right) or the next (left) one. The
    // position that leaves fades out, comes back on the other side at 0.2 s with the hero that
    // enters there (none: it stays hidden) and fades in again.
    void move(bool previous, const Look* entering);
    // Once a move is over: the lists follow the positions again, index k standing at position k.
    void settle(bool previous);

    std::vector<eng::Sprite*> carouselAvatars;
    std::vector<eng::Sprite*> carouselShadows;
    std::vector<eng::Sprite*> carouselGrounds;
    std::vector<eng::Sprite*> carouselLights;
    std::vector<eng::Sprite*> carouselLockIcons;
    std::vector<eng::Label*> carouselLockedLabels;
    std::vector<eng::Label*> carouselHintLabels;

  private:
    enum Kind { Light, Ground, Avatar, Shadow, LockIcon, LockedLabel, HintLabel, kKinds };
    std::array<eng::Node*, kKinds> nodesAt(int index) const;
    // Sets, or moves to over 0.4 s, the place and scale of position `position`.
    void place(int index, int position, bool animated);
    void fadeLeaving(int index, const Look* entering, int arrivesAt);
    void rename();
};

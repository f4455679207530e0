// The fighter's effect nodes and their frame animations: shadow, aura, glow, sparks, dust, the
// wave bodies and balls, the impact and shield effects, the damage number and the skill title.
// The fighter creates them detached; the battles add them to their own layers and place them.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Object.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class FighterEffects {
  public:
    // Creates every effect node but the mini ball (its picture comes with the charge ball's
    // variant) and builds the fixed frame animations; dust faces the given facing.
    void build(int facing);
    // Every effect node that has been built, in member order.
    std::vector<eng::Node*> nodes() const;

    // Nodes, each named after its member.
    eng::Ref<eng::Sprite> chargeBallSprite;
    eng::Ref<eng::Sprite> waveSprite;
    eng::Ref<eng::Sprite> energyBallSprite;
    eng::Ref<eng::Sprite> shadowSprite;
    eng::Ref<eng::Sprite> auraSprite;
    eng::Ref<eng::Sprite> kiGlowSprite;
    eng::Ref<eng::Sprite> powerSparkSprite;
    eng::Ref<eng::Sprite> defEffectSprite;
    eng::Ref<eng::Sprite> waveHitSprite;
    eng::Ref<eng::Sprite> fightEffectSprite;
    eng::Ref<eng::Label> hitLabel;
    eng::Ref<eng::Sprite> walkDustSprite;
    eng::Ref<eng::Sprite> runDustSprite;
    eng::Ref<eng::Sprite> skillTitleSprite;
    eng::Ref<eng::Label> skillTitleLabel;
    eng::Ref<eng::Sprite> flashSprite;

    // Frame animations, each holding a counted reference.
    eng::Ref<eng::Animation> defEffectAnimate;
    eng::Ref<eng::Animation> fightEffectAnimate;
    eng::Ref<eng::Animation> vonglucAnimate;
    eng::Ref<eng::Animation> kilucAnimate;
    eng::Ref<eng::Animation> tulucAnimate;
    eng::Ref<eng::Animation> BuiWalkAnimate;
    eng::Ref<eng::Animation> BuiRunAnimate;
    eng::Ref<eng::Animation> cauKiho1Animate;
    eng::Ref<eng::Animation> skillKiho1Animate;
    eng::Ref<eng::Animation> skillKiho2Animate;
    eng::Ref<eng::Animation> skillKiho3Animate;
    eng::Ref<eng::Animation> Hiteffect1;
    eng::Ref<eng::Animation> Hiteffect2;
    eng::Ref<eng::Animation> Hiteffect3;
    eng::Ref<eng::Animation> kiho1Animate;
    eng::Ref<eng::Animation> kiho2Animate;
    eng::Ref<eng::Animation> kihoNho;
    eng::Ref<eng::Animation> shadowAnimate;
    // Held for the battles; nothing of the fighter assigns them.
    eng::Ref<eng::Action> heroKiho1Action;
    eng::Ref<eng::Action> heroKiho2Action;
    eng::Ref<eng::Action> heroKiho3Action;
    eng::Ref<eng::Action> heroLuyenKiho1Action;
    eng::Ref<eng::Action> heroLuyenKiho2Action;
    eng::Ref<eng::Action> heroLuyenKiho3Action;
};

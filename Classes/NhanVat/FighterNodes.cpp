// The fighter's effect nodes and HUD pieces as they are created, detached and unplaced: their
// pictures, names and start states, and the fixed frame animations of the effects.
#include <string>
#include <vector>

#include "NhanVat/FighterEffects.h"
#include "NhanVat/FighterHud.h"
#include "NhanVat/FrameAnimations.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Fixed frame animations of the effects.
struct AnimationSpec {
    // A pointer to member lets one loop in build fill a different field from each row.
    eng::Ref<eng::Animation> FighterEffects::*member;
    // Takes exactly one integer. Padding is up to the row: "Def%02d.png" with 1 gives "Def01.png",
    // while "kihoNo%d.png" gives "kihoNo1.png".
    const char* pattern;
    // Listed one by one because a sequence may skip numbers, as the walking dust does with 2, 4,
    // 5.
    std::vector<int> numbers;
    // True when the frames come from a sprite sheet, false when each is a picture file. No sheet
    // is loaded here, so those needed must be in the frame cache before build runs.
    bool sheetFrames;
    float delay;
};
// Only animations that do not depend on a variant belong here; the ki glow, the wave bodies and
// the balls are built by the Init methods of NhanVat.
const AnimationSpec kAnimations[] = {
    {&FighterEffects::vonglucAnimate, "KhiLuyen_%02d.png", {0, 1, 2, 3, 4, 5, 6, 7}, true, 0.08f},
    {&FighterEffects::tulucAnimate, "tulucY_%02d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, 0.08f},
    {&FighterEffects::Hiteffect1, "trungdonN1_%02d.png", {0, 1, 2, 3, 4, 5, 6, 7}, true, 0.12f},
    {&FighterEffects::Hiteffect2, "trungdonN2_%02d.png", {0, 1, 2, 3, 4, 5}, true, 0.12f},
    {&FighterEffects::Hiteffect3, "kihoNo%d.png", {1, 2, 3, 4, 5, 6}, true, 0.1f},
    {&FighterEffects::fightEffectAnimate, "hiteffects%02d.png", {0, 1, 2, 3}, false, 0.08f},
    {&FighterEffects::defEffectAnimate, "Def%02d.png", {0, 1, 2}, false, 0.1f},
    {&FighterEffects::BuiWalkAnimate, "Bui_%02d.png", {2, 4, 5}, false, 0.1f},
    {&FighterEffects::BuiRunAnimate, "Bui_%02d.png", {0, 1, 2, 3, 4, 5}, false, 0.09f},
};

// Keeps the order of the numbers, which is the order of play: {2, 4, 5} gives Bui_02.png,
// Bui_04.png, Bui_05.png.
std::vector<std::string> framesOf(const AnimationSpec& spec) {
    std::vector<std::string> frames;
    for (int n : spec.numbers) frames.push_back(eng::format(spec.pattern, n));
    return frames;
}

// Expands to two initialisers, the member pointer and its name as text, so a node's name cannot
// drift from its field. A struct filled this way must therefore begin with the member and then the
// name.
#define FIGHTER_NODE(part, member) &part::member, #member

// Plain sprites and their starting state.
template <class Part>
struct SpriteSpec {
    // Part is the class that owns the field, so the same row type and makeSprite serve both the
    // effects and the HUD.
    eng::Ref<eng::Sprite> Part::*member;
    const char* name;
    const char* picture;  // empty: an empty sprite
    // Has no effect when picture is empty.
    bool sheetFrame;
    int opacity;
    bool visible;
};
const SpriteSpec<FighterEffects> kBodySprites[] = {
    {FIGHTER_NODE(FighterEffects, shadowSprite), "bong11.png", true, 100, true},
    {FIGHTER_NODE(FighterEffects, auraSprite), "KhiLuyen_00.png", true, 255, false},
    {FIGHTER_NODE(FighterEffects, kiGlowSprite), "kibasic_00.png", false, 255, true},
    {FIGHTER_NODE(FighterEffects, powerSparkSprite), "tulucY_00.png", false, 255, true},
    {FIGHTER_NODE(FighterEffects, walkDustSprite), "Bui_02.png", false, 255, false},
    {FIGHTER_NODE(FighterEffects, runDustSprite), "Bui_00.png", false, 255, false},
};
// The flash and defence sprites start both hidden and at opacity 0, so showing them takes both a
// visibility and an opacity change. The wave and charge ball start without a picture because
// theirs depends on the variant. The mini ball has no row, as InitCauKiho creates it.
const SpriteSpec<FighterEffects> kEffectSprites[] = {
    {FIGHTER_NODE(FighterEffects, waveHitSprite), "trungdonN2_05.png", true, 255, false},
    {FIGHTER_NODE(FighterEffects, skillTitleSprite), "TitleKiho.png", false, 255, true},
    {FIGHTER_NODE(FighterEffects, fightEffectSprite), "hiteffects00.png", false, 255, false},
    {FIGHTER_NODE(FighterEffects, flashSprite), "FlashEff.png", false, 0, false},
    {FIGHTER_NODE(FighterEffects, defEffectSprite), "Def00.png", false, 0, false},
    {FIGHTER_NODE(FighterEffects, waveSprite), "", false, 255, true},
    {FIGHTER_NODE(FighterEffects, chargeBallSprite), "", false, 255, true},
};

const SpriteSpec<FighterHud> kHudSprites[] = {
    {FIGHTER_NODE(FighterHud, barPanelSprite), "img_bgBar.png", false, 255, true},
    {FIGHTER_NODE(FighterHud, iconFrameSprite), "img_icon.png", false, 255, true},
    {FIGHTER_NODE(FighterHud, hpTrackSprite), "img_barEmpty.png", false, 255, true},
    {FIGHTER_NODE(FighterHud, kiTrackSprite), "img_barSmall.png", false, 255, true},
    {FIGHTER_NODE(FighterHud, kiWarnSprite), "img_emptyRed.png", false, 255, true},
    {FIGHTER_NODE(FighterHud, comboTrackSprite), "img_Cempty.png", false, 255, true},
};

// Bar-type progress bars; the HP and Ki midpoints follow the side of the HUD.
struct BarSpec {
    eng::Ref<eng::ProgressBar> FighterHud::*member;
    const char* name;
    const char* picture;
    // Compared with the HUD side in build to choose the end of the bar that stays fixed.
    bool hp;
    float percentage;
};
// HP bars start full and Ki bars empty. The combo bar is built separately because it changes along
// the other axis.
const BarSpec kBars[] = {
    {FIGHTER_NODE(FighterHud, hpTrailBar), "img_barRed.png", true, 100},
    {FIGHTER_NODE(FighterHud, hpBar), "img_barHp.png", true, 100},
    {FIGHTER_NODE(FighterHud, kiTrailBar), "img_barExp.png", false, 0},
    {FIGHTER_NODE(FighterHud, kiBar), "img_barPower.png", false, 0},
};

#undef FIGHTER_NODE

// Text of the skill title until a skill names it.
constexpr const char* kDefaultSkillTitle = "Ki Blast";
constexpr const char* kRedFont = "fonts/URedFont.fnt";

// Makes one sprite in one of three ways: no picture for an empty string, a cached frame such as
// "bong11.png", or a file such as "Bui_02.png". The caller stores the result in a counted
// reference.
template <class Part>
eng::Sprite* makeSprite(const SpriteSpec<Part>& spec) {
    // The empty string is tested first, so it never reaches a lookup by frame or file name.
    eng::Sprite* sprite = spec.picture[0] == '\0' ? eng::Sprite::create()
                          : spec.sheetFrame ? eng::Sprite::createWithSpriteFrameName(spec.picture)
                                            : eng::Sprite::create(spec.picture);
    sprite->setName(spec.name);
    sprite->setOpacity(spec.opacity);
    sprite->setVisible(spec.visible);
    return sprite;
}

eng::Label* makeLabel(const char* name, const char* font, const std::string& text) {
    eng::Label* label = eng::Label::createWithBMFont(font, text);
    label->setName(name);
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

}  // namespace

// Creates new nodes and animations on every call, replacing those held before. The facing
// multiplies the horizontal scale of the dust, so it should be 1 or -1: -1 mirrors the puffs, and
// 0 would flatten them to no width.
void FighterEffects::build(int facing) {
    for (const AnimationSpec& spec : kAnimations)
        this->*spec.member = buildAnimation(framesOf(spec), spec.delay, spec.sheetFrames);
    for (const SpriteSpec<FighterEffects>& spec : kBodySprites)
        this->*spec.member = makeSprite(spec);
    const eng::Vec2 dust = eng::designScale(0.7f, 0.7f);
    // Has to follow the loop over kBodySprites, which creates both dust sprites.
    walkDustSprite->setScale(dust.x * facing, dust.y);
    runDustSprite->setScale(dust.x * facing, dust.y);
    hitLabel = makeLabel("hitLabel", kRedFont, "-1");
    for (const SpriteSpec<FighterEffects>& spec : kEffectSprites)
        this->*spec.member = makeSprite(spec);
    skillTitleSprite->setPosition(eng::designPoint(0, 0));
    skillTitleLabel = makeLabel("skillTitleLabel", kRedFont, kDefaultSkillTitle);
    skillTitleLabel->setPosition(eng::designPoint(0, 0));
    // Stays hidden until a title opens; UpFormHero shows it once the title sprite has finished
    // scaling up.
    skillTitleLabel->setVisible(false);
}

void FighterHud::build(const std::string& iconKey, bool heroSide, float maxHp) {
    // The key "Pizea_H_S1" gives "iconPizea_H_S1.png", the same naming formIcon uses when
    // UpFormHero later changes the portrait.
    iconSprite = eng::Sprite::create(eng::format("icon%s.png", iconKey.c_str()));
    iconSprite->setName("iconSprite");
    for (const SpriteSpec<FighterHud>& spec : kHudSprites) this->*spec.member = makeSprite(spec);
    for (const BarSpec& spec : kBars) {
        eng::ProgressBar* bar = eng::ProgressBar::create(eng::Sprite::create(spec.picture));
        bar->setName(spec.name);
        bar->setType(eng::ProgressBar::Type::Bar);
        // Only the width follows the percentage; the height stays whole.
        bar->setBarChangeRate({1, 0});
        // The comparison mirrors the two kinds of bar. On the hero's side HP gets midpoint x = 1,
        // the right end, and Ki gets x = 0, the left end; on the enemy's side the two swap.
        bar->setMidpoint(spec.hp == heroSide ? eng::Vec2(1, 0) : eng::Vec2(0, 0));
        bar->setPercentage(spec.percentage);
        this->*spec.member = bar;
    }
    // The fraction is dropped, not rounded: a maxHp of 1250.9 shows as 1250.
    hpLabel =
        makeLabel("hpLabel", "fonts/UGreenFont.fnt", eng::format("%d", eng::truncToInt(maxHp)));
    comboBar = eng::ProgressBar::create(eng::Sprite::create("img_comboFull.png"));
    comboBar->setName("comboBar");
    comboBar->setType(eng::ProgressBar::Type::Bar);
    // The combo gauge changes in height only, and the midpoint's y of 0 makes it grow from the
    // bottom.
    comboBar->setBarChangeRate({0, 1});
    comboBar->setMidpoint({1, 0});
    comboBar->setPercentage(0);
}

// The pointers are borrowed: the counted references in the members keep the nodes alive. Before
// build the list is empty, and after it the mini ball is left out until InitCauKiho has run.
std::vector<eng::Node*> FighterEffects::nodes() const {
    std::vector<eng::Node*> out;
    // The casts give sprites and labels one common type, which the braced list needs. A node added
    // to the class must be added here too, or callers of nodes() will miss it.
    for (eng::Node* node :
         {static_cast<eng::Node*>(chargeBallSprite), static_cast<eng::Node*>(waveSprite),
          static_cast<eng::Node*>(energyBallSprite), static_cast<eng::Node*>(shadowSprite),
          static_cast<eng::Node*>(auraSprite), static_cast<eng::Node*>(kiGlowSprite),
          static_cast<eng::Node*>(powerSparkSprite), static_cast<eng::Node*>(defEffectSprite),
          static_cast<eng::Node*>(waveHitSprite), static_cast<eng::Node*>(fightEffectSprite),
          static_cast<eng::Node*>(hitLabel), static_cast<eng::Node*>(walkDustSprite),
          static_cast<eng::Node*>(runDustSprite), static_cast<eng::Node*>(skillTitleSprite),
          static_cast<eng::Node*>(skillTitleLabel), static_cast<eng::Node*>(flashSprite)})
        if (node) out.push_back(node);
    return out;
}

// Works as FighterEffects::nodes does. After build every field is set, so all the pieces are
// returned, in the order the class declares them and not the order build creates them.
std::vector<eng::Node*> FighterHud::nodes() const {
    std::vector<eng::Node*> out;
    for (eng::Node* node :
         {static_cast<eng::Node*>(barPanelSprite), static_cast<eng::Node*>(iconFrameSprite),
          static_cast<eng::Node*>(iconSprite), static_cast<eng::Node*>(hpTrackSprite),
          static_cast<eng::Node*>(kiTrackSprite), static_cast<eng::Node*>(kiWarnSprite),
          static_cast<eng::Node*>(hpBar), static_cast<eng::Node*>(hpTrailBar),
          static_cast<eng::Node*>(kiBar), static_cast<eng::Node*>(kiTrailBar),
          static_cast<eng::Node*>(comboBar), static_cast<eng::Node*>(hpLabel),
          static_cast<eng::Node*>(comboTrackSprite)})
        if (node) out.push_back(node);
    return out;
}

// The fighter's skeletal model, its HUD and effect nodes and their fixed frame animations.
#include <array>

#include "NhanVat/NhanVat.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Enemy creation names that carry a starting form: "<base>_H_S<k>" for the forms listed.
struct FormNames {
    const char* base;
    std::array<bool, 4> forms;  // indexed by form; [0] unused
};
constexpr FormNames kFormNames[] = {
    {"Ane21", {false, false, false, true}},    {"Cowa", {false, false, false, true}},
    {"Mekibura", {false, false, false, true}}, {"Kunper", {false, false, false, true}},
    {"Shen", {false, false, false, true}},     {"Pizea", {false, true, true, false}},
    {"Vedes", {false, true, true, false}},     {"Vegis", {false, true, true, true}},
    {"Moros", {false, true, true, true}},      {"Gois", {false, true, true, true}},
    {"Done", {false, true, true, true}},       {"Gozone", {false, true, true, true}},
    {"Vezeno", {false, true, true, true}},     {"Brunks", {false, true, true, true}},
    {"Vekuns", {false, true, true, true}},     {"Vezikan", {false, true, true, true}},
    {"Zivir", {false, true, true, true}},      {"Kunks", {false, true, true, true}},
    {"Kardoc", {false, true, true, true}},     {"Zeveta", {false, true, true, true}},
    {"Doku", {false, true, true, true}},       {"Cepla", {false, true, true, true}},
    {"Brulo", {false, true, true, true}},      {"Boku", {false, true, true, true}},
    {"ZamiFu", {false, true, true, true}},     {"Vegevil", {false, true, true, true}},
    {"Goevil", {false, true, true, true}},     {"Vizeto", {false, true, true, true}},
    {"Zojeta", {false, true, true, true}},     {"Verus", {false, true, true, true}},
    {"Vewis", {false, true, true, true}},      {"Daiziku", {false, true, true, true}},
    {"Gozeto", {false, true, true, true}},
};

// The form a recognised creation name starts in, with its base name; form 0 otherwise.
struct StartingForm {
    int form = 0;
    std::string base;
};
StartingForm startingForm(const std::string& name) {
    for (const FormNames& entry : kFormNames)
        for (int k = 1; k <= 3; ++k)
            if (entry.forms[static_cast<size_t>(k)] &&
                name == eng::format("%s_H_S%d", entry.base, k))
                return {k, entry.base};
    return {};
}

// Frame animations built with the model, stored through their setters.
struct AnimationSpec {
    void (NhanVat::*store)(eng::Animation*);
    const char* pattern;
    std::vector<int> numbers;
    bool sheetFrames;
    float delay;
};
const AnimationSpec kModelAnimations[] = {
    {&NhanVat::setvonglucAnimate, "KhiLuyen_%02d.png", {0, 1, 2, 3, 4, 5, 6, 7}, true, 0.08f},
    {&NhanVat::settulucAnimate, "tulucY_%02d.png", {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, 0.08f},
    {&NhanVat::setHiteffect1, "trungdonN1_%02d.png", {0, 1, 2, 3, 4, 5, 6, 7}, true, 0.12f},
    {&NhanVat::setHiteffect2, "trungdonN2_%02d.png", {0, 1, 2, 3, 4, 5}, true, 0.12f},
    {&NhanVat::setHiteffect3, "kihoNo%d.png", {1, 2, 3, 4, 5, 6}, true, 0.1f},
};
const AnimationSpec kHudAnimations[] = {
    {&NhanVat::setfightEffectAnimate, "hiteffects%02d.png", {0, 1, 2, 3}, false, 0.08f},
    {&NhanVat::setdefEffectAnimate, "Def%02d.png", {0, 1, 2}, false, 0.1f},
    {&NhanVat::setBuiWalkAnimate, "Bui_%02d.png", {2, 4, 5}, false, 0.1f},
    {&NhanVat::setBuiRunAnimate, "Bui_%02d.png", {0, 1, 2, 3, 4, 5}, false, 0.09f},
};

std::vector<std::string> framesOf(const AnimationSpec& spec) {
    std::vector<std::string> frames;
    for (int n : spec.numbers) frames.push_back(eng::format(spec.pattern, n));
    return frames;
}

#define FIGHTER_NODE(member) &NhanVat::member, #member

// Plain sprites and their starting state.
struct SpriteSpec {
    eng::Ref<eng::Sprite> NhanVat::*member;
    const char* name;
    const char* picture;  // empty: an empty sprite
    bool sheetFrame;
    int opacity;
    bool visible;
};
const SpriteSpec kBodySprites[] = {
    {FIGHTER_NODE(shadowSprite), "bong11.png", true, 100, true},
    {FIGHTER_NODE(auraSprite), "KhiLuyen_00.png", true, 255, false},
    {FIGHTER_NODE(kiGlowSprite), "kibasic_00.png", false, 255, true},
    {FIGHTER_NODE(powerSparkSprite), "tulucY_00.png", false, 255, true},
    {FIGHTER_NODE(walkDustSprite), "Bui_02.png", false, 255, false},
    {FIGHTER_NODE(runDustSprite), "Bui_00.png", false, 255, false},
};
const SpriteSpec kHudSprites[] = {
    {FIGHTER_NODE(barPanelSprite), "img_bgBar.png", false, 255, true},
    {FIGHTER_NODE(iconFrameSprite), "img_icon.png", false, 255, true},
    {FIGHTER_NODE(hpTrackSprite), "img_barEmpty.png", false, 255, true},
    {FIGHTER_NODE(kiTrackSprite), "img_barSmall.png", false, 255, true},
    {FIGHTER_NODE(kiWarnSprite), "img_emptyRed.png", false, 255, true},
};
const SpriteSpec kEffectSprites[] = {
    {FIGHTER_NODE(comboTrackSprite), "img_Cempty.png", false, 255, true},
    {FIGHTER_NODE(waveHitSprite), "trungdonN2_05.png", true, 255, false},
    {FIGHTER_NODE(skillTitleSprite), "TitleKiho.png", false, 255, true},
    {FIGHTER_NODE(fightEffectSprite), "hiteffects00.png", false, 255, false},
    {FIGHTER_NODE(flashSprite), "FlashEff.png", false, 0, false},
    {FIGHTER_NODE(defEffectSprite), "Def00.png", false, 0, false},
    {FIGHTER_NODE(waveSprite), "", false, 255, true},
    {FIGHTER_NODE(chargeBallSprite), "", false, 255, true},
};

// Bar-type progress bars; the HP and Ki midpoints follow the side of the HUD.
struct BarSpec {
    eng::Ref<eng::ProgressBar> NhanVat::*member;
    const char* name;
    const char* picture;
    bool hp;
    float percentage;
};
const BarSpec kBars[] = {
    {FIGHTER_NODE(hpTrailBar), "img_barRed.png", true, 100},
    {FIGHTER_NODE(hpBar), "img_barHp.png", true, 100},
    {FIGHTER_NODE(kiTrailBar), "img_barExp.png", false, 0},
    {FIGHTER_NODE(kiBar), "img_barPower.png", false, 0},
};

#undef FIGHTER_NODE

// Text of the skill title until a skill names it.
constexpr const char* kDefaultSkillTitle = "Ki Blast";
constexpr const char* kRedFont = "fonts/URedFont.fnt";

eng::Sprite* makeSprite(const SpriteSpec& spec) {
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

void NhanVat::InitHero() {
    skinName = Hero.HeroName;
    setheroForm(FormBase);
    if (!IsEnemy) {
        skinName = Hero.HeroName + "_H_S1";
    } else if (StartingForm start = startingForm(Hero.HeroName); start.form != 0) {
        heroForm = start.form;
        Hero.HeroName = start.base;
    }

    loadModel(Hero.HeroName);
    heroSkeleton = newSkeleton(heroForm != FormBase ? eng::format("H_S%d", heroForm) : "H_S1");
    addChild(heroSkeleton);

    for (const AnimationSpec& spec : kModelAnimations)
        (this->*spec.store)(buildAnimation(framesOf(spec), spec.delay, spec.sheetFrames));

    for (const SpriteSpec& spec : kBodySprites) (this->*spec.member) = makeSprite(spec);
    const eng::Vec2 dust = eng::designScale(0.7f, 0.7f);
    walkDustSprite->setScale(dust.x * HuongHero, dust.y);
    runDustSprite->setScale(dust.x * HuongHero, dust.y);
    iconSprite = eng::Sprite::create(eng::format("icon%s.png", skinName.c_str()));
    iconSprite->setName("iconSprite");
    for (const SpriteSpec& spec : kHudSprites) (this->*spec.member) = makeSprite(spec);

    // Heroes and every fighter of the wide arena drain their HP bars toward the right edge;
    // an enemy of the narrow arena mirrors its HUD on its side of the screen.
    const bool heroSide = !IsEnemy || wideMode;
    for (const BarSpec& spec : kBars) {
        eng::ProgressBar* bar = eng::ProgressBar::create(eng::Sprite::create(spec.picture));
        bar->setName(spec.name);
        bar->setType(eng::ProgressBar::Type::Bar);
        bar->setBarChangeRate({1, 0});
        bar->setMidpoint(spec.hp == heroSide ? eng::Vec2(1, 0) : eng::Vec2(0, 0));
        bar->setPercentage(spec.percentage);
        (this->*spec.member) = bar;
    }

    hpLabel = makeLabel("hpLabel", "fonts/UGreenFont.fnt",
                        eng::format("%d", eng::truncToInt(GetTotalHeroHp())));
    comboBar = eng::ProgressBar::create(eng::Sprite::create("img_comboFull.png"));
    comboBar->setName("comboBar");
    comboBar->setType(eng::ProgressBar::Type::Bar);
    comboBar->setBarChangeRate({0, 1});
    comboBar->setMidpoint({1, 0});
    comboBar->setPercentage(0);
    hitLabel = makeLabel("hitLabel", kRedFont, "-1");
    for (const SpriteSpec& spec : kEffectSprites) (this->*spec.member) = makeSprite(spec);
    skillTitleSprite->setPosition(eng::designPoint(0, 0));
    skillTitleLabel = makeLabel("skillTitleLabel", kRedFont, kDefaultSkillTitle);
    skillTitleLabel->setPosition(eng::designPoint(0, 0));
    skillTitleLabel->setVisible(false);

    for (const AnimationSpec& spec : kHudAnimations)
        (this->*spec.store)(buildAnimation(framesOf(spec), spec.delay, spec.sheetFrames));
}

void NhanVat::loadModel(const std::string& name) {
    modelSkeletonData = eng::SkeletonData::load(name);
    modelAtlas = modelSkeletonData->atlas();
}

eng::SkeletonNode* NhanVat::newSkeleton(const std::string& skin) {
    eng::SkeletonNode* model = eng::SkeletonNode::createWithData(modelSkeletonData);
    model->setName("heroSkeleton");
    model->setAnchorPoint({0.5f, 0.5f});
    model->setSkin(skin);
    return model;
}

eng::Animation* NhanVat::buildAnimation(const std::vector<std::string>& frames, float delay,
                                        bool sheetFrames) {
    eng::Animation* animation = eng::Animation::create();
    for (const std::string& frame : frames) {
        if (sheetFrames)
            animation->addSpriteFrameWithName(frame);
        else
            animation->addSpriteFrameWithFile(frame);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

std::vector<std::string> NhanVat::numberedFrames(const char* pattern, int first, int last) {
    std::vector<std::string> frames;
    for (int n = first; n <= last; ++n) frames.push_back(eng::format(pattern, n));
    return frames;
}

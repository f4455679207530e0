// The fighter's look at set-up: the model name and starting form from the creation name, the
// skeletal model, and the effect nodes and HUD pieces its parts build; the model part's loading
// and the frame-animation helpers.
#include <array>
#include <string_view>

#include "NhanVat/FrameAnimations.h"
#include "NhanVat/NhanVat.h"
#include "engine/core/Format.h"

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

// The form a recognised creation name starts in, with its base name; form 0 otherwise. The
// name is split once rather than matched against every "<base>_H_S<k>" of the table, as a wave
// of enemies made mid-fight asks it for each of them.
struct StartingForm {
    int form = 0;
    std::string base;
};
StartingForm startingForm(const std::string& name) {
    constexpr std::string_view kMark = "_H_S";
    const size_t suffix = kMark.size() + 1;
    if (name.size() <= suffix || name.compare(name.size() - suffix, kMark.size(), kMark) != 0)
        return {};
    const int k = name.back() - '0';
    if (k < 1 || k > 3) return {};
    const std::string_view base(name.data(), name.size() - suffix);
    for (const FormNames& entry : kFormNames)
        if (base == entry.base && entry.forms[static_cast<size_t>(k)]) return {k, entry.base};
    return {};
}

}  // namespace

void NhanVat::InitHero() {
    state_.skinName = state_.Hero.HeroName;
    setheroForm(FormBase);
    if (!state_.IsEnemy) {
        state_.skinName = state_.Hero.HeroName + "_H_S1";
    } else if (StartingForm start = startingForm(state_.Hero.HeroName); start.form != 0) {
        state_.heroForm = start.form;
        state_.Hero.HeroName = start.base;
    }

    model.load(state_.Hero.HeroName);
    model.role = state_.IsEnemy ? eng::SkeletonRole::Enemy : eng::SkeletonRole::Ally;
    model.heroSkeleton = model.newSkeleton(
        state_.heroForm != FormBase ? eng::format("H_S%d", state_.heroForm) : "H_S1");
    addChild(model.heroSkeleton);

    effects.build(state_.HuongHero);
    // Heroes and every fighter of the wide arena drain their HP bars toward the right edge;
    // an enemy of the narrow arena mirrors its HUD on its side of the screen.
    hud.build(state_.skinName, !state_.IsEnemy || state_.wideMode, GetTotalHeroHp());
}

void FighterModel::load(const std::string& name) {
    modelSkeletonData = eng::SkeletonData::load(name);
    modelAtlas = modelSkeletonData->atlas();
}

eng::SkeletonNode* FighterModel::newSkeleton(const std::string& skin) const {
    eng::SkeletonNode* node = eng::SkeletonNode::createWithData(modelSkeletonData);
    node->setName("heroSkeleton");
    node->setAnchorPoint({0.5f, 0.5f});
    node->setSkin(skin);
    node->setRole(role);
    return node;
}

void FighterModel::setRole(eng::SkeletonRole value) {
    role = value;
    if (heroSkeleton) heroSkeleton->setRole(value);
}

void FighterModel::play(const std::string& name, bool loop) const {
    heroSkeleton->setAnimation(0, name, loop);
}

eng::Animation* buildAnimation(const std::vector<std::string>& frames, float delay,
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

std::vector<std::string> numberedFrames(const char* pattern, int first, int last) {
    std::vector<std::string> frames;
    for (int n = first; n <= last; ++n) frames.push_back(eng::format(pattern, n));
    return frames;
}

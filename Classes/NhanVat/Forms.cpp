// Forms: which are open, the charge effect, the change of look and the form-up procedure both
// battles perform (statistics by the form row, ki glow, skin or a whole new model, the title),
// and what the form-ups will show, made while the fighter is set up.
#include <algorithm>
#include <array>

#include "NhanVat/FrameAnimations.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Heroes that become another hero at a form-up, with the ki glow variant they then take.
struct IdentityChange {
    const char* before;
    const char* after;
    int glow;
};
constexpr IdentityChange kIdentityChanges[] = {
    {"PizeaF1", "PizeaF2", 2}, {"PizeaF2", "Pizea", 2},     {"ZellF1", "ZellF2", 3},
    {"ZellF2", "Zell", 3},     {"MojoFat", "MojoTenks", 2}, {"MojoTenks", "MojoChild", 2},
};

// Ki glow variant per hero in forms 1..3; other heroes keep their glow.
struct FormGlows {
    const char* heroName;
    std::array<int, 3> glow;
};
constexpr FormGlows kFormGlows[] = {
    {"Zivir", {0, 2, 2}},  {"Kunks", {0, 4, 4}},   {"Kardoc", {0, 3, 4}}, {"Zeveta", {0, 4, 4}},
    {"Doku", {0, 3, 3}},   {"Cepla", {0, 3, 3}},   {"Brulo", {0, 1, 1}},  {"Boku", {0, 1, 2}},
    {"ZamiFu", {0, 2, 2}}, {"Vegevil", {0, 2, 5}}, {"Goevil", {0, 1, 5}}, {"Vizeto", {0, 4, 3}},
    {"Zojeta", {0, 3, 4}}, {"Verus", {0, 3, 4}},   {"Vewis", {0, 2, 4}},  {"Daiziku", {0, 2, 1}},
    {"Gozeto", {0, 2, 3}}, {"Vezikan", {2, 3, 4}}, {"Shen", {5, 5, 5}},   {"Vegis", {0, 4, 3}},
    {"Gois", {0, 4, 3}},   {"Done", {0, 3, 4}},    {"Moros", {0, 3, 4}},  {"Gozone", {0, 2, 3}},
};

// Enemies have no form rows: a fixed factor and a cry.
constexpr float kEnemyFormFactor = 1.5f;
constexpr const char* kEnemyFormCry = "Aghhhhhhhh!";

// Skill row of form k is row 3 + k.
constexpr int kFormRowBase = 3;

constexpr double kLookChangeAt = 0.6;
constexpr double kChangeEndAt = 1.2;
constexpr float kIdleAfterPowerUp = 0.5f;
constexpr double kTitleOpen = 0.1;
constexpr double kTitleShown = 1.55;

const IdentityChange* identityChangeOf(const std::string& heroName) {
    for (const IdentityChange& change : kIdentityChanges)
        if (heroName == change.before) return &change;
    return nullptr;
}

const FormGlows* formGlowsOf(const std::string& heroName) {
    for (const FormGlows& glows : kFormGlows)
        if (heroName == glows.heroName) return &glows;
    return nullptr;
}

// The portrait a form-up shows: the successor's for a hero that becomes another (its skin
// portrait for "Pizea" where the battle asks for it), else that of the form's skin.
std::string formIcon(const std::string& heroName, int form, bool skinIconForPizea) {
    if (const IdentityChange* change = identityChangeOf(heroName)) {
        const bool skinIcon = skinIconForPizea && std::string(change->after) == "Pizea";
        return eng::format(skinIcon ? "icon%s_H_S1.png" : "icon%s.png", change->after);
    }
    return eng::format("icon%s_H_S%d.png", heroName.c_str(), form == Form1 ? 2 : form);
}

eng::Action* scaleToDesign(double seconds, float kx, float ky) {
    const eng::Vec2 k = eng::designScale(kx, ky);
    return eng::scaleTo(seconds, k.x, k.y);
}

}  // namespace

int NhanVat::GetMaxFormHero() {
    for (int form = Form3; form >= Form1; --form)
        if (CheckUnlockSkill(kFormRowBase + form)) return form;
    return FormBase;
}

bool NhanVat::CheckUnlockSkill(int index) {
    return skillRow(index).Unlock == "No";
}

void NhanVat::ChoseForm() {
    playSound("aura.mp3");
    playVoice("%s_LuyenLuc.mp3");
    showChargeEffects();
}

void NhanVat::ChangeFormAction() {
    model.heroSkeleton->stopAllActions();
    playAnimation("PowerUp_2", true);
    RunEffectKi(100, 0, 0.5);
    runAction(eng::sequence(eng::delay(kLookChangeAt), eng::call([this] { changeLook(); }),
                            eng::delay(kChangeEndAt - kLookChangeAt), eng::call([this] {
                                setheroActionState(StateReset);
                                hideChargeEffects();
                            })));
}

// The old model goes at once; a node someone still holds keeps its own share of the old data.
void NhanVat::changeLook() {
    if (const FormGlows* glows = formGlowsOf(state_.Hero.HeroName);
        glows && state_.heroForm >= Form1 && state_.heroForm <= Form3)
        InitKiPower(glows->glow[static_cast<size_t>(state_.heroForm - 1)]);
    model.heroSkeleton->stopAllActions();
    model.heroSkeleton->removeFromParent();
    if (const IdentityChange* change = identityChangeOf(state_.Hero.HeroName)) {
        state_.Hero.HeroName = change->after;
        InitKiPower(change->glow);
        model.load(state_.Hero.HeroName);
        model.heroSkeleton = model.newSkeleton("H_S1");
    } else {
        model.heroSkeleton = model.newSkeleton(
            state_.heroForm == Form1 ? "H_S2" : eng::format("H_S%d", state_.heroForm));
    }
    addChild(model.heroSkeleton);
    playAnimation("PowerUp_2", true);
    model.heroSkeleton->addAnimation(0, idleAnimationName(), true, kIdleAfterPowerUp);

    setIsKiPower(true);
    effects.kiGlowSprite->stopAllActions();
    const eng::Vec2 k = eng::designScale(1, 1);
    effects.kiGlowSprite->setScale(k.x * state_.HuongHero, k.y);
    effects.kiGlowSprite->setVisible(state_.IsKiPower);
    effects.kiGlowSprite->runAction(eng::repeatForever(eng::animate(effects.kilucAnimate)));
}

void NhanVat::UpFormHero(int form, bool skinIconForPizea, std::function<void()> onTitleHidden) {
    // Only a form above the present one, and for a hero only one its skill rows describe.
    if (form <= state_.heroForm || form > Form3) return;
    if (!state_.IsEnemy && !hasSkillRow(kFormRowBase + form)) return;
    const float hpBefore = GetHeroHp();
    const float hpStatBefore = getHero().Hp;

    hud.iconSprite->setTexture(formIcon(state_.Hero.HeroName, form, skinIconForPizea));
    setheroForm(form);
    ChangeFormAction();

    if (state_.IsEnemy) {
        SetLbHeroSkill(kEnemyFormCry);
        SetNewStat(kEnemyFormFactor, hpBefore, hpStatBefore);
    } else {
        const DataSkill row = skillRow(kFormRowBase + form);
        SetLbHeroSkill(row.SkillName);
        SetNewStat(row.AtkAdd / 100, hpBefore, hpStatBefore);
    }
    if (form >= Form2) setIsKiPower(true);

    const eng::Vec2 at = offsetFromHero(20, 170);
    effects.skillTitleLabel->setPosition(at);
    effects.skillTitleSprite->setPosition(at);
    eng::Ref<eng::Label> label(effects.skillTitleLabel);
    effects.skillTitleSprite->runAction(eng::sequence(
        scaleToDesign(kTitleOpen, 1.1f, 1.2f), eng::call([label] { label->setVisible(true); }),
        eng::delay(kTitleShown), eng::call([label, onTitleHidden] {
            label->setVisible(false);
            if (onTitleHidden) onTitleHidden();
        }),
        scaleToDesign(kTitleOpen, 1.1f, 0)));
}

// The form-ups walked as they would come, from the present form: each one's portrait (as either
// battle shows it) and the ki glows its change of look takes, the glow of the form and then that
// of the hero it becomes.
void NhanVat::preloadForms(int highest) {
    std::string name = state_.Hero.HeroName;
    for (int form = state_.heroForm + 1; form <= std::min(highest, static_cast<int>(Form3));
         ++form) {
        for (bool skinIconForPizea : {false, true})
            formArt_.addPicture(formIcon(name, form, skinIconForPizea));
        std::vector<int> glows;
        if (const FormGlows* formGlows = formGlowsOf(name))
            glows.push_back(formGlows->glow[static_cast<size_t>(form - 1)]);
        if (const IdentityChange* change = identityChangeOf(name)) {
            glows.push_back(change->glow);
            name = change->after;
        }
        for (int glow : glows)
            for (const std::string& frame : kiGlowFrames(glow)) formArt_.addPicture(frame);
    }
}

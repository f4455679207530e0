// Which tip the loading scene shows: one of ten lines of text or one of three pages, by the
// level of the hero last chosen, the game mode and two tutorial steps.
#include "ChuyenTrang/ChuyenTrang.h"
#include "common/GameModes.h"
#include "engine/actions/Action.h"
#include "engine/services/Random.h"

namespace {
// The order matters: chooseTip gives heroes up to level 20 only the first three lines, and the
// rest wait for higher levels.
constexpr const char* kTextTips[] = {
    "Tips : Use COMBO Attack To Easy Finish Enemy!",
    "Tips : Rare Items Are Better Than Normal Items!",
    "Tips : Hero Is More Expensive More Stronger!",
    "Tips : Play Store Mode To Unlock New Maps!",
    "Tips : Play Free Mode To Get More Rare Items!",
    "Tips : Play Arena Mode To Get More Honors And Gems!",
    "Tips : Try Survival Mode To Get More Exps!",
    "Tips : Play Team Mode To Get More Exp For All heroDetail!",
    "Tips : Play Boss Mode To Get Unique Items!",
    "Tips : If Hero Have More Ki,Skills Have More Damage!",
};
// Also the first draw value past the texts in chooseTip: with ten lines, 0 to 9 pick a text and 10
// upwards a page.
constexpr int kTextTipCount = sizeof(kTextTips) / sizeof(kTextTips[0]);

constexpr const char* kControlTitle = "Tips : Do You Know How To Controll Hero?";
constexpr const char* kDefSkillTitle = "Tips : Do You Know How To Defence Skills?";
constexpr const char* kComboTitleA = "Tips : Do You Know Unlock Combo?";
constexpr const char* kComboTitleB = "Tips : Do You Know Unlock Combo ?";

constexpr int kTutorialPickHero = 5;
// The bound itself is excluded: a hero at level 20 still gets the beginner choice, one at 21 does
// not.
constexpr int kVeteranAbove = 20;

constexpr float kTextTipTime = 2;
constexpr float kPageTime = 4;
constexpr double kPageShowAt = 0.5;
}  // namespace

ChuyenTrang::Tip ChuyenTrang::chooseTip(const ModeTraits& mode) const {
    const Tip control{Page::Control, kControlTitle};
    const Tip defSkill{Page::DefSkill, kDefSkillTitle};
    const Tip comboA{Page::Combo, kComboTitleA};
    const Tip comboB{Page::Combo, kComboTitleB};
    auto text = [](int k) { return Tip{Page::None, kTextTips[k]}; };

    // This branch returns before the tutorial checks, so a tutorial step cannot force a page on a
    // high-level hero.
    if (heroData.HeroLv > kVeteranAbove) {
        const int k = eng::randomInt(0, kTextTipCount + 1);
        if (k < kTextTipCount) return text(k);
        if (k == kTextTipCount && !mode.team()) return control;
        return comboB;
    }
    if (mode.team()) {
        int k = eng::randomInt(0, 4);
        // 3 lies past the three texts, so this step always ends on the combo page.
        if (tutorialStep == kTutorialPickHero) k = 3;
        return k <= 2 ? text(k) : comboA;
    }
    const int k = eng::randomInt(0, 6);
    // Either tutorial condition overrides the draw.
    if (tutorialStep == kTutorialPickHero || tutUseSkill == 1) return control;
    if (k <= 2) return text(k);
    if (k == 3) return control;
    if (k == 4) return defSkill;
    return comboA;
}

// A page is built now, shown from 0.5 s for its time, then hidden; a text tip needs no nodes.
void ChuyenTrang::setUpTip(const Tip& tip) {
    struct PageOps {
        void (ChuyenTrang::*create)();
        void (ChuyenTrang::*show)(bool);
    };
    // Indexed by the value of Page, so the rows must keep the enum's order; the null row is never
    // called, as Page::None returns earlier.
    static const PageOps kPages[] = {
        {nullptr, nullptr},
        {&ChuyenTrang::createTipsControl, &ChuyenTrang::showTipsControl},
        {&ChuyenTrang::createTipsDefSkill, &ChuyenTrang::showTipsDefSkill},
        {&ChuyenTrang::createTipsCombo, &ChuyenTrang::showTipsCombo},
    };
    // Needs createBaseNodes to have run, since it writes into the label made there.
    tipLabel->setString(tip.text);
    if (tip.page == Page::None) {
        tipTime = kTextTipTime;
        return;
    }
    const PageOps& ops = kPages[static_cast<int>(tip.page)];
    (this->*ops.create)();
    // Must be set before scheduleWayOut, because runWayOut reads it while building its sequence. A
    // page hides at 0.5 + 4 = 4.5 s, and a kToBattle road leaves at 4.5 + 0.5 + 0.5 = 5.5 s.
    tipTime = kPageTime;
    auto show = ops.show;
    runAction(eng::sequence(eng::delay(kPageShowAt),
                            eng::call([this, show] { (this->*show)(true); }), eng::delay(tipTime),
                            eng::call([this, show] { (this->*show)(false); })));
}

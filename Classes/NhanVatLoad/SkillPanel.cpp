// The skill list view, the current hero's list, the two unlock rules and the upgrade steps.
#include "NhanVatLoad/SkillPanel.h"

#include "DuLieu/DatabaseSession.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/NodeRows.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kOpen = "No";
constexpr const char* kLocked = "Yes";
constexpr const char* kUnlockSkill = "UPDATE DataSkill SET Unlock ='No' WHERE ID = ?";

// One upgrade of a skill of each Mode: honors added to its price, percent to its strength.
struct UpgradeStep {
    int cost;
    int power;
};
constexpr UpgradeStep kUpgradeSteps[] = {{100, 10}, {200, 15}, {300, 20}, {100, 2}, {100, 3},
                                         {200, 4},  {300, 5},  {400, 7},  {500, 9}};

const UpgradeStep* upgradeStep(int mode) {
    const int count = static_cast<int>(std::size(kUpgradeSteps));
    return mode >= 1 && mode <= count ? &kUpgradeSteps[mode - 1] : nullptr;
}

// The energy skills that open the next one at level 10, and the forms with the hero level each
// needs (the upper two also the form before them at level 10).
constexpr int kChainModes[] = {1, 2};
struct FormRule {
    int mode;
    int heroLevel;
    bool needsPrevious;
};
constexpr FormRule kFormRules[] = {{5, 10, false}, {6, 20, true}, {7, 30, true}};
constexpr int kMaxSkillLevel = 10;

const FormRule* formRule(int mode) {
    for (const FormRule& rule : kFormRules)
        if (rule.mode == mode) return &rule;
    return nullptr;
}

bool isChainMode(int mode) {
    for (int m : kChainModes)
        if (m == mode) return true;
    return false;
}

}  // namespace

void SkillPanel::build() {
    skillList = eng::ListView::create();
    skillList->setName("skillList");
    skillList->setContentSize({eng::designX(900), eng::designY(516)});
    skillList->setAnchorPoint({0.5f, 0.5f});
    skillList->setPosition(eng::designPoint(135, -30));
    skillList->setItemsMargin(0);
    skillList->setBounceEnabled(true);
    skillList->setTouchEnabled(true);
    skillList->setVisible(false);
    screen_.addChild(skillList, 20);
}

void SkillPanel::show(bool show) {
    skillList->setVisible(show);
}

int SkillPanel::heroLevel() const {
    return screen_.hero.HeroLv;
}

int SkillPanel::setMoneyUpgrade(int mode, int) {
    const UpgradeStep* step = upgradeStep(mode);
    return step ? step->cost : 0;
}

int SkillPanel::setPowerUpgrade(int mode) {
    const UpgradeStep* step = upgradeStep(mode);
    return step ? step->power : 0;
}

// Rows of the table that the rules compare with a hero's row must be that hero's too.
void SkillPanel::checkUnlockSkill() {
    DatabaseSession db;
    if (!db) return;
    Transaction transaction(*db);
    const std::string& name = screen_.lastHeroName;
    const int count = static_cast<int>(skills.size());
    auto sameHero = [&](int k) { return k >= 0 && k < count && skills[k].HeroUsed == name; };
    auto open = [&](int k) {
        skills[k].Unlock = kOpen;
        db->Execute(kUnlockSkill, {skills[k].ID});
    };
    for (int k = 0; k < count; ++k) {
        const DataSkill& skill = skills[k];
        if (skill.HeroUsed != name) continue;
        if (isChainMode(skill.Mode)) {
            if (skill.SkillLv >= kMaxSkillLevel && sameHero(k + 1) &&
                skills[k + 1].Unlock == kLocked)
                open(k + 1);
        } else if (const FormRule* rule = formRule(skill.Mode)) {
            if (heroLevel() < rule->heroLevel || skill.Unlock != kLocked) continue;
            if (rule->needsPrevious &&
                !(sameHero(k - 1) && skills[k - 1].SkillLv >= kMaxSkillLevel))
                continue;
            open(k);
        }
    }
    transaction.commit();
}

// The forms a new level allows; the row before a form is the one before it in the hero's list.
// The list is built again with the opened forms among the open skills, as the next visit shows
// them.
void SkillPanel::unlockFormsAt(DuLieu& db, int level) {
    bool opened = false;
    for (size_t j = 0; j < heroSkills.size(); ++j) {
        DataSkill& skill = heroSkills[j];
        const FormRule* rule = formRule(skill.Mode);
        if (!rule || skill.HeroUsed != screen_.hero.HeroName || skill.Unlock != kLocked ||
            level < rule->heroLevel)
            continue;
        if (rule->needsPrevious && (j == 0 || heroSkills[j - 1].SkillLv < kMaxSkillLevel)) continue;
        skill.Unlock = kOpen;
        openSkill(db, skill.ID);
        opened = true;
    }
    if (opened) getSkillByHero();
}

void SkillPanel::getSkillByHero() {
    heroSkills.clear();
    for (const char* state : {kOpen, kLocked})
        for (const DataSkill& skill : skills)
            if (skill.HeroUsed == screen_.lastHeroName && skill.Unlock == state)
                heroSkills.push_back(skill);
    changeListSkill();
}

std::string SkillPanel::getNameSkillByMode(int mode) const {
    std::string name;
    for (const DataSkill& skill : heroSkills)
        if (skill.Mode == mode - 1LL) name = skill.SkillName;
    return name;
}

int SkillPanel::getSkillByMode(int mode) const {
    int id = 0;
    for (const DataSkill& skill : heroSkills)
        if (skill.Mode == mode + 1LL) id = skill.ID;
    return id;
}

bool SkillPanel::asc3FullUpgrade(const std::string& name) const {
    for (const DataSkill& skill : heroSkills)
        if (skill.SkillName == name && skill.SkillLv == kMaxSkillLevel) return true;
    return false;
}

bool SkillPanel::checkMaxSkill(int index) const {
    const int mode = heroSkills[index].Mode;
    if (mode != 6 && mode != 7) return true;
    for (const DataSkill& skill : heroSkills)
        if (skill.Mode == mode - 1 && skill.SkillLv < kMaxSkillLevel) return false;
    return true;
}

bool SkillPanel::checkUnlockSkillById(int id) const {
    for (const DataSkill& skill : heroSkills)
        if (skill.ID == id && skill.Unlock == kLocked) return true;
    return false;
}

bool SkillPanel::offersUpgrade() const {
    for (const DataSkill& skill : heroSkills)
        if (skill.Unlock == kOpen && skill.SkillLv < kMaxSkillLevel) return true;
    return false;
}

void SkillPanel::openSkill(DuLieu& db, int id) {
    db.Execute(kUnlockSkill, {id});
    for (DataSkill& skill : skills)
        if (skill.ID == id) skill.Unlock = kOpen;
}

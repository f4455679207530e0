// The Skills tab of the hero-development screen: the current hero's skills as rows of a list,
// their upgrades for honors, the gem unlock of the upper forms, and the two unlock rules (the
// energy-skill chain and the forms by hero level). NhanVatLoad owns it; the experience panel
// applies the form rule after a level-up.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

class NhanVatLoad;
class DuLieu;

class SkillPanel {
  public:
    explicit SkillPanel(NhanVatLoad& screen) : screen_(screen) {}

    // The rows read while the screen is built.
    void setSkills(std::vector<DataSkill> rows) { skills = std::move(rows); }
    void build();
    void show(bool show);

    // The chain and the form rule over the current hero's rows, written at once.
    void checkUnlockSkill();
    void getSkillByHero();
    void changeListSkill();
    // The forms a level-up allows, over the hero's list in its order, on the open database.
    void unlockFormsAt(DuLieu& db, int heroLevel);

    std::string getNameSkillByMode(int mode) const;
    int getSkillByMode(int mode) const;
    bool asc3FullUpgrade(const std::string& name) const;
    bool checkMaxSkill(int index) const;
    bool checkUnlockSkillById(int id) const;
    // Some open skill of the hero is below level 10, so its row offers an upgrade.
    bool offersUpgrade() const;
    static int setMoneyUpgrade(int mode, int unused);
    static int setPowerUpgrade(int mode);

    // The nodes of one row of the list.
    struct SkillRow {
        eng::Layout* row = nullptr;
        eng::Sprite* background = nullptr;
        eng::Sprite* picture = nullptr;
        eng::Sprite* pictureFrame = nullptr;
        eng::Label* nameLabel = nullptr;
        eng::Label* levelLabel = nullptr;
        eng::Label* effectLine = nullptr;
        eng::Label* kiLine = nullptr;
        eng::Button* upgradeButton = nullptr;
        eng::Button* priceButton = nullptr;
        eng::Label* priceLabel = nullptr;
        eng::Sprite* currencyIcon = nullptr;
        eng::Label* lockMark = nullptr;
        eng::Sprite* maxMark = nullptr;
        // Built locked with the gem unlock on offer.
        bool gemOffer = false;
    };

    std::vector<DataSkill> skills;
    std::vector<DataSkill> heroSkills;
    std::vector<SkillRow> skillRows;
    eng::ListView* skillList = nullptr;

  private:
    SkillRow makeRow(int index);
    void fillLocked(SkillRow& row, const DataSkill& skill);
    void fillOpen(SkillRow& row, const DataSkill& skill);
    void offerGems(SkillRow& row);
    void upgradeTap(int index);
    void priceTap(int index);
    void refuse(SkillRow& row, bool NhanVatLoad::*shortNotice);
    void payHonors(int index);
    void payGems(int index);
    void chainUnlock(DuLieu& db, int index);
    void showKept(const std::vector<DataSkill>& kept);
    void openSkill(DuLieu& db, int id);
    int heroLevel() const;

    NhanVatLoad& screen_;
};

// The rows of the skill list: their widgets and texts by state, and the two row buttons, the
// upgrade tap that shows the price and the price tap that pays in honors or buys a form for gems.
#include "DuLieu/DatabaseSession.h"
#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "NhanVatLoad/SkillPanel.h"
#include "QuangCao/ScreenHost.h"
#include "common/NumberLimits.h"
#include "common/Payment.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

using Row = SkillPanel::SkillRow;

constexpr eng::Vec2 kLeft{0, 0.5f};
constexpr eng::Vec2 kRight{1, 0.5f};
constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr float kRowWidth = 870;
constexpr float kRowHeight = 172;

// The Unlock text reads backwards: "No" marks an open skill and "Yes" a locked one.
constexpr const char* kOpen = "No";
// SkillPanel.cpp keeps its own constant of this name. The two must stay equal, or the rows here
// and the unlock rules there would disagree on when a skill is maxed.
constexpr int kMaxSkillLevel = 10;
constexpr int kGemPrice = 400;
constexpr const char* kWarningSound = "Warning.mp3";

// A child of a row: its z (also its tag), name, art or font, first text, design offset from the
// row's centre, design scale, anchor and whether it shows at first.
struct RowChild {
    // Passed twice to the row's addChild, as z and as tag.
    int z;
    const char* name;
    // The bitmap font for a label, the image for a sprite or button; empty for the picture, whose
    // art comes from the skill.
    const char* file;
    const char* text;
    eng::Vec2 at;
    eng::Vec2 scale;
    eng::Vec2 anchor;
    bool visible;
};
// The table describes a locked row, so fillLocked has only texts to set while fillOpen must also
// swap the art and hide the lock mark.
constexpr RowChild kBackground{
    1, "background", "bg_skillLock.png", "", {0, 0}, {0.83f, 0.83f}, kCentre, true};
constexpr RowChild kPicture{2, "picture", "", "", {-355, 5}, {1, 1}, kCentre, true};
constexpr RowChild kPictureFrame{
    3, "pictureFrame", "bg_skillIconLock.png", "", {-355, 10}, {0.85f, 0.85f}, kCentre, true};
constexpr RowChild kNameLabel{4,          "nameLabel",  kYellowFont, "",
                              {-270, 50}, {0.8f, 0.8f}, kLeft,       true};
constexpr RowChild kLevelLabel{5,        "levelLabel",   kGreenFont, "",
                               {60, 50}, {0.75f, 0.75f}, kLeft,      true};
constexpr RowChild kEffectLine{6,         "effectLine",  kWhiteFont, "Dealing 110% Power",
                               {-270, 5}, {0.55f, 0.6f}, kLeft,      true};
constexpr RowChild kKiLine{7,           "kiLine",      kWhiteFont, "Use 35% Ki Per Shot",
                           {-270, -25}, {0.55f, 0.6f}, kLeft,      true};
// The upgrade and price buttons share one spot and one z, so the code shows one and hides the
// other.
constexpr RowChild kUpgradeButton{8,         "upgradeButton", "bt_upgrade.png", "",
                                  {320, 35}, {1, 1},          kCentre,          false};
constexpr RowChild kPriceButton{8,         "priceButton", "bt_blank.png", "",
                                {320, 35}, {1.4f, 1.4f},  kCentre,        false};
// Anchored at its right edge, so a longer price grows to the left, away from the currency icon.
constexpr RowChild kPriceLabel{9,         "priceLabel", kWhiteFont, "",
                               {355, 35}, {0.7f, 0.7f}, kRight,     false};
constexpr RowChild kCurrencyIcon{10,        "currencyIcon", "icon_honor.png", "",
                                 {375, 35}, {0.7f, 0.7f},   kCentre,          false};
constexpr RowChild kLockMark{11,         "lockMark",     kWhiteFont, "LOCKED",
                             {370, -45}, {0.65f, 0.65f}, kRight,     true};
constexpr RowChild kMaxMark{12,        "maxMark",    "img_fullUp.png", "",
                            {325, 35}, {0.7f, 0.7f}, kCentre,          false};

// The gem offer's price button, label and icon, and where the price tap puts them back.
constexpr eng::Vec2 kOfferButtonAt{305, -38};
constexpr eng::Vec2 kOfferButtonScale{1.1f, 1.3f};
constexpr eng::Vec2 kOfferLabelAt{320, -38};
constexpr eng::Vec2 kOfferIconAt{345, -38};

// Turns an offset from the row's centre into a position from its lower left corner. The picture's
// {-355, 5} in a row of 870 by 172 becomes 435 - 355 = 80 across and 86 + 5 = 91 up, in design
// units.
eng::Vec2 rowPoint(eng::Vec2 at) {
    return {eng::designX(kRowWidth) / 2 + eng::designX(at.x),
            eng::designY(kRowHeight) / 2 + eng::designY(at.y)};
}

// Returns the node with its own type, so a creator call can be wrapped and its result kept as a
// Sprite, Label or Button.
template <class T>
T* addChild(eng::Layout* row, const RowChild& child, T* node) {
    node->setName(child.name);
    node->setAnchorPoint(child.anchor);
    node->setPosition(rowPoint(child.at));
    const eng::Vec2 scale = eng::designScale(child.scale.x, child.scale.y);
    node->setScale(scale.x, scale.y);
    node->setVisible(child.visible);
    row->addChild(node, child.z, child.z);
    return node;
}

eng::Sprite* addSprite(eng::Layout* row, const RowChild& child, const std::string& file) {
    return addChild(row, child, eng::Sprite::create(file));
}
eng::Label* addLabel(eng::Layout* row, const RowChild& child, const std::string& text) {
    return addChild(row, child, eng::Label::createWithBMFont(child.file, text));
}
// The same art serves both button images. The button starts disabled as well as hidden, until
// showButton turns both on.
eng::Button* addButton(eng::Layout* row, const RowChild& child) {
    eng::Button* button = addChild(row, child, eng::Button::create(child.file, child.file));
    button->setEnabled(false);
    return button;
}

void place(eng::Node* node, eng::Vec2 at) {
    node->setPosition(rowPoint(at));
}
void showButton(eng::Button* button, bool show) {
    button->setVisible(show);
    button->setEnabled(show);
}

// The line that says what a level of the skill gives.
std::string effectText(const DataSkill& skill) {
    // The percentage is cut, not rounded: 112.9 shows as 112.
    const int power = eng::truncToInt(skill.AtkAdd);
    // The percent sign goes in as an argument because a bare one in the format would start a
    // conversion. Mode 4 with 20 gives "Recover 20% Ki".
    if (skill.Mode == 4) return eng::format("Recover %d%s Ki", power, "%");
    if (skill.Mode >= 5 && skill.Mode <= 9) return eng::format("Boot %d%s All Stat", power, "%");
    return eng::format("Dealing %d%s", power, "%Power");
}

// The Ki use of an open skill of each Mode; none for a Mode the game does not know.
const char* kiText(int mode) {
    // Indexed by Mode - 1, so the range test below must match the number of texts.
    static constexpr const char* kEnergy[] = {"Use 35% Ki Per Shot", "Use 50% Ki Per Shot",
                                              "Use 100% Ki Per Shot"};
    if (mode >= 1 && mode <= 3) return kEnergy[mode - 1];
    if (mode == 4) return "Donot Use Ki";
    if (mode >= 5 && mode <= 9) return "Use 100% Ki To Transform";
    return nullptr;
}

// A locked form says which hero level opens it; the line it takes over, per Mode.
struct FormLock {
    int mode;
    // A member pointer lets the table name the label to overwrite, whichever row it is applied to.
    eng::Label* Row::*line;
    const char* text;
};
// The levels are written into the texts, so a change to kFormRules in SkillPanel.cpp must be
// repeated here. Mode 5 replaces the lower line and keeps "Skill Is Locked"; Modes 6 and 7 replace
// the upper one and keep the line naming the skill to max.
const FormLock kFormLocks[] = {
    {5, &Row::kiLine, "Required Hero Lv.10 To Unlock"},
    {6, &Row::effectLine, "Required Hero Lv.20 To Unlock"},
    {7, &Row::effectLine, "Required Hero Lv.30 To Unlock"},
};

// The upper forms bought for gems once the form below them is at level 10.
struct GemForm {
    // Compared with SkillName, not Mode, so renaming a skill in the data ends its gem offer.
    const char* name;
    const char* below;
};
const GemForm kGemForms[] = {{"VardanAsc4", "VardanAsc3"}, {"VardanAsc5", "VardanAsc4"}};

// The level at which a maxed skill of each Mode opens the next one.
struct ChainStep {
    int mode;
    int heroLevel;
};
// A hero level of 0 means no level is asked. Modes 5 and 6 carry the level that the form they open
// needs, so 20 and 30 must agree with the rules for Modes 6 and 7 in kFormRules.
constexpr ChainStep kChainSteps[] = {{1, 0}, {2, 0}, {5, 20}, {6, 30}};

}  // namespace

// Creates the widgets of both states at once; fillOpen or fillLocked then shows what applies. The
// index must be valid in heroSkills and become the row's place in skillRows, since the tap
// handlers use it for both.
SkillPanel::SkillRow SkillPanel::makeRow(int index) {
    const DataSkill& skill = heroSkills[index];
    SkillRow r;
    r.row = eng::Layout::create();
    r.row->setName(eng::format("skillRows[%d]", index));
    r.row->setContentSize({eng::designX(kRowWidth), eng::designY(kRowHeight)});
    r.background = addSprite(r.row, kBackground, kBackground.file);
    r.picture = addSprite(r.row, kPicture, skill.Image);
    r.pictureFrame = addSprite(r.row, kPictureFrame, kPictureFrame.file);
    r.nameLabel = addLabel(r.row, kNameLabel, skill.SkillName);
    r.levelLabel = addLabel(r.row, kLevelLabel, eng::format("LV.%d", skill.SkillLv));
    r.effectLine = addLabel(r.row, kEffectLine, kEffectLine.text);
    r.kiLine = addLabel(r.row, kKiLine, kKiLine.text);
    r.upgradeButton = addButton(r.row, kUpgradeButton);
    r.priceButton = addButton(r.row, kPriceButton);
    r.priceLabel = addLabel(r.row, kPriceLabel, eng::format("%d", skill.UpgradeCost));
    r.currencyIcon = addSprite(r.row, kCurrencyIcon, kCurrencyIcon.file);
    r.lockMark = addLabel(r.row, kLockMark, kLockMark.text);
    r.maxMark = addSprite(r.row, kMaxMark, kMaxMark.file);
    // The handlers capture the index rather than references, because heroSkills and skillRows are
    // refilled whenever the list is rebuilt.
    r.upgradeButton->addTouchEventListener(
        [this, index](eng::Widget*, eng::Widget::TouchEventType t) {
            if (t == eng::Widget::TouchEventType::Ended) upgradeTap(index);
        });
    r.priceButton->addTouchEventListener(
        [this, index](eng::Widget*, eng::Widget::TouchEventType t) {
            if (t == eng::Widget::TouchEventType::Ended) priceTap(index);
        });
    return r;
}

void SkillPanel::fillLocked(SkillRow& row, const DataSkill& skill) {
    row.effectLine->setString("Skill Is Locked");
    // Names the hero's skill one Mode lower, the one to max first; the name is empty when the hero
    // has none.
    row.kiLine->setString(
        eng::format("Max Skill %s %s", getNameSkillByMode(skill.Mode).c_str(), "To Unlock"));
    for (const FormLock& lock : kFormLocks) {
        if (lock.mode != skill.Mode) continue;
        (row.*lock.line)->setString(lock.text);
        // A Mode found in the lock table ends here, so the gem offer below is reached only by
        // forms outside that table.
        return;
    }
    for (const GemForm& form : kGemForms)
        if (skill.SkillName == form.name && asc3FullUpgrade(form.below)) offerGems(row);
}

void SkillPanel::offerGems(SkillRow& row) {
    // Sends the price tap to payGems instead of payHonors.
    row.gemOffer = true;
    showButton(row.priceButton, true);
    place(row.priceButton, kOfferButtonAt);
    const eng::Vec2 scale = eng::designScale(kOfferButtonScale.x, kOfferButtonScale.y);
    row.priceButton->setScale(scale.x, scale.y);
    showButton(row.upgradeButton, false);
    row.priceLabel->setFont(kGreenFont);
    row.priceLabel->setString(eng::format("%d", kGemPrice));
    place(row.priceLabel, kOfferLabelAt);
    row.priceLabel->setVisible(true);
    row.currencyIcon->setTexture("icon_gem.png");
    place(row.currencyIcon, kOfferIconAt);
    row.currencyIcon->setVisible(true);
    // The offer takes the corner where the lock mark stands, so the two cannot show together.
    row.lockMark->setVisible(false);
}

void SkillPanel::fillOpen(SkillRow& row, const DataSkill& skill) {
    row.background->setTexture("bg_skillDetail.png");
    row.pictureFrame->setTexture("bg_skillIcon.png");
    row.lockMark->setVisible(false);
    // Level 10 and above counts as maxed and gets the mark in place of the upgrade button.
    if (skill.SkillLv > kMaxSkillLevel - 1)
        row.maxMark->setVisible(true);
    else
        showButton(row.upgradeButton, true);
    row.effectLine->setString(effectText(skill));
    // For an unknown Mode the line keeps the text makeRow gave it.
    if (const char* ki = kiText(skill.Mode)) row.kiLine->setString(ki);
}

// Rebuilds the list from heroSkills, so a caller that changed skills must go through
// getSkillByHero, which refills heroSkills first.
void SkillPanel::changeListSkill() {
    skillList->removeAllItems();
    // Cleared together with the list items, since these records hold raw pointers to the widgets
    // just removed.
    skillRows.clear();
    if (heroSkills.empty()) {
        skillList->jumpToTop();
        return;
    }
    for (int i = 0; i < static_cast<int>(heroSkills.size()); ++i) {
        SkillRow row = makeRow(i);
        if (heroSkills[i].Unlock == kOpen)
            fillOpen(row, heroSkills[i]);
        else
            fillLocked(row, heroSkills[i]);
        skillList->pushBackCustomItem(row.row);
        // Pushed in the order of heroSkills, which keeps skillRows[i] and heroSkills[i] on the
        // same skill.
        skillRows.push_back(row);
    }
    skillList->scrollToItem(0, {0.5f, 0.5f}, {0.5f, 1}, 0.2f);
}

// Charges nothing: it swaps the upgrade button for the price button, and the payment waits for a
// second tap there.
void SkillPanel::upgradeTap(int index) {
    SkillRow& row = skillRows[index];
    const DataSkill& skill = heroSkills[index];
    row.upgradeButton->setEnabled(false);
    screen_.playSound(kClickSound);
    // Fails only for Modes 6 and 7 while the hero's skill one Mode lower is below level 10. The
    // button is then enabled again so the player can retry.
    if (!checkMaxSkill(index)) {
        const std::string previous = index > 0 ? heroSkills[index - 1].SkillName : "";
        screen_.noticeTitle->setString("You Need Upgrade Lv.10");
        screen_.noticeMessage->setString(eng::format("Skill %s", previous.c_str()));
        row.upgradeButton->setEnabled(true);
        screen_.skillLevelNotice = true;
        screen_.playSound(kWarningSound);
        screen_.showNotify(true);
        return;
    }
    showButton(row.priceButton, true);
    // Written again because an earlier upgrade of this row may have raised the cost since the
    // label was made.
    row.priceLabel->setString(eng::format("%d", skill.UpgradeCost));
    row.priceLabel->setVisible(true);
    row.currencyIcon->setVisible(true);
    row.upgradeButton->setVisible(false);
    if (screen_.tutSkillStep == 1) screen_.tutorial.skillPriceShown(skill.UpgradeCost);
}

void SkillPanel::priceTap(int index) {
    // Disabled before paying so that a quick second tap cannot pay twice; the paths that charge
    // nothing enable it again.
    skillRows[index].priceButton->setEnabled(false);
    if (skillRows[index].gemOffer)
        payGems(index);
    else
        payHonors(index);
}

// A shortage: the price button stays on offer and the notice of the missing currency opens.
void SkillPanel::refuse(SkillRow& row, bool NhanVatLoad::*shortNotice) {
    // The member pointer picks the notice: payHonors passes the honors flag, payGems the gems
    // flag.
    screen_.playSound(kWarningSound);
    showButton(row.priceButton, true);
    screen_.*shortNotice = true;
    screen_.showNotify(true);
}

// A shortage or a database that cannot be opened charges nothing and changes nothing.
void SkillPanel::payHonors(int index) {
    SkillRow& row = skillRows[index];
    DataSkill& skill = heroSkills[index];
    // Worked out before the upgrade raises UpgradeCost, so the player pays the price that was
    // shown.
    const std::optional<int> paid =
        balanceAfterPaying(screen_.honors, skill.UpgradeCost, Affordable::AboveThePrice);
    if (!paid) {
        refuse(row, &NhanVatLoad::honorsShortNotice);
        return;
    }
    DatabaseSession db;
    if (!db) {
        row.priceButton->setEnabled(true);
        return;
    }
    screen_.playSound("PaidCoin.mp3");
    // A copy from before the change, which showKept puts back if the commit fails.
    const std::vector<DataSkill> kept = skills;
    // A Mode 1 skill at cost 100 and strength 110 goes to cost 200 and strength 120, by the step
    // {100, 10}.
    const int price = skill.UpgradeCost;
    skill.UpgradeCost = clampedSum(price, setMoneyUpgrade(skill.Mode, skill.SkillLv));
    skill.AtkAdd += static_cast<float>(setPowerUpgrade(skill.Mode));
    skill.SkillLv += 1;
    // heroSkills holds copies, so the upgrade must also reach skills; otherwise the next
    // getSkillByHero would bring the old values back.
    for (DataSkill& stored : skills)
        if (stored.ID == skill.ID) stored = skill;

    showButton(row.priceButton, false);
    row.priceLabel->setVisible(false);
    row.currencyIcon->setVisible(false);
    row.levelLabel->setString(eng::format("LV.%d", skill.SkillLv));
    row.effectLine->setString(effectText(skill));

    // The upgrade, a skill opened by chainUnlock and the new honors balance go into one commit, so
    // payment and purchase are kept together.
    Transaction transaction(*db);
    db->Execute("UPDATE DataSkill SET AtkAdd = ? , SkillLv = ?, UpgradeCost = ? WHERE ID = ?",
                {eng::truncToInt(skill.AtkAdd), skill.SkillLv, skill.UpgradeCost, skill.ID});
    // chainUnlock may rebuild the list, which leaves the row and skill references dangling;
    // nothing after this branch may use them.
    if (skill.SkillLv != kMaxSkillLevel)
        showButton(row.upgradeButton, true);
    else
        chainUnlock(*db, index);
    // The skill tutorial's upgrade is free.
    const int left = screen_.tutSkillStep == 0 ? *paid : screen_.honors;
    // The balance on screen changes only once the commit has succeeded.
    if (transaction.commit({{kUserHonors, left}}))
        screen_.setHonors(left);
    else
        showKept(kept);
    if (screen_.tutSkillStep == 2) screen_.tutorial.endSkill();
}

// A skill at level 10 opens the hero's skill of the next Mode when its chain step allows; a
// maxed skill that opens nothing shows its max mark.
void SkillPanel::chainUnlock(DuLieu& db, int index) {
    const DataSkill& skill = heroSkills[index];
    bool chains = false;
    for (const ChainStep& step : kChainSteps)
        chains = chains || (step.mode == skill.Mode && heroLevel() >= step.heroLevel);
    // With no skill of the next Mode the id is 0. A next skill that is already open also fails the
    // test below, and so does Mode 5 at hero level 19, where Mode 6 needs 20.
    const int next = chains ? getSkillByMode(skill.Mode) : 0;
    if (!chains || !checkUnlockSkillById(next)) {
        skillRows[index].maxMark->setVisible(true);
        return;
    }
    screen_.playSound(kWarningSound);
    screen_.newSkillNotice = true;
    // Must come before getSkillByHero, which copies from skills; it also ends the use of the skill
    // reference taken above.
    openSkill(db, next);
    getSkillByHero();
    screen_.showNotify(true);
}

void SkillPanel::payGems(int index) {
    SkillRow& row = skillRows[index];
    DataSkill& skill = heroSkills[index];
    const std::optional<int> left = balanceAfterPaying(screen_.gems, kGemPrice);
    if (!left) {
        refuse(row, &NhanVatLoad::gemsShortNotice);
        return;
    }
    // Opened before any widget changes, so a failure here leaves the gem offer as it was.
    DatabaseSession db;
    if (!db) {
        row.priceButton->setEnabled(true);
        return;
    }
    showButton(row.priceButton, false);
    row.priceLabel->setVisible(false);
    row.currencyIcon->setVisible(false);
    // Undoes the moves, scale, icon and font of offerGems, because the same widgets serve the
    // honors price from now on.
    place(row.priceButton, kPriceButton.at);
    const eng::Vec2 scale = eng::designScale(kPriceButton.scale.x, kPriceButton.scale.y);
    row.priceButton->setScale(scale.x, scale.y);
    place(row.priceLabel, kPriceLabel.at);
    place(row.currencyIcon, kCurrencyIcon.at);
    row.currencyIcon->setTexture(kCurrencyIcon.file);
    row.priceLabel->setFont(kYellowFont);

    // Must be copied before openSkill, which changes skills as well as the database.
    const std::vector<DataSkill> kept = skills;
    Transaction transaction(*db);
    openSkill(*db, skill.ID);
    // openSkill does not touch the copy in heroSkills. The list is not rebuilt, so the row keeps
    // its place until the next getSkillByHero puts it among the open skills.
    skill.Unlock = kOpen;
    row.gemOffer = false;
    showButton(row.upgradeButton, true);
    row.background->setTexture("bg_skillDetail.png");
    row.pictureFrame->setTexture("bg_skillIcon.png");
    row.effectLine->setString(
        eng::format("Boot %d%s All Stat", eng::truncToInt(skill.AtkAdd), "%"));
    row.kiLine->setString("Use 100% Ki To Transform");

    // showKept rebuilds the rows from the old skills, which brings the gem offer back; row and
    // skill are invalid afterwards.
    if (!transaction.commit({{kUserGems, *left}})) {
        showKept(kept);
        return;
    }
    screen_.setGems(*left);
    screen_.playSound(kWarningSound);
    screen_.newSkillNotice = true;
    screen_.showNotify(true);
}

// A purchase whose rows could not be kept (the failure is reported): the list shows the skills
// as they were kept before it.
void SkillPanel::showKept(const std::vector<DataSkill>& kept) {
    // Restored first, because getSkillByHero reads skills to make the list.
    skills = kept;
    getSkillByHero();
}

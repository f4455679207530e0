// The experience preview: the screen's level curve, placing and removing units, the texts and
// bars that follow them, and the level-up that commits the preview.
#include "DuLieu/DatabaseSession.h"
#include "NhanVatLoad/ButtonStates.h"
#include "NhanVatLoad/ExperiencePanel.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "NhanVatLoad/Stats.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "common/LevelShare.h"
#include "common/NumberText.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// Levels 1, 11, 21 .. 101 span 100; the others of each ten add their factor times the level to
// the stored span; from 102 on each level spans 2.1 times the stored span.
constexpr int kFlatSpan = 100;
constexpr int kLevelFactors[] = {50, 70, 100, 150, 200, 350, 400, 500, 600, 700};
constexpr int kCurveTop = 101;

constexpr double kPulseHalf = 0.1;
constexpr double kSlotIn = 0.15;
constexpr double kBarFill = 0.4;

// Where the level-up arrow and the level gain label stand for a level below 10, below 100, and
// from 100 on: after a placement, and after a removal.
constexpr float kPlacedArrowX[3] = {-115, -90, -75};
constexpr float kPlacedGainX[3] = {-105, -80, -65};
constexpr float kRemovedArrowX[3] = {-165, -140, -110};
constexpr float kRemovedGainX[3] = {-155, -130, -100};
constexpr float kMarksY = 8;

// A slot picture's flourish as its unit is spent, 0.2 s a step, before it shrinks away.
constexpr float kSpentScales[] = {0.55f, 0.6f, 0.5f, 0.63f, 0.6f};
constexpr double kSpentStep = 0.2;
constexpr double kSpentOut = 0.5;

int digitsBand(int level) {
    return level <= 9 ? 0 : level <= 99 ? 1 : 2;
}

// A span that is not positive would never end the level loop: such a level spans 100.
float usableSpan(float span) {
    return span > 0 ? span : kFlatSpan;
}

// The item a slot's unit came from: the row with that ID among the six.
int itemWithId(const std::vector<DataExp>& exps, int id) {
    for (int k = 0; k < ExperiencePanel::kItems && k < static_cast<int>(exps.size()); ++k)
        if (exps[k].ID == id) return k;
    return -1;
}

}  // namespace

float ExperiencePanel::getHeroLv(int level) const {
    const float s0 = screen_.hero.HeroUpExp;
    if (level <= 1 || (level <= kCurveTop && level % 10 == 1)) return kFlatSpan;
    if (level > kCurveTop) return static_cast<float>(static_cast<double>(s0) * 1.1 + s0);
    return s0 + static_cast<float>(level * kLevelFactors[(level - 2) / 10]);
}

void ExperiencePanel::pulse(eng::Node* label, float up, float rest, std::function<void()> setText) {
    label->runAction(eng::sequence(scaleToDesign(kPulseHalf, up), eng::call(std::move(setText)),
                                   scaleToDesign(kPulseHalf, rest)));
}

void ExperiencePanel::setNumberExp(int index) {
    if (index >= 0 && index < kItems)
        pulse(countLabels[index], 0.8f, 0.7f,
              [this, index] { countLabels[index]->setString(eng::format("x%d", unitsOf(index))); });
    levelGainLabel->setVisible(true);
    pulse(levelGainLabel, 0.8f, 0.7f, [this] {
        levelGainLabel->setString(
            std::string("+").append(coverExp(static_cast<float>(slotExpTotal))));
    });
}

void ExperiencePanel::placeLevelMarks(const float (&arrowX)[3], const float (&gainX)[3]) {
    const int band = digitsBand(previewLevel);
    placeAt(levelUpArrow, {arrowX[band], kMarksY});
    placeAt(levelGainLabel, {gainX[band], kMarksY});
}

// The panel's texts change as their pulses reach their middle, from the preview of that moment.
// After a placement the level reads "Level %d", after a removal "Lv.%d".
void ExperiencePanel::pulsePreviewTexts(bool placed) {
    pulse(previewLevelLabel, 0.95f, 0.8f, [this, placed] {
        previewLevelLabel->setString(eng::format(placed ? "Level %d" : "Lv.%d", previewLevel));
        if (placed)
            placeLevelMarks(kPlacedArrowX, kPlacedGainX);
        else
            placeLevelMarks(kRemovedArrowX, kRemovedGainX);
    });
    pulse(expInLevelLabel, 0.8f, 0.7f,
          [this] { expInLevelLabel->setString(coverExp(previewInLevel())); });
    pulse(levelGainLabel, 0.8f, 0.7f, [] {});
    pulse(spanLabel, 0.8f, 0.7f,
          [this] { spanLabel->setString(coverExp(previewSpan - previewInLevel())); });
    pulse(totalExpLabel, 0.8f, 0.7f, [this] { totalExpLabel->setString(coverExp(previewExp)); });
    pulse(nextLevelLabel, 0.8f, 0.7f,
          [this] { nextLevelLabel->setString(coverExp(previewTotal)); });
    pulse(panelPercentLabel, 0.8f, 0.7f,
          [this] { panelPercentLabel->setString(percentText(previewPercent())); });
}

// The hero's statistics grow (or, for a negative count, fall) by the growth of that many levels.
void ExperiencePanel::changeHeroGrowth(int levels) {
    DataHero& hero = screen_.hero;
    for (int s = 0; s < kStatCount; ++s) hero.*kHeroStat[s] += hero.*kHeroGrowth[s] * levels;
}

// The increments show the growth from the stored level to the preview's.
void ExperiencePanel::showGrowth(bool restyle) {
    const DataHero& hero = screen_.hero;
    const int levels = previewLevel - hero.HeroLv;
    StatValues growth;
    for (int s = 0; s < kStatCount; ++s) {
        const float perLevel = hero.*kHeroGrowth[s];
        growth.*kStatValue[s] =
            s == kCrit ? perLevel * levels
                       : static_cast<float>(levels) * static_cast<float>(eng::truncToInt(perLevel));
    }
    if (restyle)
        screen_.heroPanel.showGrowth(growth);
    else
        screen_.heroPanel.setGrowthTexts(growth);
    screen_.heroPanel.showStats(hero);
}

// The hero panel follows the preview: the statistics grow or fall by the levels gained or lost
// since `oldLevel` (the increments restyled after a placement), then the level and percentage.
void ExperiencePanel::showPreviewOnHero(int oldLevel, bool placed) {
    if (previewLevel != oldLevel) {
        changeHeroGrowth(previewLevel - oldLevel);
        showGrowth(placed);
    }
    HeroPanel& panel = screen_.heroPanel;
    panel.showLevel(previewLevel);
    panel.expPercentLabel->setString(percentText(previewPercent()));
}

// Above the stored level the arrow shows and both stored bars start empty; both preview bars
// fill to the preview.
void ExperiencePanel::fillPreviewBars() {
    HeroPanel& panel = screen_.heroPanel;
    if (previewLevel > screen_.hero.HeroLv) {
        levelUpArrow->setVisible(true);
        panelExpBar->setPercentage(0);
        panel.setExpBar(0);
    }
    panelPreviewBar->runAction(eng::progressTo(kBarFill, previewPercent()));
    panel.fillPreviewBar(previewPercent());
}

void ExperiencePanel::showLevelUpButton() {
    showButton(levelUpButton, true);
    levelUpPicture->setVisible(true);
    levelUpPicture->stopAllActions();
    levelUpPicture->runAction(eng::repeatForever(
        eng::sequence(eng::spawn(scaleToDesign(0.001, {0.9f, 1.1f}), eng::fadeTo(0.001, 255)),
                      eng::spawn(scaleToDesign(0.7, {1.15f, 1.2f}), eng::fadeOut(0.7)))));
}

const char* ExperiencePanel::getExpSelect() {
    selectedExp = 0;
    for (int k = 1; k < kItems; ++k)
        if (expItemSelected[k]) selectedExp = k;
    const char* picture = kItemPictures[selectedExp];

    if (DataExp* exp = row(selectedExp)) exp->Number -= 1;
    const int oldLevel = previewLevel;
    setNumberExp(selectedExp);

    const DataHero& hero = screen_.hero;
    slotExpTotal += expOf(selectedExp);
    previewExp = hero.HeroExp + static_cast<float>(slotExpTotal);
    while (previewExp > previewTotal) {
        previewLevel += 1;
        previewSpan = usableSpan(getHeroLv(previewLevel));
        const float before = previewTotal;
        previewTotal += previewSpan;
        // Past what a float can count in steps of the span, the level stops climbing.
        if (!(previewTotal > before)) break;
    }

    showPreviewOnHero(oldLevel, true);
    expInLevelLabel->setVisible(true);
    levelGainLabel->setVisible(true);
    panelPercentLabel->setVisible(true);
    pulsePreviewTexts(true);
    fillPreviewBars();
    showLevelUpButton();
    return picture;
}

void ExperiencePanel::selectExpClick() {
    screen_.buttonFeedback("SelectUpGrade.mp3");
    if (unitsOf(selectedExp) < 1) {
        screen_.enableBt(false);
        screen_.showNotify(true);
    } else {
        showButton(selectButton, false);
        for (int i = 0; i < kSlots; ++i) {
            if (expSlotIds[i] != 0) continue;
            const char* picture = getExpSelect();
            expSlotPictures[i]->setTexture(picture);
            // The flourish of a unit the last level-up spent would shrink the new one away.
            expSlotPictures[i]->stopAllActions();
            expSlotPictures[i]->runAction(scaleToDesign(kSlotIn, 0.83f));
            expSlotButtons[i]->setEnabled(true);
            const DataExp* exp = row(selectedExp);
            expSlotIds[i] = exp ? exp->ID : 0;
            break;
        }
    }
    if (screen_.tutExpStep == 1) {
        screen_.tutExpStep = 2;
        screen_.tutorial.setTutorial();
    }
}

void ExperiencePanel::dropExpClick() {
    screen_.buttonFeedback(kSelectSound);
    const int oldLevel = previewLevel;
    const DataHero& hero = screen_.hero;
    int removed = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (!expSlotSelected[i]) continue;
        const int item = itemWithId(exps, expSlotIds[i]);
        if (expSlotIds[i] >= 1 && item >= 0) {
            expSlotPictures[i]->runAction(eng::scaleTo(kSlotIn, 0));
            exps[item].Number += 1;
            removed = exps[item].ExpNumber;
            slotExpTotal -= removed;
            setNumberExp(item);
            expSlotIds[i] = 0;
        }
        break;
    }

    float inLevel = previewInLevel() - static_cast<float>(removed);
    while (inLevel < 0 && previewLevel > hero.HeroLv) {
        previewTotal -= previewSpan;
        previewLevel -= 1;
        previewSpan = usableSpan(getHeroLv(previewLevel));
        if (previewLevel == hero.HeroLv) {
            previewSpan = hero.HeroUpExp;
            previewTotal = hero.HeroTotalExp;
        }
        inLevel += previewSpan;
    }
    previewExp -= static_cast<float>(removed);

    showPreviewOnHero(oldLevel, false);
    HeroPanel& panel = screen_.heroPanel;
    if (previewLevel == hero.HeroLv) {
        panelExpBar->setPercentage(storedPercent());
        panel.setExpBar(storedPercent());
        levelUpArrow->setVisible(false);
    }
    bool empty = true;
    for (int id : expSlotIds) empty = empty && id == 0;
    if (empty) {
        showButton(levelUpButton, false);
        for (eng::Node* node : std::initializer_list<eng::Node*>{
                 levelUpPicture, expInLevelLabel, levelGainLabel, panelPercentLabel, levelUpArrow})
            node->setVisible(false);
        resetPreviewToStored();
        panel.hideIncrements();
    }
    pulsePreviewTexts(false);
    fillPreviewBars();
    resetBool();
}

// Without the database, or for a current hero without a row (whose default record would be
// written over another hero's), nothing is spent and nothing is written.
void ExperiencePanel::upExpClick() {
    screen_.buttonFeedback(kClickSound);
    if (screen_.heroHasRow()) {
        DatabaseSession db;
        if (db) commit(*db);
    }
    if (screen_.tutExpStep == 2) screen_.tutorial.endExperience();
}

void ExperiencePanel::commit(DuLieu& db) {
    Transaction transaction(db);
    commitUnits(db);
    DataHero& hero = screen_.hero;
    hero.HeroExp = previewExp;
    hero.HeroUpExp = previewSpan;
    hero.HeroTotalExp = previewTotal;
    hero.HeroLv = previewLevel;
    db.Execute(
        "UPDATE DataHero SET HeroLv = ? ,Atk = ? ,Def = ? ,Hp = ? ,Ki = ? ,Crit = ? "
        ",HeroExp = ?,HeroUpExp = ? ,HeroTotalExp = ? WHERE ID = ?",
        {hero.HeroLv, hero.Atk, hero.Def, hero.Hp, hero.Ki, hero.Crit, hero.HeroExp, hero.HeroUpExp,
         hero.HeroTotalExp, hero.ID});
    // The list holds the committed hero at once, and the slots' experience is spent: a tab or
    // a new unit before the settle counts nothing twice.
    screen_.patchHeroRow();
    slotExpTotal = 0;
    levelUpButton->runAction(eng::sequence(eng::delay(1), eng::fadeOut(0.4),
                                           eng::call([this] { settle(); }), eng::fadeIn(0.01)));
    screen_.skillPanel.unlockFormsAt(db, hero.HeroLv);
    transaction.commit();
}

// Every filled slot's unit is spent: its picture flourishes out and its item's count is written.
void ExperiencePanel::commitUnits(DuLieu& db) {
    for (int i = 0; i < kSlots; ++i) {
        if (expSlotIds[i] < 1) continue;
        std::vector<eng::Action*> flourish;
        for (float k : kSpentScales) flourish.push_back(scaleToDesign(kSpentStep, k));
        flourish.push_back(eng::scaleTo(kSpentOut, 0));
        expSlotPictures[i]->runAction(eng::sequence(flourish));
        const int item = itemWithId(exps, expSlotIds[i]);
        if (item >= 0)
            db.Execute("UPDATE DataExp SET Number = ? WHERE ID = ?",
                       {exps[item].Number, exps[item].ID});
        expSlotIds[i] = 0;
    }
    for (int k = 0; k < kItems; ++k) expCounts[k] = unitsOf(k);
}

// 1.4 s after a commit the panel shows the stored hero again, unless units were placed since
// or another tab has taken the hero panel for its own preview.
void ExperiencePanel::settle() {
    if (!screen_.expPanelShown) return;
    for (int id : expSlotIds)
        if (id != 0) return;
    const DataHero& hero = screen_.hero;
    HeroPanel& panel = screen_.heroPanel;
    showButton(levelUpButton, false);
    levelUpPicture->setVisible(false);
    panel.showLevel(hero.HeroLv);
    panel.expPercentLabel->setString(percentText(storedPercent()));
    panel.showStats(hero);
    for (eng::Node* node : std::initializer_list<eng::Node*>{spanLabel, expInLevelLabel,
                                                             panelPercentLabel, levelUpArrow})
        node->setVisible(false);
    panel.hideIncrements();
    panel.fillExpBar(storedPercent());
    panelExpBar->runAction(eng::progressTo(kBarFill, storedPercent()));
    resetPreviewToStored();
}

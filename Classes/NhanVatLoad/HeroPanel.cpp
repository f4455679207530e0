/*
 * Builds the hero's side of the screen from tables of rows and then keeps it up to date. Each row
 * names the member its node goes into, so build must run before a method that touches a bar, label
 * or arrow. Stored values go through showLevel, showExp and showStats; previews use separate
 * widgets, the increments, arrows and preview bar, so the stored figures stay on view beside them.
 * The panel keeps no figures of its own: callers pass level, percentages and statistics in each
 * time, and hideIncrements ends a statistics preview.
 */
#include "NhanVatLoad/HeroPanel.h"

#include "NhanVatLoad/Fonts.h"
#include "NhanVatLoad/NhanVatLoad.h"
#include "common/DesignActions.h"
#include "common/LevelShare.h"
#include "common/NodeRows.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

constexpr const char* kFullStar = "img_starArena.png";
constexpr const char* kEmptyStar = "img_starArena2.png";
constexpr const char* kUpArrow = "img_Up.png";
constexpr const char* kDownArrow = "img_Down.png";
constexpr int kStars = 5;
// Seconds a fill takes. Both bars use it, so fills started together also end together.
constexpr float kBarFill = 0.4f;
// Anchors at the middle of the left or right edge: when a text changes length, that edge stays put
// and the other one moves.
constexpr eng::Vec2 kLeft{0, 0.5f};
constexpr eng::Vec2 kRight{1, 0.5f};

constexpr const char* kModelSkin = "H_S1";
constexpr const char* kModelClip = "Idle_Stand";

using H = HeroPanel;
// The two rows share picture, place and scale, so the glow stands out only as startLoops enlarges
// it.
const NodeRow<HeroPanel> kPanelRows[] = {
    {.slot = &H::headerGlow,
     .name = "headerGlow",
     .file = "bg_bartop.png",
     .at = {-480, 255},
     .scale = {0.85f, 1}},
    {.slot = &H::header,
     .name = "header",
     .file = "bg_bartop.png",
     .at = {-480, 255},
     .scale = {0.85f, 1},
     .z = 10},
};

// Template for one star: build copies it and sets the place. Stars start hidden, and
// changeHeroStar shows them.
const NodeRow<HeroPanel> kStarRow = {.slot = &H::stars,
                                     .name = "stars",
                                     .file = kFullStar,
                                     .at = {0, 0},
                                     .scale = {1.4f, 1.4f},
                                     .z = 30,
                                     .visible = false};

// expBarBack, previewBar and expBar lie exactly over each other, so stored and previewed
// experience read on one scale. A new place or scale for one of them has to go to all three.
const NodeRow<HeroPanel> kBoardRows[] = {
    {.slot = &H::heroFrame,
     .name = "heroFrame",
     .file = "bg_charSelect.png",
     .at = {-480, 100},
     .z = 5},
    {.slot = &H::heroLight,
     .name = "heroLight",
     .file = "bg_lightSelect.png",
     .at = {-480, 160},
     .scale = {0.98f, 0.95f},
     .z = 5,
     .opacity = 200},
    {.slot = &H::rotatingLight,
     .name = "rotatingLight",
     .file = "bg_effectLight.png",
     .at = {-480, 130},
     .scale = {0.75f, 0.75f},
     .z = 5,
     .opacity = 200},
    {.slot = &H::ground,
     .name = "ground",
     .file = "bg_ground.png",
     .at = {-480, -20},
     .scale = {1, 0.93f},
     .z = 5},
    {.slot = &H::infoBoard,
     .name = "infoBoard",
     .file = "bg_info.png",
     .at = {-480, -180},
     .scale = {1, 1.1f},
     .z = 10},
    {.slot = &H::levelPlate,
     .name = "levelPlate",
     .file = "bg_shadowTitle.png",
     .at = {-480, -85},
     .scale = {0.85f, 1.1f},
     .z = 10},
    {.slot = &H::statsPlate,
     .name = "statsPlate",
     .file = "bg_shadowDetail.png",
     .at = {-480, -200},
     .scale = {0.85f, 1.4f},
     .z = 10},
    {.slot = &H::heroLevelLabel,
     .name = "heroLevelLabel",
     .file = kYellowFont,
     .at = {-597, -85},
     .scale = {0.75f, 0.75f},
     .z = 20,
     .anchor = kLeft},
    {.slot = &H::heroNameLabel,
     .name = "heroNameLabel",
     .file = kBlueFont,
     .at = {-485, 320},
     .scale = {0.85f, 0.85f},
     .z = 20},
    {.slot = &H::expCaption,
     .name = "expCaption",
     .file = kWhiteFont,
     .text = "EXP",
     .at = {-597, -135},
     .scale = {0.5f, 0.55f},
     .z = 20,
     .anchor = kLeft},
    {.slot = &H::expBarBack,
     .name = "expBarBack",
     .file = "img_barSmall.png",
     .at = {-450, -135},
     .scale = {0.55f, 0.7f},
     .z = 20},
    {.slot = &H::previewBar,
     .name = "previewBar",
     .file = "img_barPower.png",
     .at = {-450, -135},
     .scale = {0.55f, 0.7f},
     .z = 20,
     .rate = {1, 1}},
    {.slot = &H::expBar,
     .name = "expBar",
     .file = "img_barExp.png",
     .at = {-450, -135},
     .scale = {0.55f, 0.7f},
     .z = 20,
     .rate = {1, 1}},
    {.slot = &H::expPercentLabel,
     .name = "expPercentLabel",
     .file = kWhiteFont,
     .at = {-450, -135},
     .scale = {0.47f, 0.5f},
     .z = 20},
};

// One stat row r stands at y = -162 - 27 r; the caption, the value and the increment of each row
// are made row by row, then the five arrows.
constexpr float statRowY(int r) {
    // Row 0 stands at -162 and row 4 at -162 - 108 = -270. Caption, value, increment and arrow all
    // take their y from here, which keeps a row on one line.
    return -162.0f - 27.0f * r;
}
// Placeholder texts for increments that are still hidden; showStatChange and showGrowth both write
// the real text before they show a row.
constexpr const char* kFirstIncrements[kStatCount] = {"100", "10", "10", "10", "1.0"};

const NodeRow<HeroPanel> kStatCaptionRow = {.slot = &H::statCaptions,
                                            .name = "statCaptions",
                                            .file = kWhiteFont,
                                            .at = {-597, 0},
                                            .scale = {0.5f, 0.55f},
                                            .z = 20,
                                            .anchor = kLeft};
const NodeRow<HeroPanel> kStatValueRow = {.slot = &H::statValues,
                                          .name = "statValues",
                                          .file = kYellowFont,
                                          .at = {-535, 0},
                                          .scale = {0.46f, 0.55f},
                                          .z = 20,
                                          .anchor = kLeft};
// Anchored on its right edge at x -365, so a longer amount grows to the left and not into the
// arrow at -348.
const NodeRow<HeroPanel> kStatIncrementRow = {.slot = &H::statIncrements,
                                              .name = "statIncrements",
                                              .file = kGreenFont,
                                              .at = {-365, 0},
                                              .scale = {0.46f, 0.55f},
                                              .z = 20,
                                              .visible = false,
                                              .anchor = kRight};
const NodeRow<HeroPanel> kStatArrowRow = {.slot = &H::statArrows,
                                          .name = "statArrows",
                                          .file = kUpArrow,
                                          .at = {-348, 0},
                                          .scale = {0.8f, 0.9f},
                                          .z = 20,
                                          .visible = false};

}  // namespace

// The texts come last because showLevel, showExp and the name write to labels that kBoardRows
// creates.
void HeroPanel::build(const DataHero& hero) {
    buildNodeRows<HeroPanel>(*this, kPanelRows, screen_);
    for (int i = 0; i < kStars; ++i) {
        NodeRow<HeroPanel> star = kStarRow;
        // Steps of 50 from -580 give -580, -530, -480, -430 and -380, centred on the hero frame's
        // x of -480.
        star.at = {-580.0f + 50.0f * i, -25};
        buildNodeRows<HeroPanel>(*this, {&star, 1}, screen_);
    }
    buildNodeRows<HeroPanel>(*this, kBoardRows, screen_);
    buildStatRows(hero);
    heroNameLabel->setString(hero.HeroName);
    showLevel(hero.HeroLv);
    showExp(levelShare(hero.HeroExp, hero.HeroUpExp, hero.HeroTotalExp));
}

// The templates leave y at 0, and each copy gets its row's y before it is built. The vectors fill
// in row order, so index r means the same statistic in all four of them; showStats then needs the
// value labels in place.
void HeroPanel::buildStatRows(const DataHero& hero) {
    for (int r = 0; r < kStatCount; ++r) {
        for (NodeRow<HeroPanel> row : {kStatCaptionRow, kStatValueRow, kStatIncrementRow}) {
            row.at.y = statRowY(r);
            buildNodeRows<HeroPanel>(*this, {&row, 1}, screen_);
        }
        statCaptions[r]->setString(kStatNames[r]);
        statIncrements[r]->setString(kFirstIncrements[r]);
    }
    for (int r = 0; r < kStatCount; ++r) {
        NodeRow<HeroPanel> arrow = kStatArrowRow;
        arrow.at.y = statRowY(r);
        buildNodeRows<HeroPanel>(*this, {&arrow, 1}, screen_);
    }
    showStats(hero);
}

void HeroPanel::initHero(const std::string& name) {
    // A slash, a backslash or two dots in a row rule a name out: "a/b" and "..x" get the empty
    // model, while "a.b" is loaded. An empty name also passes this test and goes to load.
    const bool plainName = name.find('/') == std::string::npos &&
                           name.find('\\') == std::string::npos &&
                           name.find("..") == std::string::npos;
    eng::SkeletonData* data =
        plainName ? eng::SkeletonData::load(name) : eng::SkeletonData::emptyModel(name);
    heroModel = eng::SkeletonNode::createWithData(data);
    heroModel->setSkin(kModelSkin);
    placeNode(heroModel, "heroModel", {-480, 100}, {0.35f, 0.35f}, &screen_, 20);
    heroModel->setAnimation(0, kModelClip, true);
}

// All five go back to empty before any is filled, so a drop from 5 to 3 leaves no full star
// behind. The range check comes after that reset and keeps the index below within the five stars.
void HeroPanel::changeHeroStar(int n) {
    for (eng::Sprite* star : stars) {
        star->setTexture(kEmptyStar);
        star->setVisible(true);
    }
    if (n < 1 || n > kStars) return;
    for (int i = 0; i < n; ++i) stars[i]->setTexture(kFullStar);
}

void HeroPanel::startLoops() {
    // One full turn every 5 seconds.
    rotatingLight->runAction(eng::repeatForever(eng::rotateBy(5, 360)));
    // Each round snaps the glow back to the header's size and full opacity in 0.001 s, then lets
    // it grow and fade for 1.2 s. It is fully faded when the next round starts, so the jump back
    // in size is not seen.
    headerGlow->runAction(eng::repeatForever(
        eng::sequence(eng::spawn(scaleToDesign(0.001, {0.85f, 1.0f}), eng::fadeIn(0.001)),
                      eng::spawn(scaleToDesign(1.2, {0.9f, 1.15f}), eng::fadeOut(1.2)))));
}

void HeroPanel::showLevel(int level) {
    heroLevelLabel->setString(eng::format("Level %d", level));
}

// Bar and label change together here. setExpBar and the fill methods leave the label alone, so a
// caller that uses them has to update the percentage itself.
void HeroPanel::showExp(float percent) {
    expBar->setPercentage(percent);
    expPercentLabel->setString(percentText(percent));
}

// Row r reads the hero's field through kHeroStat[r], so that table has to keep the row order of
// the captions.
void HeroPanel::showStats(const DataHero& hero) {
    for (int r = 0; r < kStatCount; ++r) statValues[r]->setString(statText(r, hero.*kHeroStat[r]));
}

// A row whose change is 0 is skipped, not hidden, and would keep an earlier preview. Call
// hideIncrements first, as EquipmentPanel::resetUpStatHero does.
void HeroPanel::showStatChange(const StatValues& preview) {
    for (int r = 0; r < kStatCount; ++r) {
        const float v = preview.*kStatValue[r];
        if (v == 0) continue;
        const bool gain = v > 0;
        // The text takes the amount without its sign, since colour and arrow carry the direction:
        // -12 is written as 12, in red with the down arrow.
        statIncrements[r]->setString(statText(r, gain ? v : -v));
        statIncrements[r]->setFont(gain ? kGreenFont : kRedFont);
        statIncrements[r]->setVisible(true);
        statArrows[r]->setTexture(gain ? kUpArrow : kDownArrow);
        statArrows[r]->setVisible(true);
    }
}

// Unlike showStatChange this skips no row, so a growth of 0 is shown too. Font and arrow are set
// again because an earlier loss may have left them red and pointing down.
void HeroPanel::showGrowth(const StatValues& growth) {
    setGrowthTexts(growth);
    for (int r = 0; r < kStatCount; ++r) {
        statIncrements[r]->setFont(kGreenFont);
        statIncrements[r]->setVisible(true);
        statArrows[r]->setTexture(kUpArrow);
        statArrows[r]->setVisible(true);
    }
}

// Split from showGrowth so that texts already on view can change alone; on hidden rows the new
// text stays unseen.
void HeroPanel::setGrowthTexts(const StatValues& growth) {
    for (int r = 0; r < kStatCount; ++r)
        statIncrements[r]->setString(statText(r, growth.*kStatValue[r]));
}

// Only visibility changes: texts, fonts and arrow pictures keep their last state until the next
// preview sets them.
void HeroPanel::hideIncrements() {
    for (int r = 0; r < kStatCount; ++r) {
        statIncrements[r]->setVisible(false);
        statArrows[r]->setVisible(false);
    }
}

// Sets the bar with no animation, which also fixes the point a following fillExpBar starts from:
// setting 0 and then filling to 30 runs the bar from 0 to 30.
void HeroPanel::setExpBar(float percent) {
    expBar->setPercentage(percent);
}

void HeroPanel::fillExpBar(float percent) {
    expBar->runAction(eng::progressTo(kBarFill, percent));
}

void HeroPanel::fillPreviewBar(float percent) {
    previewBar->runAction(eng::progressTo(kBarFill, percent));
}

void HeroPanel::setPreviewBar(float percent) {
    previewBar->setPercentage(percent);
}

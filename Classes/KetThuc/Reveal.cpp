// The reveal of what was won, timed from its start: the title rises, the stars fly onto their
// slots (or a message shows), the hero rows slide in, the reward rows and drops pop in, and the
// end step at 1.3 s applies the experience and opens what the player must see next.
#include <iterator>

#include "KetThuc/KetThuc.h"
#include "QuangCao/QuangCao.h"
#include "common/DesignActions.h"
#include "common/NumberText.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/host/RateKit.h"
#include "engine/runtime/Director.h"

namespace {

using eng::Vec2;

constexpr double kFade = 0.2;
constexpr double kTitleRise = 0.4;
constexpr int kTutorialBackHome = 4;
constexpr size_t kRatePromptMap = 6;

// The star slots' places and reveal scales, and each gold star's flight: its wait, its scale
// in flight (and at the top of its shine) and the wait before each shine.
struct StarMotion {
    Vec2 slot;
    float slotScale;
    double flightWait;
    float flightScale;
    double shineWait;
};
constexpr StarMotion kStarMotions[] = {
    {{-150, 200}, 1.6f, 0, 2.3f, 0},
    {{0, 225}, 2, 0.2, 2.6f, 0.1},
    {{150, 200}, 1.6f, 0.4, 2.3f, 0.2},
};
constexpr double kFlight = 0.3;
constexpr double kShine = 1.5;

// Whether gold star k lands as won.
bool starWon(int star, int winStar) {
    switch (star) {
        case 0:
            return winStar != 0;
        case 1:
            return winStar == 2 || winStar == 3;
        default:
            return winStar == 3;
    }
}

// A hero row's elements at their final place for row 0 (each row lies 150 below the one before)
// and their scale; they slide in from 700 to the left.
struct RowElement {
    std::vector<eng::Sprite*> KetThuc::*sprites;
    std::vector<eng::Label*> KetThuc::*labels;
    std::vector<eng::ProgressBar*> KetThuc::*bars;
    Vec2 at;
    Vec2 scale;
};
constexpr RowElement kRowElements[] = {
    {&KetThuc::heroRowBg, nullptr, nullptr, {-460, 240}, {0.75f, 0.75f}},
    {&KetThuc::heroIconFrame, nullptr, nullptr, {-600, 235}, {0.75f, 0.75f}},
    {&KetThuc::heroIcon, nullptr, nullptr, {-600, 235}, {0.75f, 0.75f}},
    {nullptr, nullptr, &KetThuc::expBarBack, {-440, 225}, {0.65f, 0.65f}},
    {nullptr, nullptr, &KetThuc::expBar, {-440, 225}, {0.65f, 0.65f}},
    {nullptr, &KetThuc::levelLabel, nullptr, {-545, 260}, {0.7f, 0.65f}},
    {nullptr, &KetThuc::expPercentLabel, nullptr, {-440, 225}, {0.45f, 0.45f}},
    {nullptr, &KetThuc::expGainLabel, nullptr, {-315, 260}, {0.5f, 0.45f}},
};
constexpr float kRowStep = 150;
constexpr float kSlideFrom = 700;
constexpr double kRowWait = 0.2;
// The lower rows' percentage text sits a little higher in its row.
constexpr int kFirstRaisedRow = 2;
constexpr float kRaisedPercent = 10;

eng::Node* rowNode(KetThuc& s, const RowElement& e, int row) {
    if (e.sprites) return (s.*e.sprites)[row];
    if (e.labels) return (s.*e.labels)[row];
    return (s.*e.bars)[row];
}

// Rows shown: 1, 2 for two or three, 4 for four or more.
int rowsFor(int count) {
    if (count < 1) return 0;
    if (count == 1) return 1;
    return count < 4 ? 2 : 4;
}

// The reward rows' start places and scales: one row alone in the middle, or honors and gems
// side by side.
struct RewardRow {
    eng::Sprite* KetThuc::*icon;
    eng::Label* KetThuc::*bonus;
    eng::Label* KetThuc::*amount;
    float x;
    float iconScale;
    float bonusScale;
};
constexpr RewardRow kHonorsAlone{
    &KetThuc::honorIcon, &KetThuc::honorBonusLabel, &KetThuc::honorLabel, 470, 5, 0};
constexpr RewardRow kGemsAlone{
    &KetThuc::gemIcon, &KetThuc::gemBonusLabel, &KetThuc::gemLabel, 470, 0, 5};
constexpr RewardRow kHonorsBeside{
    &KetThuc::honorIcon, &KetThuc::honorBonusLabel, &KetThuc::honorLabel, 380, 0, 5};
constexpr RewardRow kGemsBeside{
    &KetThuc::gemIcon, &KetThuc::gemBonusLabel, &KetThuc::gemLabel, 560, 0, 5};

eng::Action* fadeInScaling(double seconds, Vec2 scale) {
    return eng::spawn(eng::fadeIn(seconds), scaleToDesign(seconds, scale));
}

eng::Action* slideIn(Vec2 to) {
    return eng::spawn(moveToDesign(kFade, to), eng::fadeIn(kFade));
}

}  // namespace

void KetThuc::Effect() {
    resultTitle->runAction(
        eng::spawn(scaleToDesign(kTitleRise, 1), moveToDesign(kTitleRise, {0, 50})));
    resultTitle->runAction(eng::sequence(eng::fadeIn(kTitleRise), eng::call([this] { starStep(); }),
                                         eng::delay(0.1), eng::call([this] { rowsStep(); }),
                                         eng::delay(0.8), eng::call([this] { endStep(); })));
}

void KetThuc::starStep() {
    resultTitle->runAction(
        eng::repeatForever(eng::sequence(scaleToDesign(0.8, 1), scaleToDesign(0.8, 1.1f))));
    if (results().title == TitleArea::Stars)
        showStars();
    else
        showMessage();
}

// The hidden gold stars fly and shine too, unseen.
void KetThuc::showStars() {
    for (int k = 0; k < kStars; ++k) {
        const StarMotion& m = kStarMotions[k];
        starSlot[k]->runAction(fadeInScaling(0.2, {m.slotScale, m.slotScale}));
        const bool shown = winStar >= 1 && winStar <= kStars && k < winStar;
        goldStar[k]->setVisible(shown);
        goldStar[k]->runAction(
            eng::sequence(eng::delay(m.flightWait),
                          eng::spawn(scaleToDesign(kFlight, m.flightScale),
                                     moveToDesign(kFlight, m.slot), eng::fadeIn(kFlight)),
                          eng::call([this, k] { landStar(k); })));
    }
}

void KetThuc::landStar(int star) {
    const StarMotion& m = kStarMotions[star];
    if (starWon(star, winStar)) starSlot[star]->setTexture("GoldStar.png");
    goldStar[star]->runAction(eng::repeatForever(
        eng::sequence(eng::delay(m.shineWait),
                      eng::spawn(scaleToDesign(kShine, m.flightScale), eng::fadeOut(kShine)),
                      eng::spawn(scaleToDesign(0.001, m.slotScale), eng::fadeIn(0.001)))));
}

void KetThuc::showMessage() {
    const TitleArea title = results().title;
    if (title == TitleArea::SurvivalMessage)
        messageLabel->setString(
            eng::format("              Congratulation! \n You Get Reward %s Exps!",
                        coverExp(static_cast<float>(winStar)).c_str()));
    else if (title == TitleArea::ArenaMessage)
        messageLabel->setString(
            eng::format("You Defeated %lld Enemies", static_cast<long long>(winStar) + 1));
    messageLabel->setVisible(title != TitleArea::Empty);
    placeAt(messageLabel, {0, 190});
    messageLabel->runAction(fadeInScaling(0.2, {0.8f, 0.8f}));
}

void KetThuc::rowsStep() {
    EffectPlayer(results().rows);
    if (!results().rewardAreas) return;
    EffectDropItem(secondDropShown);
    EffectReward(gemsWithHonors, gemsAlone);
}

void KetThuc::EffectPlayer(int count) {
    const int rows = rowsFor(count);
    for (int i = 0; i < rows; ++i) {
        const float down = kRowStep * static_cast<float>(i);
        for (const RowElement& e : kRowElements) {
            Vec2 to{e.at.x, e.at.y - down};
            if (e.labels == &KetThuc::expPercentLabel && i >= kFirstRaisedRow)
                to.y += kRaisedPercent;
            eng::Node* node = rowNode(*this, e, i);
            scaleAt(node, e.scale);
            placeAt(node, {to.x - kSlideFrom, to.y});
            node->runAction(eng::sequence(eng::delay(kRowWait * i), slideIn(to)));
        }
        placeAt(newSkillLabel[i], {-590, 265 - down});
        scaleAt(newSkillLabel[i], 9);
        scaleAt(levelUpMark[i], 1);
    }
}

void KetThuc::EffectDropItem(bool twoDrops) {
    rewardBar->runAction(eng::spawn(scaleToDesign(kFade, {0.48f, 1.3f}), eng::fadeTo(kFade, 200)));
    placeAt(itemDropTitle, {900, -40});
    scaleAt(itemDropTitle, {0.9f, 0.8f});
    itemDropTitle->runAction(slideIn({470, -40}));
    const Vec2 oneAt{470, -170};
    const Vec2 firstAt{380, -170};
    const Vec2 secondAt{560, -170};
    placeAt(dropItem1, twoDrops ? firstAt : oneAt);
    scaleAt(dropItem1, 0);
    const float grown = twoDrops ? 1 : 1.1f;
    dropItem1->runAction(eng::sequence(eng::delay(1), fadeInScaling(kFade, {grown, grown})));
    if (!twoDrops) return;
    placeAt(dropItem2, secondAt);
    scaleAt(dropItem2, 0);
    dropItem2->runAction(eng::sequence(eng::delay(1), fadeInScaling(kFade, {1, 1})));
}

// The bonus labels stay hidden at their start scale until a doubling brings them in.
void KetThuc::EffectReward(bool both, bool gemsOnly) {
    placeAt(rewardTitle, {900, 240});
    scaleAt(rewardTitle, {0.9f, 0.8f});
    rewardTitle->runAction(slideIn({470, 240}));
    const RewardRow* rows[2] = {&kHonorsAlone, nullptr};
    if (both) {
        rows[0] = &kHonorsBeside;
        rows[1] = &kGemsBeside;
    } else if (gemsOnly) {
        rows[0] = &kGemsAlone;
    }
    const float iconTo = both ? 1 : 1.1f;
    for (const RewardRow* row : rows) {
        if (!row) continue;
        eng::Sprite* icon = this->*row->icon;
        eng::Label* amount = this->*row->amount;
        eng::Label* bonus = this->*row->bonus;
        placeAt(icon, {row->x, 100});
        scaleAt(icon, row->iconScale);
        placeAt(bonus, {row->x + 20, 65});
        scaleAt(bonus, row->bonusScale);
        placeAt(amount, {row->x, 140});
        scaleAt(amount, 0);
        icon->runAction(eng::sequence(eng::delay(0.8), fadeInScaling(kFade, {iconTo, iconTo})));
        amount->runAction(eng::sequence(eng::delay(0.9), fadeInScaling(kFade, {0.8f, 0.75f})));
    }
}

void KetThuc::EffectxReward(bool videoReady) {
    if (!videoReady) return;
    const std::pair<eng::Node*, Vec2> offer[] = {
        {watchButton, {140, -150}}, {videoIcon, {58, -150}}, {watchLabel, {90, -150}}};
    for (const auto& [node, at] : offer) {
        node->runAction(eng::fadeIn(kFade));
        placeAt(node, at);
    }
    // The offer's button answers from now on, once no notice is open.
    offerShown_ = true;
    answerButtons();
}

void KetThuc::endStep() {
    if (results().experience) {
        EffectExpLv();
        checkUnlockSkill(0.5f);
    }
    if (tutorialStep == kTutorialBackHome)
        leadTutorialHome();
    else if (randomItemToken)
        showRandomItem(true);
    else if (newSkillUnlocked)
        showNotify(true);
    else
        closeButton->setEnabled(true);
    closeButton->runAction(eng::fadeIn(kFade));
    if (doublingOffered()) {
        if (doubledForGood())
            doubleReward();
        else
            EffectxReward(QuangCao::IsVideoRequest());
    }
    showRatePrompt();
}

void KetThuc::leadTutorialHome() {
    tutorialShade->runAction(eng::fadeTo(0.3, 150));
    tutorialBand->runAction(
        eng::sequence(scaleToDesign(0.2, {1, 1.4f}), eng::call([this] {
                          tutorialLabel->setVisible(true);
                          tutorialLabel->setString("Tap Here To Back Home.");
                          tutorialHand->runAction(eng::fadeIn(kFade));
                          closeButton->setLocalZOrder(1000);
                          closeButton->setEnabled(true);
                          placeAt(tutorialHand, {640, 300});
                          tutorialHand->runAction(eng::repeatForever(
                              eng::sequence(scaleToDesign(0.5, 1.3f), scaleToDesign(0.5, 1.5f))));
                      })));
}

// Only after a win, while the seventh map is open in the free chapters.
void KetThuc::showRatePrompt() {
    if (!battleWon || !ratePromptArmed || mapRows.size() <= kRatePromptMap) return;
    if (mapRows[kRatePromptMap].FreeUnlock != "No") return;
    eng::RateKit::shared().show(true);
}

// The doubled reward of a map battle, paid at most once per screen: with the battle's result for
// a player whose setting holds the permanent doubling, or after a watched video from the x2 offer
// at the notice's OK. Also the notice's text, which of the screen's buttons answer, and the rate
// prompt's answer.
#include "KetThuc/Draws.h"
#include "KetThuc/KetThuc.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "common/GameSettings.h"
#include "engine/actions/NodeActions.h"

namespace {

// A credit of this much or more doubles every map battle for good and is never spent.
constexpr int kPermanentDoubling = 100;

bool videoCredit(int value) {
    return value >= 1 && value < kPermanentDoubling;
}

// The bonus label fades in, grown, and then pulses for ever.
eng::Action* bonusPulse(float grown) {
    return eng::sequence(
        eng::spawn(eng::fadeIn(0.2), scaleToDesign(0.2, grown)),
        eng::repeatForever(eng::sequence(scaleToDesign(0.3, 1), scaleToDesign(0.15, 1.1f))));
}

}  // namespace

bool KetThuc::doublingOffered() const {
    return tutorialStep == 0 && results().doubled;
}

bool KetThuc::doubledForGood() const {
    return doubleRewardValue >= kPermanentDoubling;
}

void KetThuc::WatchClick() {
    QuangCao::TapTic();
    if (!QuangCao::IsVideoRequest()) return;
    QuangCao::ShowDoubleVideo();
    videoPending = true;
}

// The credit is taken in one step of the store, so a credit the host adds meanwhile is not
// lost; a value outside the credit's range goes back untouched.
void KetThuc::pollDoubleVideo() {
    if (!videoPending) return;
    const GameSettings settings;
    if (!videoCredit(settings.get(kUserDoubleReward))) return;
    const int taken = settings.take(kUserDoubleReward);
    if (!videoCredit(taken)) {
        settings.add(kUserDoubleReward, taken);
        return;
    }
    videoPending = false;
    doubleRewardValue = 0;
    offerShown_ = false;
    watchButton->setVisible(false);
    videoIcon->setVisible(false);
    watchLabel->setVisible(false);
    doubleRewardGranted = true;
    showNotify(true);
}

void KetThuc::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    showNotify(false);
    if (doubleRewardGranted) doubleReward();
}

// Shown once; the permanent doubling was paid with the battle's result.
void KetThuc::doubleReward() {
    if (doubleShown_) return;
    doubleShown_ = true;
    if (honorBonusLabel->isVisible()) honorBonusLabel->runAction(bonusPulse(1.3f));
    if (gemBonusLabel->isVisible()) gemBonusLabel->runAction(bonusPulse(1.4f));
    payDoubledReward();
}

// The shown bonuses: the honors always, the gems when the battle paid its gem bonus.
bool KetThuc::addDoubledReward() {
    if (doublePaid_) return false;
    doublePaid_ = true;
    if (honorBonusLabel->isVisible()) honorCount = addAmount(honorCount, honorsWon);
    if (gemBonusLabel->isVisible()) gemCount = addAmount(gemCount, gemsWon);
    return true;
}

// At the notice's OK, or on the way out when the screen is left under the notice.
void KetThuc::payDoubledReward() {
    if (!addDoubledReward()) return;
    const GameSettings settings;
    if (honorBonusLabel->isVisible()) settings.set(kUserHonors, honorCount);
    if (gemBonusLabel->isVisible()) settings.set(kUserGems, gemCount);
    // A video's credit is spent; the permanent doubling stays.
    if (doubleRewardValue < kPermanentDoubling) {
        settings.take(kUserDoubleReward);
        doubleRewardValue = 0;
    }
}

// The text is chosen on opening and closing alike: the doubling wins over a new skill.
void KetThuc::showNotify(bool open) {
    if (doubleRewardGranted)
        notice.notifyText1->setString("Get x2 Reward Success.");
    else if (newSkillUnlocked)
        notice.notifyText1->setString("Your Hero Have New Skill.");
    noticeOpen_ = open;
    answerButtons();
    if (open)
        notice.open();
    else
        notice.close();
}

// None answers while the notice is open. Otherwise the close button answers unless the
// random-item draw holds it, the x2 offer's button while the offer stands, and the draw's button
// while it waits for its tap.
void KetThuc::answerButtons() {
    closeButton->setEnabled(!noticeOpen_ && !drawOpen_);
    watchButton->setEnabled(!noticeOpen_ && offerShown_);
    randomButton->setEnabled(!noticeOpen_ && randomButton->isVisible());
}

void KetThuc::onRated() {
    GameSettings().set(kUserVote, 0);
}

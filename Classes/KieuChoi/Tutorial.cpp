// The battle tutorial: which lessons open at the start of the fight and the prompts the loop
// opens by itself. For now a lesson that opens shows nothing; the lessons come with the
// tutorial.
#include "KieuChoi/KieuChoi.h"
#include "engine/actions/NodeActions.h"

namespace {

constexpr float kTutorialArmed = 0.1f;
constexpr float kTutorialPrompt = 5;
constexpr double kSkipFadeOnPower = 0.2;

// The tutorial prompts the loop starts by itself: the step that arms one, the step it leaves
// and the lesson it opens.
struct TutorialPrompt {
    int fromStep, toStep, lesson;
};
constexpr TutorialPrompt kTutorialPrompts[] = {{1, 2, 1}, {2, 3, 2}};

}  // namespace

void BattleTutorial::startLessons() {
    const bool firstLessons = state.tutorialStep >= 1 && state.tutorialStep <= 3;
    const bool skillLesson = state.skillTutorialStep >= 1 && traits().free();
    if (!firstLessons && !skillLesson) return;
    state.tutorialOn = true;
    state.tutorialTimer = 0;
    StartTutorial(firstLessons ? 0 : 3);
}

void BattleTutorial::advancePrompt(float dt) {
    if (state.tutorialTimer < kTutorialArmed) return;
    state.tutorialTimer += dt;
    if (state.tutorialTimer < kTutorialPrompt) return;
    state.sceneLocked = true;
    state.tutorialTimer = 0;
    for (const TutorialPrompt& prompt : kTutorialPrompts) {
        if (state.tutorialStep != prompt.fromStep) continue;
        state.tutorialStep = prompt.toStep;
        StartTutorial(prompt.lesson);
        return;
    }
}

void BattleTutorial::StartTutorial(int) {}

bool BattleTutorial::hideSkipButton() {
    if (!skipButton || !skipButton->isVisible()) return false;
    skipButton->setVisible(false);
    skipButton->runAction(eng::fadeOut(kSkipFadeOnPower));
    return true;
}

// The steps of the main tutorial as kUserTutorial holds them: the first battle's lessons, then
// the home's hero button, hero selection and hero development lead the player on, and 0 once it
// is over; and the steps of the skill lessons as kUserTutUseSkill holds them. The screens that
// take part compare and write these names, not numbers.
#pragma once

enum TutorialStep {
    TutorialDone = 0,
    // The first battle's lessons under way; a battle left before the combo lesson ends starts
    // them again, since only 4 is saved.
    TutorialMoveLesson = 1,
    TutorialAttackLesson = 2,
    TutorialComboLesson = 3,
    TutorialBackHome = 4,
    TutorialPickHero = 5,
    TutorialEquip = 6,
    TutorialEquipItem = 7,
    TutorialUpgradeItem = 8,
};

// The skill lessons of a free battle: pending until played; the battle passes through the power,
// skill and closing lessons and saves only the last step, 0.
enum SkillTutorialStep {
    SkillTutorialDone = 0,
    SkillTutorialPending = 1,
    SkillTutorialPower = 2,
    SkillTutorialUse = 3,
    SkillTutorialClosing = 4,
};

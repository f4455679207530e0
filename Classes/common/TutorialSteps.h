// The steps of the main tutorial as kUserTutorial holds them: the first battle's lessons, then
// the home's hero button, hero selection and hero development lead the player on, and 0 once it
// is over. The screens that take part compare and write these names, not numbers.
#pragma once

enum TutorialStep {
    TutorialDone = 0,
    // 1 to 3: the first battle's move, attack and combo lessons.
    TutorialBackHome = 4,
    TutorialPickHero = 5,
    TutorialEquip = 6,
    TutorialEquipItem = 7,
    TutorialUpgradeItem = 8,
};

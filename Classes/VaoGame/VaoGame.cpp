#include "VaoGame/VaoGame.h"

#include "DuLieu/DatabaseSession.h"
#include "common/FirstLaunchSettings.h"
#include "common/GameModes.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/Screens.h"
#include "common/TimeStamps.h"
#include "engine/actions/NodeActions.h"
#include "engine/runtime/Director.h"

namespace {
constexpr const char* kCreateText = "Create Resources...";
constexpr const char* kUpdateText = "Update database....";
constexpr const char* kStatusFont = "fonts/UGreenFont.fnt";

constexpr double kShowStatusAt = 0.5;
constexpr double kSetUpAfterStatus = 1.0;
constexpr double kBattleAfterSetUp = 3.0;
constexpr double kHomeAfter = 2.0;

}  // namespace

VaoGame* VaoGame::createScene() {
    return eng::create<VaoGame>();
}

bool VaoGame::init() {
    if (!Scene::init()) return false;
    DefaultSetting();
    return true;
}

void VaoGame::onExit() {
    removeAllChildren();
    statusLabel = nullptr;
    eng::Director::getInstance()->purgeCachedData();
    Scene::onExit();
}

std::string VaoGame::CurrentTime() {
    return ::CurrentTime();
}

void VaoGame::DefaultSetting() {
    createStatusLabel();
    // Only a store that never held the version is new: a version that reads as nothing (a row
    // damaged by hand, say) must not reseed every setting over the player's own.
    if (!GameSettings().has(kUserUpdate)) {
        runFirstLaunch();
        return;
    }
    const int version = GameSettings().get(kUserUpdate);
    if (DuLieu::sharedDB()->FileReplacedAtStart())
        remakeDatabase();
    else if (version == 3)
        upgradeToVersion4();
    else if (version == 2)
        upgradeToVersion3();
    openHomeLater();
}

void VaoGame::createStatusLabel() {
    statusLabel = eng::Label::createWithBMFont(kStatusFont, kCreateText);
    statusLabel->setAnchorPoint({0.5f, 0.5f});
    statusLabel->setVisible(false);
    placeNode(statusLabel, "statusLabel", {0, -200}, {1, 1}, this, 10);
}

// Shows the label with the status text and starts its endless blink.
void VaoGame::showStatus(const std::string& text) {
    statusLabel->setString(text);
    statusLabel->setVisible(true);
    statusLabel->runAction(eng::repeatForever(eng::sequence(eng::fadeOut(0.3), eng::fadeIn(0.2))));
}

void VaoGame::runFirstLaunch() {
    runAction(eng::sequence(
        eng::delay(kShowStatusAt), eng::call([this] { showStatus(kCreateText); }),
        eng::delay(kSetUpAfterStatus), eng::call([this] { setUpFirstLaunch(); }),
        eng::delay(kBattleAfterSetUp), eng::call([] { openScreen(Screen::Battle); })));
}

// Creates and seeds the nine tables, then writes the first-launch settings; the version comes
// last and only once the tables are in place, so a launch that could not open the file is
// retried next time.
void VaoGame::setUpFirstLaunch() {
    bool seeded = false;
    if (DatabaseSession db; db) seeded = db->CreateAndSeedAll();
    for (const FirstLaunchSetting& s : firstLaunchSettings(CurrentTime())) {
        if (s.key == std::string_view(kUserUpdate.name) && !seeded) continue;
        GameSettings().write(s.key, s.value);
    }
}

// A database moved aside at start is made anew as a first launch makes it, at the current
// version, stored with its tables: a version left behind would have the next launch upgrade
// them again. The player's settings stay.
void VaoGame::remakeDatabase() {
    DatabaseSession db;
    if (!db || !db->CreateAndSeedAll({{kUserUpdate, 4}})) return;
    showStatus(kCreateText);
}

// Version 3 to 4: chapters X and XI and the last team maps, stored with the version that says
// they are there, so that no launch appends them twice.
void VaoGame::upgradeToVersion4() {
    GameSettings().set(kUserVote, 1);
    DatabaseSession db;
    if (!db || !db->UpgradeStep3To4({{kUserUpdate, 4}})) return;
    showStatus(kUpdateText);
}

// Version 2 to 3: the team maps misnamed "PiezaG" become "PizeaG".
void VaoGame::upgradeToVersion3() {
    DatabaseSession db;
    if (!db || !db->UpgradeStep2To3({{kUserUpdate, 3}})) return;
    showStatus(kUpdateText);
}

void VaoGame::openHomeLater() {
    runAction(eng::sequence(eng::delay(kHomeAfter), eng::call([] {
                                GameSettings().set(kUserModeGame, ModeNone);
                                openScreen(Screen::Home);
                            })));
}

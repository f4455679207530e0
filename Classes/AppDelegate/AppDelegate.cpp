#include "AppDelegate/AppDelegate.h"

#include "DuLieu/DatabaseSession.h"
#include "QuangCao/QuangCao.h"
#include "QuangCao/RewardCallbacks.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "common/Screens.h"
#include "engine/runtime/Director.h"
#include "engine/services/Diagnostics.h"
#include "engine/services/Settings.h"

namespace {
constexpr const char* kViewName = "ZorvikQuelmar";
}

AppDelegate::AppDelegate() {
    RegisterRewardCallbacks();
    registerScreens();
}

// Nothing of the game holds its database once the application is gone.
AppDelegate::~AppDelegate() {
    DuLieu::sharedDB()->ReleaseFile();
}

void AppDelegate::initGLContextAttrs() {
    setGLContextAttrs({8, 8, 8, 8, 24, 8, false});
}

bool AppDelegate::applicationDidFinishLaunching() {
    QuangCao::IOSSetup();
    // The settings live in the database: nothing holds it while the start looks at it.
    eng::Settings::shared().close();
    // A database the game cannot write would lose every change without a word: no start.
    if (!DuLieu::sharedDB()->CheckFileAtStart(kDatabaseFile)) return false;
    std::string why;
    if (!openSettingsStore(&why)) {
        eng::Diagnostics::report(why);
        return false;
    }
    eng::Director* director = eng::Director::getInstance();
    if (!director->hasView()) director->createView(kViewName);
    director->setDesignResolution(director->frameSize());
    openScreen(Screen::Start);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
}

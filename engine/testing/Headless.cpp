/*
 * Runs an application without a window, from a clean engine world to its teardown. start() must
 * succeed before launch(), and frames are then stepped by hand through the Director. The engine's
 * state is reached through static calls, so a second run started alongside would reset the first
 * one's world.
 */
#include "engine/testing/Headless.h"

#include <filesystem>
#include <system_error>

#include "engine/host/FakeHost.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace eng::testing {

Headless::Headless(HeadlessOptions options) : options_(std::move(options)) {}

Headless::~Headless() {
    shutdown();
}

bool Headless::start(std::string* error) {
    shutdown();
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    // This test decides, not the error code above: a directory that already exists is as good as a
    // new one.
    if (options_.dataDir.empty() || !std::filesystem::is_directory(options_.dataDir)) {
        if (error) *error = "cannot use data directory \"" + options_.dataDir + "\"";
        return false;
    }
    resetWorld();
    NativeCallbacks::clearHandlers();
    host_ = &FakeHost::install();
    // Set before the steps that can fail, since shutdown() does nothing without it.
    started_ = true;

    // Must come before the store is opened, which reads this path back.
    Files::setWritablePath(options_.dataDir);
    Files::setAssetRoots(options_.assetRoots);
    std::string why;
    if (options_.ownSettingsStore && !Settings::shared().open(Files::writablePath(), &why)) {
        shutdown();
        if (error) *error = why;
        return false;
    }
    // Tests whether a seed was given, not its value, so 0 counts as a seed.
    if (options_.seed) Random::seed(*options_.seed);
    if (options_.clock) WallClock::set(*options_.clock);
    Director::getInstance()->setFrameSize(options_.frameSize);
    return true;
}

bool Headless::launch(std::unique_ptr<Application> app) {
    Application::install(std::move(app));
    Application* current = Application::current();
    current->initGLContextAttrs();
    const bool launched = current->applicationDidFinishLaunching();
    // The first frame runs even when the launch answered false.
    Director::getInstance()->stepFrame();
    return launched;
}

void Headless::runSeconds(double seconds) {
    Director::getInstance()->advanceSeconds(seconds);
}

// An ended application is noticed before keepGoing() is asked, and no frame runs if it says no at
// once.
void Headless::runWhile(const std::function<bool()>& keepGoing) {
    Director* director = Director::getInstance();
    while (!director->hasEnded() && keepGoing()) director->stepFrame();
}

void Headless::shutdown() {
    // Lets start() and the destructor call this at any time, even after a failed start.
    if (!started_) return;
    started_ = false;
    // Scenes may point at the application's data: they go first.
    resetWorld();
    Application::destroyCurrent();
    NativeCallbacks::clearHandlers();
    host_ = nullptr;
    Settings::shared().close();
}

}  // namespace eng::testing

// The native side of the host activity: the JVM loads the library, the activity creates the
// application object, and its video services report rewards through ten native methods whose
// exported names follow the JNI rule for the activity class (kHostActivityClass).
#include <jni.h>

#include <atomic>
#include <memory>

#include "AppDelegate/AppDelegate.h"
#include "JniHostBridge.h"
#include "QuangCao/RewardCallbacks.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NativeCallbacks.h"
#include "engine/runtime/Application.h"

namespace {
std::atomic<JavaVM*> loadedVm{nullptr};
}  // namespace

// The JVM loads the library: its VM is kept for the bridge, which may be called on threads the
// JVM has not attached yet.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    loadedVm = vm;
    return JNI_VERSION_1_6;
}

// The activity is created (on launch, or anew after Android destroyed the old one): the bridge
// to it is installed and a new application object replaces the earlier one.
extern "C" JNIEXPORT void JNICALL Java_com_zorvikquelmar_game_AppActivity_nativeInit(JNIEnv*,
                                                                                     jobject) {
    eng::Host::setBridge(std::make_unique<eng::JniHostBridge>(loadedVm.load()));
    eng::Application::install(std::make_unique<AppDelegate>());
}

// Each callback goes, on the host's calling thread, to the handler the game registered under
// the same name.
#define ZQ_REWARD_CALLBACK(name)                                                      \
    extern "C" JNIEXPORT void JNICALL Java_com_zorvikquelmar_game_AppActivity_##name( \
        JNIEnv*, jobject, jint n) {                                                   \
        eng::NativeCallbacks::fire(#name, n);                                         \
    }

ZQ_REWARD_CALLBACKS(ZQ_REWARD_CALLBACK)

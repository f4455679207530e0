// The host bridge on Android: each call looks up a static method of the host activity by name
// and signature through JNI and calls it. The native entry installs it when the activity
// starts; QuangCao reaches it through eng::Host::bridge().
#pragma once

#include <jni.h>

#include <string>

#include "engine/host/HostBridge.h"

namespace eng {

// The host activity's class; the native methods' exported names are derived from it.
constexpr const char* kHostActivityClass = "com/zorvikquelmar/game/AppActivity";

class JniHostBridge : public HostBridge {
  public:
    explicit JniHostBridge(JavaVM* vm, std::string activityClass = kHostActivityClass);

    bool callBool(const std::string& method, const std::string& signature) override;
    void callVoid(const std::string& method, const std::string& signature) override;

  private:
    // Calls the static method, returning its answer when it is boolean. A missing class or
    // method, or a Java exception, gives false and leaves no exception pending.
    bool callStatic(const std::string& method, const std::string& signature, bool boolean);

    JavaVM* vm_;
    const std::string activityClass_;
};

}  // namespace eng

#include "JniHostBridge.h"

#include <utility>

#include "JavaThreadEnv.h"

namespace eng {

namespace {
// True when a JNI step failed; the exception it raised is cleared so that the next JNI call on
// this thread does not run with one pending.
bool failed(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string activityClass)
    : vm_(vm), activityClass_(std::move(activityClass)) {}

bool JniHostBridge::callBool(const std::string& method, const std::string& signature) {
    return callStatic(method, signature, true);
}

void JniHostBridge::callVoid(const std::string& method, const std::string& signature) {
    callStatic(method, signature, false);
}

bool JniHostBridge::callStatic(const std::string& method, const std::string& signature,
                               bool boolean) {
    JNIEnv* env = jni::threadEnv(vm_);
    if (!env) return false;
    jclass activity = env->FindClass(activityClass_.c_str());
    if (failed(env) || !activity) return false;
    bool answer = false;
    jmethodID id = env->GetStaticMethodID(activity, method.c_str(), signature.c_str());
    if (!failed(env) && id) {
        if (boolean)
            answer = env->CallStaticBooleanMethod(activity, id) == JNI_TRUE;
        else
            env->CallStaticVoidMethod(activity, id);
        // The method threw: its answer is undefined.
        if (failed(env)) answer = false;
    }
    env->DeleteLocalRef(activity);
    return answer;
}

}  // namespace eng

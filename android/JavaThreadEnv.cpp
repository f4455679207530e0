#include "JavaThreadEnv.h"

namespace eng::jni {

namespace {
// The NDK's jni.h takes JNIEnv** where the JDK's takes void**: converts to either.
struct EnvSlot {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

// Detaches, at the end of its thread, a thread this file attached: a thread must not end
// while the JVM still holds it.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
}  // namespace

JNIEnv* threadEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(EnvSlot{&env}, JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) return nullptr;
    if (vm->AttachCurrentThreadAsDaemon(EnvSlot{&env}, nullptr) != JNI_OK) return nullptr;
    thread_local Attachment attachment;
    attachment.vm = vm;
    return env;
}

}  // namespace eng::jni

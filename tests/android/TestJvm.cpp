/*
 * Runs a JVM inside the test process and drives the host activity's static Java methods through
 * JNI. The first use of testVm(), usually by way of mainEnv() when a HostActivity is built, starts
 * the JVM on the calling thread. Each control then goes through call(), or through callWithText()
 * when it passes a string, and a Java exception becomes a test failure there. Meanwhile the JVM's
 * output flows through collect() into one buffer, which takeJvmMessages() hands over and empties.
 */
#include "TestJvm.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>
#include <type_traits>

namespace android_test {

namespace {
// Guards the text below, since the JVM may print from any of its threads.
std::mutex messagesMutex;
std::string messages;

// Every line the JVM prints passes here: kept for the tests and echoed to the log.
jint JNICALL collect(FILE* stream, const char* format, va_list args) {
    va_list copy;
    // A va_list can be walked only once, so the copy for the echo is made before the first
    // formatting uses up the original.
    va_copy(copy, args);
    char buffer[4096];
    // The kept text is cut to 4095 characters, while the echo is whole. The length returned is the
    // full one, as vfprintf would give.
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::vfprintf(stream, format, copy);
    va_end(copy);
    std::lock_guard<std::mutex> lock(messagesMutex);
    messages += buffer;
    return length;
}

JavaVM* createVm() {
    // Both strings are named locals because the options hold bare pointers into them, which must
    // stay valid until the JVM has been created.
    const std::string classPath = std::string("-Djava.class.path=") + ZQ_HOST_CLASSES;
    const std::string library = std::string("-Dzorvik.native=") + ZQ_NATIVE_LIBRARY;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>(library.c_str()), nullptr},
        // JNI misuse (a call with an exception pending, a wrong type) stops or warns.
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(collect)},
        {const_cast<char*>("-Xmx128m"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // An option the JVM does not know makes the creation fail instead of being silently dropped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "the test JVM could not be created\n");
        std::abort();
    }
    return vm;
}

// Fails the test on a Java exception, printing it first.
void expectNoException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    // Most JNI functions must not be called while an exception is pending, so it is cleared to let
    // the test go on; the failure added below does not stop it.
    env->ExceptionClear();
    ADD_FAILURE() << "AppActivity." << method << " threw";
}
}  // namespace

JavaVM* testVm() {
    // A function-local static is initialised once, even if several threads arrive here first.
    static JavaVM* vm = createVm();
    return vm;
}

JNIEnv* mainEnv() {
    void* env = nullptr;
    // GetEnv answers for the calling thread and gives null for one that is not attached, so this
    // belongs on the thread that created the JVM.
    testVm()->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

std::string takeJvmMessages() {
    std::lock_guard<std::mutex> lock(messagesMutex);
    std::string taken;
    // Swapping under the lock means that a line printed meanwhile lands either in this result or
    // in the next one, never in neither.
    taken.swap(messages);
    return taken;
}

// The environment is kept for the object's lifetime and is valid only on the constructing thread,
// so all the controls must be called there.
HostActivity::HostActivity() : env_(mainEnv()) {
    jclass local = env_->FindClass("com/zorvikquelmar/game/AppActivity");
    expectNoException(env_, "<clinit>");
    // The global reference keeps the class usable for as long as this object lives; the local one
    // is deleted by hand because this thread never returns to Java, which would free it.
    class_ = static_cast<jclass>(env_->NewGlobalRef(local));
    env_->DeleteLocalRef(local);
}

HostActivity::~HostActivity() {
    env_->DeleteGlobalRef(class_);
}

// Result picks the JNI call: bool, int, or void for anything else. The arguments pass through C
// varargs, which convert nothing to match the signature, so callers cast them to jint or jboolean
// first.
template <class Result, class... Args>
Result HostActivity::call(const char* method, const char* signature, Args... args) {
    jmethodID id = env_->GetStaticMethodID(class_, method, signature);
    if constexpr (std::is_same_v<Result, bool>) {
        bool result = env_->CallStaticBooleanMethod(class_, id, args...) == JNI_TRUE;
        expectNoException(env_, method);
        return result;
    } else if constexpr (std::is_same_v<Result, int>) {
        int result = env_->CallStaticIntMethod(class_, id, args...);
        expectNoException(env_, method);
        return result;
    } else {
        env_->CallStaticVoidMethod(class_, id, args...);
        expectNoException(env_, method);
    }
}

// The Java string lives just for the call and is deleted on both paths; void needs its own, as it
// has no result to hold meanwhile.
template <class Result, class... Args>
Result HostActivity::callWithText(const char* method, const char* signature,
                                  const std::string& text, Args... args) {
    jstring javaText = env_->NewStringUTF(text.c_str());
    if constexpr (std::is_void_v<Result>) {
        call<void>(method, signature, javaText, args...);
        env_->DeleteLocalRef(javaText);
    } else {
        Result result = call<Result>(method, signature, javaText, args...);
        env_->DeleteLocalRef(javaText);
        return result;
    }
}

void HostActivity::reset() {
    call<void>("reset", "()V");
}

void HostActivity::answer(const std::string& method, bool value) {
    callWithText<void>("answer", "(Ljava/lang/String;Z)V", method, static_cast<jboolean>(value));
}

void HostActivity::throwFrom(const std::string& method) {
    callWithText<void>("throwFrom", "(Ljava/lang/String;)V", method);
}

int HostActivity::calls(const std::string& method) {
    return callWithText<int>("calls", "(Ljava/lang/String;)I", method);
}

int HostActivity::mainGroupThreads() {
    return call<int>("mainGroupThreads", "()I");
}

void HostActivity::createActivity() {
    call<void>("createActivity", "()V");
}

void HostActivity::report(const std::string& callback, int n) {
    callWithText<void>("report", "(Ljava/lang/String;I)V", callback, static_cast<jint>(n));
}

// The three integers go over in the order value, threads, times. The signature cannot tell them
// apart, so a swap would pass unnoticed.
void HostActivity::startReporting(const std::string& callback, int n, int threads, int times) {
    callWithText<void>("startReporting", "(Ljava/lang/String;III)V", callback, static_cast<jint>(n),
                       static_cast<jint>(threads), static_cast<jint>(times));
}

bool HostActivity::reporting() {
    return call<bool>("reporting", "()Z");
}

void HostActivity::awaitReporters() {
    call<void>("awaitReporters", "()V");
}

}  // namespace android_test

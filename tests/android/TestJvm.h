// The JVM of the Android library's tests and the controls of its stand-in host activity
// (java/com/zorvikquelmar/game/AppActivity.java). A process can create only one JVM, so it is
// made on first use and kept; JNI checking is on and its warnings are collected for the tests.
#pragma once

#include <jni.h>

#include <string>

namespace android_test {

JavaVM* testVm();
// The environment of the thread that created the JVM (the test's main thread).
JNIEnv* mainEnv();
// What the JVM printed (JNI checking's warnings) since the last call.
std::string takeJvmMessages();

// The stand-in activity's static controls, called from the main thread. A Java exception in
// one of them fails the test.
class HostActivity {
  public:
    HostActivity();
    ~HostActivity();
    HostActivity(const HostActivity&) = delete;
    HostActivity& operator=(const HostActivity&) = delete;

    void reset();
    void answer(const std::string& method, bool value);
    void throwFrom(const std::string& method);
    int calls(const std::string& method);
    // Java threads of the main group, where the JVM puts the native threads it attaches.
    int mainGroupThreads();
    // What Android does on launch: a new activity, which calls the native entry.
    void createActivity();
    // The activity reports a reward through its native callback, on the main thread.
    void report(const std::string& callback, int n);
    // Threads of the activity report the reward `times` times each, while the test goes on.
    void startReporting(const std::string& callback, int n, int threads, int times);
    bool reporting();
    void awaitReporters();

  private:
    template <class Result, class... Args>
    Result call(const char* method, const char* signature, Args... args);
    template <class Result, class... Args>
    Result callWithText(const char* method, const char* signature, const std::string& text,
                        Args... args);

    JNIEnv* env_;
    jclass class_;
};

}  // namespace android_test

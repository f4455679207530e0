// The JNI environment of the calling thread. The JNI host bridge uses it: the engine may call
// the host from a thread the JVM has never seen, which is then attached until it ends.
#pragma once

#include <jni.h>

namespace eng::jni {

// The thread's environment, attaching the thread (as a daemon, detached again when the thread
// ends) if it is not yet known to the JVM; null when the JVM refuses.
JNIEnv* threadEnv(JavaVM* vm);

}  // namespace eng::jni

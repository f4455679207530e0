#include "engine/testing/ProcessWatch.h"

#include <malloc.h>
#include <unistd.h>

#include <csignal>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ZQ_ASAN 1
// The sanitizer runtime's count of live bytes; not every compiler ships the header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
// Undefined behaviour that ends the process aborts rather than exits, so that the abort handler
// hears of it: its runtime keeps its own death callbacks, apart from AddressSanitizer's.
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1";
}
#endif

namespace eng::testing {

namespace {

FaultHandler faultHandler = nullptr;

// The first fault speaks; an abort that follows a sanitizer's report adds nothing.
void endOnFault(const char* what) {
    const FaultHandler handler = faultHandler;
    faultHandler = nullptr;
    if (handler) handler(what);
    _exit(1);
}

void onSignal(int signal) {
    endOnFault(signal == SIGABRT ? "an abort (see above)" : "a crash (a fatal signal)");
}

#if ZQ_ASAN
void onSanitizerDeath() {
    endOnFault("a sanitizer report (see above)");
}
#endif

// The signals watched: a crash is the sanitizer's own to report where there is one.
constexpr int kWatched[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

bool watches(int signal) {
    return signal == SIGABRT || !underSanitizer();
}

}  // namespace

size_t liveHeapBytes() {
#if ZQ_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

bool underSanitizer() {
#if ZQ_ASAN
    return true;
#else
    return false;
#endif
}

void onFatalFault(FaultHandler handler) {
    faultHandler = handler;
    for (int signal : kWatched)
        if (watches(signal)) std::signal(signal, handler ? onSignal : SIG_DFL);
#if ZQ_ASAN
    __sanitizer_set_death_callback(handler ? onSanitizerDeath : nullptr);
#endif
}

}  // namespace eng::testing

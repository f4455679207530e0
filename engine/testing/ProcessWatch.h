// What long test runs watch of their own process: the bytes the heap holds live now, and a last
// word before the process ends on a fault (a sanitizer's report, an abort, a crash). The random
// player and the endurance tests use them.
#pragma once

#include <cstddef>

namespace eng::testing {

// Bytes handed out by the allocator and not yet freed: the sanitizer's own count in a sanitizer
// build, else the C library's.
size_t liveHeapBytes();

// Whether the process runs under AddressSanitizer.
bool underSanitizer();

// Called once, with what happened, when the process is about to end on a fault: after a
// sanitizer's report (undefined behaviour aborts in a sanitizer build, so that it is seen here),
// an abort, or without a sanitizer a crash. The process then exits with 1. Null takes the call
// away and puts the default handling back.
using FaultHandler = void (*)(const char* what);
void onFatalFault(FaultHandler handler);

}  // namespace eng::testing

// What long test runs watch of their own process: the bytes the heap holds live now, and a last
// word before a sanitizer's report ends the process. The random player and the endurance tests
// use them.
#pragma once

#include <cstddef>

namespace eng::testing {

// Bytes handed out by the allocator and not yet freed: the sanitizer's own count in a sanitizer
// build, else the C library's.
size_t liveHeapBytes();

// Whether the process runs under AddressSanitizer, whose reports end it.
bool underSanitizer();

// Called when a sanitizer has printed its report and is about to end the process; null takes
// the call away. Does nothing without a sanitizer.
void onSanitizerReport(void (*handler)());

}  // namespace eng::testing

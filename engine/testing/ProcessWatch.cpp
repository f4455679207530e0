#include "engine/testing/ProcessWatch.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ZQ_ASAN 1
// The sanitizer runtime's count of live bytes; not every compiler ships the header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace eng::testing {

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

void onSanitizerReport(void (*handler)()) {
#if ZQ_ASAN
    __sanitizer_set_death_callback(handler);
#else
    (void)handler;
#endif
}

}  // namespace eng::testing

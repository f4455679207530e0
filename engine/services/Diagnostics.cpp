/*
 * Passes each line to the installed sink, or to standard error without one, under a mutex shared
 * with setSink.
 */
#include "engine/services/Diagnostics.h"

#include <iostream>
#include <mutex>

namespace eng {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
Diagnostics::Sink& currentSink() {
    static Diagnostics::Sink sink;
    return sink;
}
}  // namespace

void Diagnostics::report(const std::string& line) {
    // Held while the sink runs, so a sink must not call report or setSink: the same thread cannot
    // lock a std::mutex twice.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink())
        currentSink()(line);
    else
        std::cerr << line << "\n";
}

void Diagnostics::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(sink);
}

}  // namespace eng

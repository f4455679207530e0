/*
 * Holds the one current bridge, created as a NullHost on first use, so bridge() always has an
 * object to return.
 */
#include "engine/host/HostBridge.h"

namespace eng {

namespace {
std::unique_ptr<HostBridge>& current() {
    static std::unique_ptr<HostBridge> bridge = std::make_unique<NullHost>();
    return bridge;
}
}  // namespace

HostBridge& Host::bridge() {
    return *current();
}

void Host::setBridge(std::unique_ptr<HostBridge> bridge) {
    // Replacing the bridge destroys the previous one, which ends references from bridge().
    current() = bridge ? std::move(bridge) : std::make_unique<NullHost>();
}

}  // namespace eng

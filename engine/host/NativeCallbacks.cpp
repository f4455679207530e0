#include "engine/host/NativeCallbacks.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<NativeCallbacks::Handler>> handlers;
};

Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void NativeCallbacks::setHandler(const std::string& name, Handler handler) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().handlers[name] = std::make_shared<Handler>(std::move(handler));
}

void NativeCallbacks::fire(const std::string& name, int n) {
    std::shared_ptr<Handler> handler;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        auto it = registry().handlers.find(name);
        if (it != registry().handlers.end()) handler = it->second;
    }
    // Run outside the lock: handlers of different callbacks may overlap, and one that is
    // replaced meanwhile stays alive until its call returns.
    if (handler && *handler) (*handler)(n);
}

void NativeCallbacks::clearHandlers() {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().handlers.clear();
}

}  // namespace eng

/*
 * Records each host call with the virtual time and answers boolean ones from scripted values.
 * install() hands ownership to Host and returns a plain reference, which is valid only until
 * another bridge is set.
 */
#include "engine/host/FakeHost.h"

#include <algorithm>
#include <memory>

namespace eng {

FakeHost& FakeHost::install() {
    auto fake = std::make_unique<FakeHost>();
    FakeHost& ref = *fake;
    Host::setBridge(std::move(fake));
    return ref;
}

void FakeHost::queueAnswers(const std::string& method, const std::vector<bool>& answers) {
    std::deque<bool>& queue = queues_[method];
    // Appends, so answers still waiting from an earlier call are given first.
    queue.insert(queue.end(), answers.begin(), answers.end());
}

bool FakeHost::callBool(const std::string& method, const std::string& signature) {
    log_.push_back({method, signature, VirtualClock::now()});
    auto queued = queues_.find(method);
    // A used-up queue stays in the map, so emptiness is tested as well; the constant then answers.
    if (queued != queues_.end() && !queued->second.empty()) {
        bool answer = queued->second.front();
        queued->second.pop_front();
        return answer;
    }
    auto constant = constants_.find(method);
    // A method with no constant answers false, and find() adds no entry for it.
    return constant != constants_.end() && constant->second;
}

void FakeHost::callVoid(const std::string& method, const std::string& signature) {
    log_.push_back({method, signature, VirtualClock::now()});
}

bool FakeHost::called(const std::string& method) const {
    return std::any_of(log_.begin(), log_.end(), [&](const Call& c) { return c.method == method; });
}

}  // namespace eng

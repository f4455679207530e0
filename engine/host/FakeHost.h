// A scriptable host for tests and the scenario runner: answers each method with a queue of
// answers, then a constant (false by default), and logs every call with the virtual time.
#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/VirtualClock.h"
#include "engine/host/HostBridge.h"

namespace eng {

class FakeHost : public HostBridge {
  public:
    struct Call {
        std::string method;
        std::string signature;
        Micros time;
    };

    // Makes a fresh FakeHost the current bridge and gives it back.
    static FakeHost& install();

    // The answer once the method's queue is used up.
    void setAnswer(const std::string& method, bool answer) { constants_[method] = answer; }
    // Answers for the next calls of the method, in order.
    void queueAnswers(const std::string& method, const std::vector<bool>& answers);

    bool callBool(const std::string& method, const std::string& signature) override;
    void callVoid(const std::string& method, const std::string& signature) override;

    const std::vector<Call>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    bool called(const std::string& method) const;

  private:
    std::unordered_map<std::string, bool> constants_;
    std::unordered_map<std::string, std::deque<bool>> queues_;
    std::vector<Call> log_;
};

}  // namespace eng

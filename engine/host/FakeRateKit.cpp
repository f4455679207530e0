/*
 * Records prompt calls and passes scripted answers to the listener through the Director's
 * main-thread queue.
 */
#include "engine/host/FakeRateKit.h"

#include <memory>

#include "engine/runtime/Director.h"

namespace eng {

FakeRateKit& FakeRateKit::install() {
    auto kit = std::make_unique<FakeRateKit>();
    FakeRateKit& ref = *kit;
    RateKit::setShared(std::move(kit));
    return ref;
}

void FakeRateKit::init() {
    log_.push_back({"init", false, VirtualClock::now()});
}

void FakeRateKit::show(bool force) {
    log_.push_back({"show", force, VirtualClock::now()});
}

void FakeRateKit::deliver(RateAnswer reply) {
    // Holding the slot weakly lets a queued answer outlive its kit: lock() then gives null and the
    // answer is dropped.
    std::weak_ptr<ListenerSlot> slot = slot_;
    Director::getInstance()->runOnMainThread([slot, reply] {
        auto live = slot.lock();
        if (live && live->listener) answer(*live->listener, reply);
    });
}

}  // namespace eng

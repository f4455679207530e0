/*
 * Keeps the one shared rate kit, a NullRateKit until another is set, and turns answers into
 * listener calls.
 */
#include "engine/host/RateKit.h"

namespace eng {

namespace {
std::unique_ptr<RateKit>& current() {
    static std::unique_ptr<RateKit> kit = std::make_unique<NullRateKit>();
    return kit;
}
}  // namespace

RateKit& RateKit::shared() {
    return *current();
}

void RateKit::setShared(std::unique_ptr<RateKit> kit) {
    current() = kit ? std::move(kit) : std::make_unique<NullRateKit>();
}

// The enum value is the table index: Rated is 2 and calls onRated. A new answer needs its handler
// at the same position.
void RateKit::answer(RateListener& listener, RateAnswer answer) {
    // In the order of RateAnswer.
    static constexpr void (RateListener::*kHandlers[])() = {
        &RateListener::onShown, &RateListener::onDeclined, &RateListener::onRated,
        &RateListener::onRemindLater};
    (listener.*kHandlers[static_cast<int>(answer)])();
}

}  // namespace eng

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

void RateKit::answer(RateListener& listener, RateAnswer answer) {
    switch (answer) {
        case RateAnswer::Shown:
            listener.onShown();
            break;
        case RateAnswer::Declined:
            listener.onDeclined();
            break;
        case RateAnswer::Rated:
            listener.onRated();
            break;
        case RateAnswer::RemindLater:
            listener.onRemindLater();
            break;
    }
}

}  // namespace eng

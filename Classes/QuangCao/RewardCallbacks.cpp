#include "QuangCao/RewardCallbacks.h"

#include "common/GameSettings.h"
#include "engine/host/NativeCallbacks.h"

namespace {
void store(const SettingKey<int>& key, int n) {
    GameSettings().set(key, n);
}
// Saturates instead of overflowing: the store clamps the 64-bit sum to int. An amount of 0 or
// less is no reward and is ignored, so a credit never goes down.
void addTo(const SettingKey<int>& key, int n) {
    if (n > 0) GameSettings().add(key, n);
}

struct Callback {
    const char* name;
    void (*handler)(int);
};

#define ZQ_CALLBACK_ROW(name) {#name, name},
constexpr Callback kCallbacks[] = {ZQ_REWARD_CALLBACKS(ZQ_CALLBACK_ROW)};
#undef ZQ_CALLBACK_ROW
}  // namespace

void RegisterRewardCallbacks() {
    for (const Callback& c : kCallbacks) eng::NativeCallbacks::setHandler(c.name, c.handler);
}

std::vector<std::string> rewardCallbackNames() {
    std::vector<std::string> names;
    for (const Callback& c : kCallbacks) names.emplace_back(c.name);
    return names;
}

void RewardVideo(int n) {
    store(kUserCoinReward, n);
}
void GemsReward(int n) {
    store(kUserGemReward, n);
}
void FullGemsReward(int n) {
    store(kUserGemReward, n);
}
void FullCoinsReward(int n) {
    store(kUserCoinReward, n);
}
void RecoverReward(int n) {
    store(kUserRecoverReward, n);
}
void DoubleReward(int n) {
    addTo(kUserDoubleReward, n);
}
void MissionReward(int n) {
    addTo(kMissionVideo, n);
}
void EnergyReward(int) {}
void SpeedReward(int) {}
void ReplayReward(int) {}

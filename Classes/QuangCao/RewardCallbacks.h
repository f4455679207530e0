// The host's ten native reward callbacks. Each only stores or adds its amount in the settings,
// in one indivisible step, so they are safe from the host's own threads; the screens pay the
// amounts on the main thread. The JNI entry and the headless runner fire them by name.
#pragma once

#include <string>
#include <vector>

// The one list of the ten names, as X(name) for each: the game registers a handler per name,
// the JNI entry exports a native method per name, and the scenario runner accepts the names.
#define ZQ_REWARD_CALLBACKS(X)                                                          \
    X(RewardVideo)                                                                      \
    X(GemsReward) X(FullGemsReward) X(FullCoinsReward) X(RecoverReward) X(DoubleReward) \
        X(MissionReward) X(EnergyReward) X(SpeedReward) X(ReplayReward)

// Registers the ten handlers with the platform layer's callback table.
void RegisterRewardCallbacks();
// The ten names, in the list's order.
std::vector<std::string> rewardCallbackNames();

void RewardVideo(int n);
void GemsReward(int n);
void FullGemsReward(int n);
void FullCoinsReward(int n);
void RecoverReward(int n);
void DoubleReward(int n);
void MissionReward(int n);
void EnergyReward(int n);
void SpeedReward(int n);
void ReplayReward(int n);

// The host's ten native reward callbacks. Each only stores or adds its amount in the settings,
// in one indivisible step, so they are safe from the host's own threads; the screens pay the
// amounts on the main thread. The JNI entry and the headless runner fire them by name.
#pragma once

// Registers the ten handlers with the platform layer's callback table.
void RegisterRewardCallbacks();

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

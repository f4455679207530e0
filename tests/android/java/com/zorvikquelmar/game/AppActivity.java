package com.zorvikquelmar.game;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.function.IntConsumer;

/**
 * Stand-in for the game's host activity in the native library's tests. It loads the library as
 * the real activity does, its static methods answer what the test set and count their calls,
 * and it reports rewards through the native callbacks, from threads of its own when asked.
 */
public class AppActivity {
    static {
        System.load(System.getProperty("zorvik.native"));
    }

    private static final Set<String> answeringTrue = ConcurrentHashMap.newKeySet();
    private static final Set<String> throwing = ConcurrentHashMap.newKeySet();
    private static final Map<String, Integer> calls = new ConcurrentHashMap<>();
    private static final List<Thread> reporters = new ArrayList<>();

    public native void nativeInit();

    public native void RewardVideo(int n);
    public native void GemsReward(int n);
    public native void FullGemsReward(int n);
    public native void FullCoinsReward(int n);
    public native void RecoverReward(int n);
    public native void DoubleReward(int n);
    public native void MissionReward(int n);
    public native void EnergyReward(int n);
    public native void SpeedReward(int n);
    public native void ReplayReward(int n);

    // The test's controls.

    public static void reset() {
        answeringTrue.clear();
        throwing.clear();
        calls.clear();
    }

    public static void answer(String method, boolean value) {
        if (value) {
            answeringTrue.add(method);
        } else {
            answeringTrue.remove(method);
        }
    }

    public static void throwFrom(String method) {
        throwing.add(method);
    }

    public static int calls(String method) {
        return calls.getOrDefault(method, 0);
    }

    /** Threads of the main group: the JVM's creator, live reporters, attached native threads. */
    public static int mainGroupThreads() {
        return Thread.currentThread().getThreadGroup().activeCount();
    }

    /** A new activity, as Android makes one on launch: it creates the native application. */
    public static void createActivity() {
        new AppActivity().nativeInit();
    }

    /** Reports a reward once, on the calling thread. */
    public static void report(String callback, int n) {
        callbacks(new AppActivity()).get(callback).accept(n);
    }

    /** Starts threads that each report the reward `times` times; returns at once. */
    public static synchronized void startReporting(String callback, int n, int threads, int times) {
        IntConsumer report = callbacks(new AppActivity()).get(callback);
        for (int t = 0; t < threads; ++t) {
            Thread reporter = new Thread(() -> {
                for (int i = 0; i < times; ++i) {
                    report.accept(n);
                }
            });
            reporters.add(reporter);
            reporter.start();
        }
    }

    public static synchronized boolean reporting() {
        return reporters.stream().anyMatch(Thread::isAlive);
    }

    public static synchronized void awaitReporters() throws InterruptedException {
        for (Thread reporter : reporters) {
            reporter.join();
        }
        reporters.clear();
    }

    private static Map<String, IntConsumer> callbacks(AppActivity activity) {
        return Map.of(
                "RewardVideo", activity::RewardVideo,
                "GemsReward", activity::GemsReward,
                "FullGemsReward", activity::FullGemsReward,
                "FullCoinsReward", activity::FullCoinsReward,
                "RecoverReward", activity::RecoverReward,
                "DoubleReward", activity::DoubleReward,
                "MissionReward", activity::MissionReward,
                "EnergyReward", activity::EnergyReward,
                "SpeedReward", activity::SpeedReward,
                "ReplayReward", activity::ReplayReward);
    }

    // What the game's bridge calls.

    public static boolean IsLoadedBanner() { return ask("IsLoadedBanner"); }
    public static boolean IsLoadInter() { return ask("IsLoadInter"); }
    public static boolean IsShowBanner() { return ask("IsShowBanner"); }
    public static boolean IsVideoRequest() { return ask("IsVideoRequest"); }
    public static boolean isNetworkConnected() { return ask("isNetworkConnected"); }
    public static boolean IsComplete() { return ask("IsComplete"); }
    public static boolean IsCloseInter() { return ask("IsCloseInter"); }

    public static void loadBannerTop() { count("loadBannerTop"); }
    public static void loadBannerBot() { count("loadBannerBot"); }
    public static void ShowFullscreenAd() { count("ShowFullscreenAd"); }
    public static void LoadFullScreenAd() { count("LoadFullScreenAd"); }
    public static void OpenYoutube() { count("OpenYoutube"); }
    public static void OpenFacebook() { count("OpenFacebook"); }
    public static void OpenHotGame() { count("OpenHotGame"); }
    public static void ShowReplayVideo() { count("ShowReplayVideo"); }
    public static void ShowRecoverVideo() { count("ShowRecoverVideo"); }
    public static void ShowDoubleVideo() { count("ShowDoubleVideo"); }
    public static void ShowRewardVideo() { count("ShowRewardVideo"); }
    public static void ShowVideoEnergy() { count("ShowVideoEnergy"); }
    public static void ShowVideoSpeed() { count("ShowVideoSpeed"); }
    public static void ShowFullGems() { count("ShowFullGems"); }
    public static void ShowFullCoins() { count("ShowFullCoins"); }
    public static void loadRewardedVideoAd() { count("loadRewardedVideoAd"); }

    private static boolean ask(String method) {
        count(method);
        return answeringTrue.contains(method);
    }

    private static void count(String method) {
        calls.merge(method, 1, Integer::sum);
        if (throwing.contains(method)) {
            throw new IllegalStateException(method + " failed");
        }
    }
}

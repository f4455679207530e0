// What the benchmarks run on: a fresh temporary directory removed again at the end, a data
// directory as a first launch leaves it (the seeded database and the first-launch settings) in
// a fresh engine world with the table of screens, a bag of generated items, the drain of what
// the factories autoreleased, the process's resident memory and the median of the timed runs.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "DuLieu/DatabaseSession.h"
#include "DuLieu/DuLieu.h"
#include "ItemGenerator/ItemGenerator.h"
#include "ScreenRegistry/ScreenRegistry.h"
#include "common/FirstLaunchSettings.h"
#include "common/GameSettings.h"
#include "common/TimeStamps.h"
#include "engine/runtime/Director.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"

namespace bench {

// A fresh directory under the system's temporary directory, removed again at the end; its path
// is empty when none could be made.
class TempDirectory {
  public:
    explicit TempDirectory(const std::string& prefix = "zq-bench") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class SeededData {
  public:
    SeededData() {
        if (!dir_.made()) return;
        eng::testing::resetWorld();
        registerScreens();
        eng::Files::setWritablePath(dir_.path().string());
        openSettingsStore();
        for (const FirstLaunchSetting& setting : firstLaunchSettings(CurrentTime()))
            GameSettings().write(setting.key, setting.value);
        DuLieu* db = DuLieu::sharedDB();
        ready_ = db->OpenDBWithFileName("db.db") && db->CreateAndSeedAll();
        db->CloseDB();
    }
    ~SeededData() {
        eng::testing::resetWorld();
        eng::Settings::shared().close();
    }
    SeededData(const SeededData&) = delete;
    SeededData& operator=(const SeededData&) = delete;
    bool ready() const { return ready_; }

  private:
    TempDirectory dir_;
    bool ready_ = false;
};

// `count` new items from the item generator, going through every type, star and rarity in turn,
// in one transaction.
inline void addBagItems(DuLieu& db, int count) {
    constexpr const char* kTypes[] = {"Glove", "Armor", "Boot", "Visor", "Earring", "KiMeter"};
    constexpr const char* kRarities[] = {"White", "Green", "Gold", "Pink"};
    Transaction transaction(db);
    for (int i = 0; i < count; ++i)
        db.InsertRow(newItem(kTypes[i % 6], 1 + i % 5, kRarities[i / 6 % 4]));
    transaction.commit();
}

// Drops what the factories autoreleased, outside the timed part.
inline void drainPool(benchmark::State& state) {
    state.PauseTiming();
    eng::Director::getInstance()->stepFrame();
    state.ResumeTiming();
}

// The process's resident memory now ("VmRSS") or at its peak ("VmHWM") in MB, from Linux's
// status file; 0 where it cannot be read.
inline double processMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Starts the peak over from the memory resident now.
inline void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory while a screen was built, and the memory resident once it stands,
// taken over the timed runs and reported as counters in MB.
class ScreenMemory {
  public:
    void beforeBuild() { resetPeakMemory(); }
    void built() {
        peak_ = std::max(peak_, processMegabytes("VmHWM"));
        resident_ = std::max(resident_, processMegabytes("VmRSS"));
    }
    void report(benchmark::State& state) const {
        state.counters["peak_MB"] = peak_;
        state.counters["resident_MB"] = resident_;
    }

  private:
    double peak_ = 0;
    double resident_ = 0;
};

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench

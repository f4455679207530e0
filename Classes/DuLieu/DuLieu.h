// The one door to the progress database "db.db" in the writable directory. Every screen opens it
// through a DatabaseSession, runs its readers and statements and closes it again within one
// function; the start-up scene also creates and seeds the nine tables on the first launch and
// applies the upgrade steps. The SQLite connection itself outlives a session while its file stays
// untouched by others, so that a screen's open does not read the file's schema anew.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "DuLieu/SqlValue.h"
#include "common/DataRecords.h"
#include "common/GameSettings.h"

struct sqlite3;

// One stored value as the file holds it, for the checks of a whole file.
struct StoredValue {
    enum class Kind { Integer, Real, Text, Blob, Null };
    std::string column;  // its name, as its table's CREATE statement gives it
    bool numeric;        // declared int or float
    Kind kind;
    double number;     // for Integer and Real
    std::string text;  // for Text
};

class DuLieu {
  public:
    static DuLieu* sharedDB();
    DuLieu(const DuLieu&) = delete;
    DuLieu& operator=(const DuLieu&) = delete;

    // The start's look at the writable directory's file of that name, before any block opens
    // it; it creates nothing. A file that is not a database is moved aside as
    // "<name>.corrupt-N", its bytes kept, and reported: the launch then makes the tables anew.
    // A directory, or a file that cannot be written, is reported and gives false: the game
    // cannot start on it.
    bool CheckFileAtStart(const std::string& fileName);
    // Whether that look moved the file aside.
    bool FileReplacedAtStart() const { return replacedAtStart; }

    // Opens the writable directory's file of that name; false when it cannot be used as a
    // database (nothing is then open). A session still open is ended first.
    bool OpenDBWithFileName(const std::string& fileName);
    // Ends the session: its transaction, if one still stands, is undone.
    void CloseDB();
    // Ends the session and closes the connection kept for the next one: nothing of this
    // process holds the file after, and the next session reads it afresh.
    void ReleaseFile();
    bool Execute(const std::string& sql);
    // One statement with its "?" parameters bound to the values in order; true when it ran.
    bool Execute(const std::string& sql, std::initializer_list<SqlValue> values);
    bool CreateTable(const std::string& sql);

    // Whole tables in ID order; empty when the table is missing or nothing is open.
    std::vector<DataMap> GetDataMap();
    std::vector<DataHero> GetDataHero();
    std::vector<DataSkill> GetDataSkill();
    std::vector<DataItem> GetDataItem();
    std::vector<DataExp> GetDataExp();
    std::vector<DataArena> GetDataArena();
    std::vector<DataMapTeam> GetDataMapTeam();
    // Items lying in the bag (Used 'No').
    std::vector<DataItem> GetDataItemByUsed();
    // The hero names of every row in column order: four per DataTeam row, two per Data2Player row.
    std::vector<std::string> GetDataTeam();
    std::vector<std::string> GetData2Player();

    // Only the nine table names are accepted; any other name gives false.
    bool IsTableExistedWithTableName(const std::string& tableName);
    // Whether one of the nine tables stands with the columns of its CREATE statement.
    bool HasColumnsOfItsCreate(const std::string& tableName);
    // The first line of SQLite's integrity check: "ok" for a sound file, "" when nothing is open.
    std::string IntegrityCheck();
    // Every row of one of the nine tables as the file stores it, columns in table order; empty
    // for another name or a table that cannot be read.
    std::vector<std::vector<StoredValue>> GetStoredRows(const std::string& tableName);
    bool DropTable(const std::string& tableName);

    // Each creates its table with its first-launch rows, all or nothing, and leaves a table that
    // already exists with the columns of its CREATE statement untouched. One with other columns
    // is renamed aside as "<table>_aside_N", its rows kept, and reported before its table is
    // made anew.
    void CreateDataMap();
    void CreateDataHero();
    void CreateDataItem();
    void CreateDataExp();
    void CreateDataSkill();
    void CreateDataArena();
    void CreateDataTeam();
    void CreateDataMapTeam();
    void CreateData2Player();

    // One row each; text values are bound, never spliced into the statement.
    bool InsertDataMap(const std::string& SagaName, const std::string& MapName, int MapStar,
                       const std::string& MapUnlock, int MapLv, int MoneyDrop,
                       const std::string& ItemTypeDrop, int ItemDropLv, int MapExp, int Quest,
                       const std::string& FreeUnlock);
    bool InsertDataHero(const std::string& HeroName, int HeroStar, int HeroLv, float HeroExp,
                        float Atk, float Def, float Hp, float Ki, float Crit, int GloveID,
                        int ArmorID, int BootID, int VisorID, int EarringID, int KiMeterID,
                        const std::string& Unlock, float AtkGrow, float DefGrow, float HpGrow,
                        float KiGrow, float CritGrow, float HeroUpExp, float HeroTotalExp);
    bool InsertDataItem(const std::string& ItemName, int ItemStar, const std::string& ItemLv,
                        int UpLv, float AtkAdd, float DefAdd, float HpAdd, float KiAdd,
                        float CritAdd, const std::string& Used, const std::string& ItemType,
                        const std::string& ItemImage, const std::string& HeroUsed);
    bool InsertDataSkill(const std::string& SkillName, int SkillLv, int AtkAdd, int UpgradeCost,
                         const std::string& Unlock, const std::string& HeroUsed,
                         const std::string& Image, int Mode);
    bool InsertDataExp(const std::string& ExpName, const std::string& ExpImage, int ExpNumber,
                       int ExpPrice, int Number);
    bool InsertDataArena(const std::string& MapLv, int MapsStar, int MapsLv, int MoneysDrop,
                         int ItemsDropLv, int Uplv);
    bool InsertDataMapTeam(const std::string& MapName, int MapLv, int MapStar,
                           const std::string& MapUnlock, const std::string& ItemDrop, int Money,
                           int ExpDrop, int ModeMap, int ItemDropLv);
    // A whole record as a new row; its ID is left to the table.
    template <class Record>
    bool InsertRow(const Record& row);

    // The database work of the start-up scene, on the open connection, each in one transaction
    // that keeps the settings writes given with it (the content version it reaches): true once
    // it is all written, false when nothing of it was, nor of the settings.
    // First launch: the nine tables in creation order with their rows; existing tables with
    // the right columns are kept, those with other columns renamed aside and made anew.
    bool CreateAndSeedAll(const SettingWrites& alongside = {});
    // Content version 2 to 3: team maps named "PiezaG" become "PizeaG".
    bool UpgradeStep2To3(const SettingWrites& alongside = {});
    // Content version 3 to 4: story chapters X and XI and team-map groups X and XI are appended.
    bool UpgradeStep3To4(const SettingWrites& alongside = {});

  private:
    // A transaction begins and ends on the connection itself, and keeps settings with its work.
    friend class Transaction;
    DuLieu() = default;
    ~DuLieu();
    // Creates one table with its rows unless it stands with the right columns; true when it
    // does at the end. `aside` receives the name a differing table was renamed to.
    bool createAndSeed(const char* tableName, std::string& aside);
    void createOne(const char* tableName);
    bool hasColumnsOfItsCreate(const char* tableName, const char* createStatement);
    bool renameAside(const char* tableName, std::string& aside);
    void reportRenamed(const char* tableName, const std::string& aside) const;

    // What a file's directory entry says of it: which file it is and when it was last written.
    struct FileLook {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long writtenNs = 0;
        bool operator==(const FileLook&) const = default;
    };
    // The connection of the last session, kept for the next one to the same file.
    struct Kept {
        sqlite3* handle = nullptr;
        std::string path;
        FileLook look;
    };
    static std::optional<FileLook> lookAt(const std::string& path);
    static bool sameFile(const FileLook& a, const FileLook& b);
    sqlite3* takeKept(const std::string& path);

    sqlite3* db = nullptr;
    Kept kept;
    bool replacedAtStart = false;
};

// The single-row inserts: every value is bound to a parameter, so no text can change a statement.
#include <string>

#include "DuLieu/DuLieu.h"
#include "DuLieu/Sql.h"

namespace {

// Runs "insert into Table(columns) values ( ? , ? ... )" with one parameter per value.
bool insertRow(sqlite3* db, const char* tableAndColumns, std::initializer_list<SqlValue> values) {
    std::string sql = std::string("insert into ") + tableAndColumns + " values ( ";
    for (size_t i = 0; i < values.size(); ++i) sql += i == 0 ? "?" : " , ?";
    sql += " )";
    Statement insert(db, sql);
    return insert.bindAll(values) && insert.run();
}

}  // namespace

bool DuLieu::InsertDataMap(const std::string& SagaName, const std::string& MapName, int MapStar,
                           const std::string& MapUnlock, int MapLv, int MoneyDrop,
                           const std::string& ItemTypeDrop, int ItemDropLv, int MapExp, int Quest,
                           const std::string& FreeUnlock) {
    return insertRow(db,
                     "DataMap(SagaName , MapName , MapStar , MapUnlock , MapLv , MoneyDrop , "
                     "ItemTypeDrop , ItemDropLv ,MapExp ,Quest , FreeUnlock)",
                     {SagaName, MapName, MapStar, MapUnlock, MapLv, MoneyDrop, ItemTypeDrop,
                      ItemDropLv, MapExp, Quest, FreeUnlock});
}

bool DuLieu::InsertDataHero(const std::string& HeroName, int HeroStar, int HeroLv, float HeroExp,
                            float Atk, float Def, float Hp, float Ki, float Crit, int GloveID,
                            int ArmorID, int BootID, int VisorID, int EarringID, int KiMeterID,
                            const std::string& Unlock, float AtkGrow, float DefGrow, float HpGrow,
                            float KiGrow, float CritGrow, float HeroUpExp, float HeroTotalExp) {
    return insertRow(
        db,
        "DataHero(HeroName,HeroStar,HeroLv,HeroExp,Atk,Def,Hp,Ki,Crit,GloveID,"
        "ArmorID,BootID,VisorID,EarringID,KiMeterID,Unlock,AtkGrow,DefGrow,HpGrow,"
        "KiGrow,CritGrow,HeroUpExp,HeroTotalExp)",
        {HeroName, HeroStar, HeroLv,  HeroExp, Atk,      Def,       Hp,          Ki,
         Crit,     GloveID,  ArmorID, BootID,  VisorID,  EarringID, KiMeterID,   Unlock,
         AtkGrow,  DefGrow,  HpGrow,  KiGrow,  CritGrow, HeroUpExp, HeroTotalExp});
}

bool DuLieu::InsertDataItem(const std::string& ItemName, int ItemStar, const std::string& ItemLv,
                            int UpLv, float AtkAdd, float DefAdd, float HpAdd, float KiAdd,
                            float CritAdd, const std::string& Used, const std::string& ItemType,
                            const std::string& ItemImage, const std::string& HeroUsed) {
    return insertRow(db,
                     "DataItem(ItemName,ItemStar,ItemLv,UpLv,AtkAdd,DefAdd,HpAdd,KiAdd,CritAdd,"
                     "Used,ItemType,ItemImage,HeroUsed )",
                     {ItemName, ItemStar, ItemLv, UpLv, AtkAdd, DefAdd, HpAdd, KiAdd, CritAdd, Used,
                      ItemType, ItemImage, HeroUsed});
}

bool DuLieu::InsertDataSkill(const std::string& SkillName, int SkillLv, int AtkAdd, int UpgradeCost,
                             const std::string& Unlock, const std::string& HeroUsed,
                             const std::string& Image, int Mode) {
    return insertRow(db,
                     "DataSkill(SkillName,SkillLv,AtkAdd,UpgradeCost,Unlock,HeroUsed,Image,Mode )",
                     {SkillName, SkillLv, AtkAdd, UpgradeCost, Unlock, HeroUsed, Image, Mode});
}

bool DuLieu::InsertDataExp(const std::string& ExpName, const std::string& ExpImage, int ExpNumber,
                           int ExpPrice, int Number) {
    return insertRow(db, "DataExp(ExpName,ExpImage,ExpNumber,ExpPrice,Number)",
                     {ExpName, ExpImage, ExpNumber, ExpPrice, Number});
}

bool DuLieu::InsertDataArena(const std::string& MapLv, int MapsStar, int MapsLv, int MoneysDrop,
                             int ItemsDropLv, int Uplv) {
    return insertRow(db, "DataArena(MapLv,MapsStar,MapsLv,MoneysDrop,ItemsDropLv,Uplv)",
                     {MapLv, MapsStar, MapsLv, MoneysDrop, ItemsDropLv, Uplv});
}

bool DuLieu::InsertDataMapTeam(const std::string& MapName, int MapLv, int MapStar,
                               const std::string& MapUnlock, const std::string& ItemDrop, int Money,
                               int ExpDrop, int ModeMap, int ItemDropLv) {
    return insertRow(
        db,
        "DataMapTeam( MapName , MapLv , MapStar , MapUnlock , ItemDrop , Money "
        ",ExpDrop, ModeMap,ItemDropLv)",
        {MapName, MapLv, MapStar, MapUnlock, ItemDrop, Money, ExpDrop, ModeMap, ItemDropLv});
}

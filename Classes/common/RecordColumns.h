// The columns of each record's table, in column order, each with the field of the record it
// fills: the one list that the database's whole-table readers and row inserts follow. The
// tables' CREATE statements in DataSchema name the same columns in the same order.
#pragma once

#include <string>
#include <variant>

#include "common/DataRecords.h"

// A float field kept in an "int" column (DataSkill.AtkAdd): read as an integer, written as its
// integer part, within the int range.
template <class Record>
struct IntColumnFloat {
    // A pointer to a member, not a value: it yields a number only when applied to a record, as
    // record.*field. A field of 12.7 is stored as 12 and so reads back as 12.0.
    float Record::*field;
};

// The alternative held tells the column's kind and is chosen at compile time from the member
// pointer's type, so a field of another type does not compile. IntColumnFloat is a type of its own
// because a bare float pointer would select the plain float alternative.
template <class Record>
using RecordField =
    std::variant<int Record::*, float Record::*, std::string Record::*, IntColumnFloat<Record>>;

// An aggregate, so that a row such as {"ID", &R::ID} builds it directly and the member pointer
// converts to the variant.
template <class Record>
struct Column {
    const char* name;
    RecordField<Record> field;
};

// table: the table's name; columns: every column, ID first.
template <class Record>
struct RecordTable;

// The general RecordTable is declared without a body, so a record gets its table through a
// specialization like this one; using a record that has none fails to compile.
template <>
struct RecordTable<DataMap> {
    using R = DataMap;
    static constexpr const char* table = "DataMap";
    // Static constexpr members are implicitly inline, so many source files may include this
    // header. Swapping two rows still compiles, yet breaks the match with the order of the CREATE
    // statement.
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},
        {"SagaName", &R::SagaName},
        {"MapName", &R::MapName},
        {"MapStar", &R::MapStar},
        {"MapUnlock", &R::MapUnlock},
        {"MapLv", &R::MapLv},
        {"MoneyDrop", &R::MoneyDrop},
        {"ItemTypeDrop", &R::ItemTypeDrop},
        {"ItemDropLv", &R::ItemDropLv},
        {"MapExp", &R::MapExp},
        {"Quest", &R::Quest},
        {"FreeUnlock", &R::FreeUnlock},
    };
};

template <>
struct RecordTable<DataHero> {
    using R = DataHero;
    static constexpr const char* table = "DataHero";
    // The Grow columns repeat the stat order Atk, Def, Hp, Ki, Crit; the six item ID columns and
    // Unlock stand between the two groups.
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},
        {"HeroName", &R::HeroName},
        {"HeroStar", &R::HeroStar},
        {"HeroLv", &R::HeroLv},
        {"HeroExp", &R::HeroExp},
        {"Atk", &R::Atk},
        {"Def", &R::Def},
        {"Hp", &R::Hp},
        {"Ki", &R::Ki},
        {"Crit", &R::Crit},
        {"GloveID", &R::GloveID},
        {"ArmorID", &R::ArmorID},
        {"BootID", &R::BootID},
        {"VisorID", &R::VisorID},
        {"EarringID", &R::EarringID},
        {"KiMeterID", &R::KiMeterID},
        {"Unlock", &R::Unlock},
        {"AtkGrow", &R::AtkGrow},
        {"DefGrow", &R::DefGrow},
        {"HpGrow", &R::HpGrow},
        {"KiGrow", &R::KiGrow},
        {"CritGrow", &R::CritGrow},
        {"HeroUpExp", &R::HeroUpExp},
        {"HeroTotalExp", &R::HeroTotalExp},
    };
};

template <>
struct RecordTable<DataItem> {
    using R = DataItem;
    static constexpr const char* table = "DataItem";
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},
        {"ItemName", &R::ItemName},
        {"ItemStar", &R::ItemStar},
        {"ItemLv", &R::ItemLv},
        {"UpLv", &R::UpLv},
        {"AtkAdd", &R::AtkAdd},
        {"DefAdd", &R::DefAdd},
        {"HpAdd", &R::HpAdd},
        {"KiAdd", &R::KiAdd},
        {"CritAdd", &R::CritAdd},
        {"Used", &R::Used},
        {"ItemType", &R::ItemType},
        {"ItemImage", &R::ItemImage},
        {"HeroUsed", &R::HeroUsed},
    };
};

template <>
struct RecordTable<DataExp> {
    using R = DataExp;
    static constexpr const char* table = "DataExp";
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},
        {"ExpName", &R::ExpName},
        {"ExpImage", &R::ExpImage},
        {"ExpNumber", &R::ExpNumber},
        {"ExpPrice", &R::ExpPrice},
        {"Number", &R::Number},
    };
};

template <>
struct RecordTable<DataSkill> {
    using R = DataSkill;
    static constexpr const char* table = "DataSkill";
    // AtkAdd needs the wrapper because its field is a float over an integer column; a bare
    // &R::AtkAdd would also compile, but as a plain float column.
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},
        {"SkillName", &R::SkillName},
        {"SkillLv", &R::SkillLv},
        {"AtkAdd", IntColumnFloat<R>{&R::AtkAdd}},
        {"UpgradeCost", &R::UpgradeCost},
        {"Unlock", &R::Unlock},
        {"HeroUsed", &R::HeroUsed},
        {"Image", &R::Image},
        {"Mode", &R::Mode},
    };
};

template <>
struct RecordTable<DataArena> {
    using R = DataArena;
    static constexpr const char* table = "DataArena";
    // MapLv and MapsLv are two separate columns, and several names differ from DataMap's by one
    // letter, such as MapsStar and MoneysDrop.
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},         {"MapLv", &R::MapLv},           {"MapsStar", &R::MapsStar},
        {"MapsLv", &R::MapsLv}, {"MoneysDrop", &R::MoneysDrop}, {"ItemsDropLv", &R::ItemsDropLv},
        {"Uplv", &R::Uplv},
    };
};

template <>
struct RecordTable<DataMapTeam> {
    using R = DataMapTeam;
    static constexpr const char* table = "DataMapTeam";
    // MapLv comes before MapStar here, the reverse of DataMap, so rows cannot be copied across
    // unchanged.
    static constexpr Column<R> columns[] = {
        {"ID", &R::ID},
        {"MapName", &R::MapName},
        {"MapLv", &R::MapLv},
        {"MapStar", &R::MapStar},
        {"MapUnlock", &R::MapUnlock},
        {"ItemDrop", &R::ItemDrop},
        {"Money", &R::Money},
        {"ExpDrop", &R::ExpDrop},
        {"ModeMap", &R::ModeMap},
        {"ItemDropLv", &R::ItemDropLv},
    };
};

// The six equipment slots of the hero-development screen in slot order: the item type each
// takes, the hero's field that holds the worn item's ID (and its column), the empty slot's art,
// the slot's title and its design point. The equipment panel's sources share it.
#pragma once

#include <string>

#include "common/DataRecords.h"
#include "engine/core/Geometry.h"

struct EquipmentSlot {
    const char* type;
    int DataHero::*field;
    const char* column;
    const char* emptyArt;
    const char* title;
    eng::Vec2 at;
};

inline constexpr EquipmentSlot kEquipmentSlots[] = {
    {"Glove", &DataHero::GloveID, "GloveID", "slotGloves.png", "GLOVES", {220, 145}},
    {"Armor", &DataHero::ArmorID, "ArmorID", "slotArmor.png", "ARMOR", {350, 145}},
    {"Boot", &DataHero::BootID, "BootID", "slotBoots.png", "BOOTS", {480, 145}},
    {"Visor", &DataHero::VisorID, "VisorID", "slotVisor.png", "VISOR", {220, 20}},
    {"Earring", &DataHero::EarringID, "EarringID", "slotEarring.png", "EARRING", {350, 20}},
    {"KiMeter", &DataHero::KiMeterID, "KiMeterID", "slotKimeter.png", "KIMETER", {480, 20}},
};
inline constexpr int kEquipmentSlotCount = 6;

// The slot of an item type; -1 for a type no slot takes.
inline int slotOfType(const std::string& type) {
    for (int i = 0; i < kEquipmentSlotCount; ++i)
        if (type == kEquipmentSlots[i].type) return i;
    return -1;
}

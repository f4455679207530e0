// The item-detail panel of the left column: the picture, type icon and level of the selected
// item and the stat rows its rarity grants, or the empty panel of the active filter.
#include "HomDo/HomDo.h"
#include "common/ItemRules.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"

namespace {

// The rows' heights, top first, as design offsets above the screen centre.
constexpr float kRowHeights[] = {105, 80, 55, 30, 5};

struct TypeArt {
    const char* type;
    const char* icon;
};
constexpr TypeArt kTypeIcons[] = {{"Glove", "bt_glovesclick.png"},
                                  {"Armor", "bt_armorclick.png"},
                                  {"Boot", "bt_bootsclick.png"},
                                  {"Visor", "bt_visorclick.png"},
                                  {"Earring", "bt_earringclick.png"}};
constexpr const char* kOtherTypeIcon = "bt_kimeterclick.png";

// An empty list shows the art of the first disabled filter of these (filterButtons indices),
// else the glove's.
struct EmptyArt {
    int filter;
    const char* icon;
    const char* slot;
};
constexpr EmptyArt kEmptyArts[] = {{2, "bt_armorclick.png", "slotArmor.png"},
                                   {3, "bt_bootsclick.png", "slotBoots.png"},
                                   {4, "bt_visorclick.png", "slotVisor.png"},
                                   {6, "bt_earringclick.png", "slotEarring.png"},
                                   {5, "bt_kimeterclick.png", "slotKimeter.png"}};
constexpr EmptyArt kGloveArt = {1, "bt_glovesclick.png", "slotGloves.png"};

const char* typeIconOf(const std::string& type) {
    for (const TypeArt& art : kTypeIcons)
        if (type == art.type) return art.icon;
    return kOtherTypeIcon;
}

}  // namespace

void HomDo::changeDetail() {
    if (sortedItems.empty()) {
        const EmptyArt* art = &kGloveArt;
        for (const EmptyArt& candidate : kEmptyArts)
            if (!filterButtons[candidate.filter]->isEnabled()) {
                art = &candidate;
                break;
            }
        typeIcon->setTexture(art->icon);
        itemPicture->setTexture(art->slot);
        levelLabel->setString("No Items");
        setItemText(false, false, false, false, false);
        return;
    }
    itemPicture->setTexture(selectedItem.ItemImage);
    typeIcon->setTexture(typeIconOf(selectedItem.ItemType));
    if (const std::optional<int> cap = itemLevelCap(selectedItem.ItemLv))
        levelLabel->setString(eng::format("Lv.%d/%d", selectedItem.UpLv, *cap));
    const float adds[] = {selectedItem.AtkAdd, selectedItem.DefAdd, selectedItem.HpAdd,
                          selectedItem.KiAdd};
    for (int row = 0; row < kCritRow; ++row)
        statValues[row]->setString(eng::format("%d", eng::truncToInt(adds[row])));
    statValues[kCritRow]->setString(eng::format("%0.2f", selectedItem.CritAdd));
    showStatRows(selectedItem);
}

// The rows the item's type and rarity grant, stacked from the top; an unknown type or rarity
// leaves them as they were.
void HomDo::showStatRows(const DataItem& item) {
    const std::optional<ItemStatRows> rows = itemStatRows(item.ItemType, item.ItemLv);
    if (!rows) return;
    const auto& shown = rows->shown;
    setItemText(shown[kAtkRow], shown[kDefRow], shown[kHpRow], shown[kKiRow], shown[kCritRow]);
    const auto& place = rows->place;
    setPostionText(kRowHeights[place[kAtkRow]], kRowHeights[place[kDefRow]],
                   kRowHeights[place[kHpRow]], kRowHeights[place[kKiRow]],
                   kRowHeights[place[kCritRow]]);
}

void HomDo::setItemText(bool atk, bool def, bool hp, bool ki, bool crit) {
    const bool shown[] = {atk, def, hp, ki, crit};
    for (int row = 0; row < kStatRows; ++row) {
        statCaptions[row]->setVisible(shown[row]);
        statValues[row]->setVisible(shown[row]);
    }
}

void HomDo::setPostionText(float atk, float def, float hp, float ki, float crit) {
    const float heights[] = {atk, def, hp, ki, crit};
    for (int row = 0; row < kStatRows; ++row) {
        const float y = eng::designPoint(0, heights[row]).y;
        statCaptions[row]->setPositionY(y);
        statValues[row]->setPositionY(y);
    }
}

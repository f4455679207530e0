// A tapped map: its detail panel for an open one, the notice for a locked one, and the panel's
// fight and close buttons; the close button of the screen.
#include <array>

#include "DauThuong/DauThuong.h"
#include "QuangCao/ScreenHost.h"
#include "common/GameSettings.h"
#include "common/MapChapters.h"
#include "common/Screens.h"
#include "common/SelectionParts.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {

constexpr const char* kOpen = "No";
constexpr int kLastPosition = DauThuong::kPositions - 1;

// The colour word of the drop pictures but the last map's, by chapter number (0: none).
constexpr std::array<const char*, kChapterCount + 1> kDropColours = {
    "White", "White", "Green", "White", "Green", "White",
    "Green", "White", "Green", "White", "Green", "Green"};

struct ShownName {
    const char* key;
    const char* name;
};
// The names shown for the enemy keys; a key not listed is shown as it is.
constexpr ShownName kShownNames[] = {
    {"Pizea_H_S1", "Pizea"},     {"Pizea_H_S2", "Pizea"},     {"Ane21_H_S3", "Ane21"},
    {"Kunper_H_S3", "Kunper"},   {"Cowa_H_S3", "Cowa"},       {"Mekibura_H_S3", "Mekibura"},
    {"Moros_H_S1", "Moros"},     {"Moros_H_S2", "Moros"},     {"Moros_H_S3", "Moros"},
    {"Vedes_H_S1", "Vedes"},     {"Vedes_H_S2", "Godes"},     {"Vekuns_H_S2", "Vekuns"},
    {"Brunks_H_S2", "Brunks"},   {"Vegis_H_S2", "Vegis"},     {"Done_H_S1", "Done"},
    {"Done_H_S2", "Done"},       {"Done_H_S3", "Done"},       {"Gois_H_S1", "Gois"},
    {"Gois_H_S2", "Gois"},       {"Gois_H_S3", "Gois"},       {"Gozone_H_S1", "Gozone"},
    {"Gozone_H_S2", "Gozone"},   {"Gozone_H_S3", "Gozone"},   {"Vezikan_H_S1", "Vezikan"},
    {"Vezikan_H_S2", "Vezikan"}, {"Vezikan_H_S3", "Vezikan"},
};

}  // namespace

void DauThuong::map1Click() {
    mapClick(0);
}
void DauThuong::map1AddClick() {
    mapClick(1);
}
void DauThuong::map2Click() {
    mapClick(2);
}
void DauThuong::map2AddClick() {
    mapClick(3);
}
void DauThuong::map3Click() {
    mapClick(4);
}
void DauThuong::map3AddClick() {
    mapClick(5);
}
void DauThuong::map4Click() {
    mapClick(6);
}
void DauThuong::map4AddClick() {
    mapClick(7);
}
void DauThuong::map5Click() {
    mapClick(8);
}
void DauThuong::map5AddClick() {
    mapClick(9);
}
void DauThuong::map6Click() {
    mapClick(10);
}
void DauThuong::map6AddClick() {
    mapClick(11);
}
void DauThuong::map7Click() {
    mapClick(12);
}
void DauThuong::map7AddClick() {
    mapClick(13);
}
void DauThuong::map8Click() {
    mapClick(14);
}

// Anything but "No" counts as locked; a position the chapter has no row for ignores the tap.
void DauThuong::mapClick(int position) {
    const DataMap* row = positionRow(position);
    if (!row) return;
    buttonFeedback(soundOn, kClickSound);
    if (row->FreeUnlock == kOpen) {
        changeDetailMap(position);
        return;
    }
    noticeTitleLabel->setString("This Map Is Lock");
    noticeTextLabel->setString("Clear Previous Map To Unlock.");
    showNotify(true);
}

// An add map shows the picture and the name of the main map before it, with its own rewards.
void DauThuong::changeDetailMap(int position) {
    const DataMap& row = *positionRow(position);
    selectedMapId = row.ID;
    const int shownAs = position % 2 == 0 ? position : position - 1;
    detailPictureSprite->setTexture(getImageMap(shownAs, row.FreeUnlock));
    detailNameLabel->setString(getName(chapterMaps[shownAs].MapName));
    detailStarSprite->setTexture(getStarMap(row.MapStar));
    detailExpLabel->setString(eng::format("%d", row.MapExp));
    detailHonorLabel->setString(eng::format("%d", row.MoneyDrop));
    detailDropSprite->setTexture(
        position == kLastPosition
            ? eng::format("%sItem%dSao.png", row.ItemTypeDrop.c_str(), row.ItemDropLv)
            : eng::format("%s%s%dSao.png", kDropColours[chapterNumber(chapterName)],
                          row.ItemTypeDrop.c_str(), row.ItemDropLv));
    showDetailMaps(true);
    changeDataMap();
}

std::string DauThuong::getName(const std::string& mapName) const {
    for (const ShownName& shown : kShownNames)
        if (mapName == shown.key) return shown.name;
    return mapName;
}

void DauThuong::showDetailMaps(bool show) {
    std::vector<eng::Node*> contents = {
        detailNameLabel,     detailPictureSprite,  detailPlateSprite, detailStarSprite,
        detailInfoSprite,    detailHonorSprite,    detailHonorLabel,  detailExpLabel,
        detailExpTitleLabel, detailDropTitleLabel, detailDropSprite};
    if (show)
        selection::openDetailPanel(*this, dimSprite, std::move(contents),
                                   {{0.93f, 0.83f}, {1, 0.95f}, {1.1f, 1.15f}});
    else
        selection::closeDetailPanel(*this, dimSprite, std::move(contents));
}

// The notice shares its shade with the detail panel.
void DauThuong::showNotify(bool show) {
    enableBt(!show);
    const selection::Notice notice = {
        dimSprite, noticePanelSprite, noticeTitleLabel, noticeTextLabel, {okButton}};
    if (show)
        selection::openNotice(notice, {0.75f, 0.7f});
    else
        selection::closeNotice(notice, {0.75f, 0});
}

void DauThuong::closeClick() {
    buttonFeedback(soundOn, kSelectSound);
    openScreen(Screen::Home);
}

void DauThuong::closeDetailClick() {
    playButtonSound(soundOn, kSelectSound);
    showDetailMaps(false);
}

void DauThuong::okMessClick() {
    buttonFeedback(soundOn, kClickSound);
    showNotify(false);
}

// Reached only from the panel of an open map; the mode is the free mode already.
void DauThuong::fightClick() {
    buttonFeedback(soundOn, kClickSound);
    GameSettings().set(kUserLastFreeMap, selectedMapId);
    openScreen(Screen::HeroSelection);
}

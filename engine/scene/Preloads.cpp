/*
 * Keeps pictures and fonts made ahead in two program-wide maps, one entry per file with a count of
 * the Preloads holding it. Adding goes through hold, which makes the item for the first holder;
 * releasing goes through letGo, which erases it with the last. The static lookups read the same
 * maps.
 */
#include "engine/scene/Preloads.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {
// One shared entry per file, with the number of Preloads holding it.
template <class T>
struct Held {
    T item;
    int holders = 0;
};
using HeldPictures = std::map<std::string, Held<Ref<SpriteFrame>>>;
using HeldFonts = std::map<std::string, Held<std::shared_ptr<const BitmapFont>>>;

HeldPictures& heldPictures() {
    static HeldPictures pictures;
    return pictures;
}

HeldFonts& heldFonts() {
    static HeldFonts fonts;
    return fonts;
}

// `mine` lists what one Preloads holds, each file once.
template <class Map, class Make>
void hold(Map& held, std::vector<std::string>& mine, const std::string& file, Make make) {
    // A repeated add must not count twice, because letGo gives back one count per listed file.
    if (std::find(mine.begin(), mine.end(), file) != mine.end()) return;
    mine.push_back(file);
    auto& entry = held[file];
    // Two Preloads adding one file take holders from 0 to 1, which calls make, then to 2, which
    // reuses the item.
    if (entry.holders++ == 0) entry.item = make(file);
}

template <class Map>
void letGo(Map& held, std::vector<std::string>& mine) {
    for (const std::string& file : mine) {
        auto it = held.find(file);
        if (it != held.end() && --it->second.holders == 0) held.erase(it);
    }
    // With the list emptied, the release run by the destructor after an explicit one gives no
    // count back twice.
    mine.clear();
}
}  // namespace

void Preloads::addPicture(const std::string& file) {
    hold(heldPictures(), pictures_, file,
         [](const std::string& f) { return Ref<SpriteFrame>(SpriteFrame::createWithPicture(f)); });
}

void Preloads::addFont(const std::string& file) {
    hold(heldFonts(), fonts_, file, [](const std::string& f) { return BitmapFont::load(f); });
}

void Preloads::release() {
    letGo(heldPictures(), pictures_);
    letGo(heldFonts(), fonts_);
}

SpriteFrame* Preloads::picture(const std::string& file) {
    auto it = heldPictures().find(file);
    // A miss is not entered in the map, so heldCount does not change.
    return it != heldPictures().end() ? it->second.item.get()
                                      : SpriteFrame::createWithPicture(file);
}

std::shared_ptr<const BitmapFont> Preloads::font(const std::string& file) {
    auto it = heldFonts().find(file);
    return it != heldFonts().end() ? it->second.item : BitmapFont::load(file);
}

size_t Preloads::heldCount() {
    return heldPictures().size() + heldFonts().size();
}

}  // namespace eng

/*
 * Runs the two-page gem sale, from deciding whether it is on to delivering the bought pack.
 * checkSale sets saleOn, which the click handlers test first, and showSalesOffer opens the panel
 * and has changeDataSale fill it. The page in salePage and the home's hero level together pick the
 * contents: page 0 sells three items, page 1 experience rows. okSpecClick works out the new
 * balance, has grantPack store the goods together with the payment, and only then changes the
 * home's gem count and closes the sale.
 */
#include "TrangChu/GemSale.h"

#include <climits>
#include <initializer_list>
#include <utility>

#include "DuLieu/DatabaseSession.h"
#include "ItemGenerator/ItemGenerator.h"
#include "QuangCao/QuangCao.h"
#include "TrangChu/DayRules.h"
#include "TrangChu/HomePopupRows.h"
#include "TrangChu/TrangChu.h"
#include "common/GameSettings.h"
#include "common/NodeRows.h"
#include "common/Payment.h"
#include "common/TimeStamps.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {
// What a check finds before a page has been filled.
constexpr int kCheckPrice = 1000;
constexpr int kPanelZ = 1999;
// Must stay above kPanelZ, or the backdrop would cover its own contents.
constexpr int kContentZ = 2100;
// In the same order as a tier's itemPictures, so that the three pictures shown match the three
// items granted.
constexpr const char* kPackTypes[] = {"Glove", "Armor", "Boot"};
constexpr const char* kGoldRarity = "Gold";
constexpr const char* kUniqueRarity = "Unique";
// Items of this star are granted as "Unique"; those of lower tiers are "Gold".
constexpr int kUniqueStar = 6;

// One addition to the experience stock: the ID of a DataExp row and how much its Number grows.
struct Grant {
    int id;
    int count;
};
}  // namespace

// A step of the sale by hero level: the items page's star, pictures and price, and the
// experience page's rows with their counts, pictures and price.
struct GemSale::Tier {
    // The highest hero level the tier serves, itself included.
    int maxLevel;
    int itemStar;
    // Pictures for the three places on the page, from left to right, as are expPictures.
    const char* itemPictures[3];
    int itemPrice;
    std::initializer_list<Grant> grants;
    const char* expPictures[3];
    int expPrice;
};

namespace {
// Must stay in ascending order of maxLevel, because tier() takes the first row that fits. The
// INT_MAX row has to be last: it takes each level above 50. Its single grant of 30 matches what
// its page shows, the same bottle three times at x10.
const GemSale::Tier kTiers[] = {
    {10,
     2,
     {"GoldGlove2Sao.png", "GoldArmor2Sao.png", "GoldBoot2Sao.png"},
     120,
     {{1, 10}, {2, 10}, {3, 10}},
     {"beanAlone.png", "beanPack.png", "beanJars.png"},
     220},
    {20,
     3,
     {"GoldGlove3Sao.png", "GoldArmor3Sao.png", "GoldBoot3Sao.png"},
     350,
     {{2, 10}, {3, 10}, {4, 10}},
     {"beanPack.png", "beanJars.png", "divWalter.png"},
     850},
    {30,
     4,
     {"GoldGlove4Sao.png", "GoldArmor4Sao.png", "GoldBoot4Sao.png"},
     1000,
     {{3, 10}, {4, 10}, {5, 10}},
     {"beanJars.png", "divWalter.png", "scaleBottle.png"},
     3000},
    {50,
     5,
     {"GoldGlove5Sao.png", "GoldArmor5Sao.png", "GoldBoot5Sao.png"},
     3200,
     {{4, 10}, {5, 10}, {6, 10}},
     {"divWalter.png", "scaleBottle.png", "energyBottle.png"},
     9600},
    {INT_MAX,
     6,
     {"UniqueGlove.png", "UniqueArmor.png", "UniqueBoot.png"},
     9000,
     {{6, 30}},
     {"energyBottle.png", "energyBottle.png", "energyBottle.png"},
     20000},
};

// Anchors the counts and prices at their right edge, so a longer number grows to the left and does
// not run into what stands beside it.
constexpr eng::Vec2 kRightMiddle{1, 0.5f};
constexpr const char* kGreen = "fonts/UGreenFont.fnt";
constexpr const char* kRed = "fonts/URedFont.fnt";
constexpr const char* kWhite = "fonts/UWhiteFont.fnt";

using G = GemSale;
// A node of the panel at the panel's z, hidden until the panel has opened.
constexpr NodeRow<GemSale> piece(NodeSlot<GemSale> slot, const char* name, const char* file,
                                 const char* text, eng::Vec2 at, eng::Vec2 scale,
                                 eng::Vec2 anchor = {0.5f, 0.5f}) {
    return home_popup::piece<G>(slot, name, file, text, at, scale, kContentZ, 255, anchor);
}
using home_popup::button;

// The three salePicture rows and the three saleCountLabel rows go from left to right, the order in
// which changeDataSale hands out a tier's pictures. Their textures and texts, like the two prices,
// are placeholders that changeDataSale replaces once the panel has opened.
const NodeRow<GemSale> kRows[] = {
    home_popup::piece<G>(&G::offerBackdrop, "offerBackdrop", "bg_notify.png", "", {0, -10}, {0, 0},
                         kPanelZ),
    button<G>(&G::offerOkButton, "offerOkButton", "bt_ok.png", {110, -240}, {1.1f, 1.1f},
              &G::okSpecClick),
    button<G>(&G::offerCancelButton, "offerCancelButton", "bt_cancel.png", {300, -240},
              {1.1f, 1.1f}, &G::cancelSpecClick),
    piece(&G::saleBadgeBack, "saleBadgeBack", "bg_sale50.png", "", {340, 190}, {0.8f, 0.8f}),
    piece(&G::saleBadge, "saleBadge", "sale50.png", "", {340, 190}, {0.8f, 0.8f}),
    piece(&G::saleTitle, "saleTitle", "fonts/UComboFont.fnt", "Sales Offer ToDay", {0, 180},
          {1, 1}),
    button<G>(&G::offerNextButton, "offerNextButton", "arrow_right.png", {360, 185}, {1.1f, 1.3f},
              &G::nextOfferClick),
    button<G>(&G::offerBackButton, "offerBackButton", "arrow_left.png", {-360, 185}, {1.1f, 1.3f},
              &G::backOfferClick),
    piece(&G::salePicture, "salePicture", "PinkArmor4Sao.png", "", {-230, -5}, {1.2f, 1.2f}),
    piece(&G::saleCountLabel, "saleCountLabel", kGreen, "x1", {-200, 40}, {0.85f, 0.85f},
          kRightMiddle),
    piece(&G::salePicture, "salePicture", "PinkArmor4Sao.png", "", {0, -5}, {1.2f, 1.2f}),
    piece(&G::saleCountLabel, "saleCountLabel", kGreen, "x1", {30, 40}, {0.85f, 0.85f},
          kRightMiddle),
    piece(&G::salePicture, "salePicture", "PinkArmor4Sao.png", "", {230, -5}, {1.2f, 1.2f}),
    piece(&G::saleCountLabel, "saleCountLabel", kGreen, "x1", {260, 40}, {0.85f, 0.85f},
          kRightMiddle),
    piece(&G::saleOldPriceLabel, "saleOldPriceLabel", kRed, "0", {-100, 100}, {0.85f, 0.85f},
          kRightMiddle),
    piece(&G::saleStrikeLabel, "saleStrikeLabel", kRed, "_____", {-100, 120}, {1, 0.85f},
          kRightMiddle),
    piece(&G::salePriceLabel, "salePriceLabel", kGreen, "0", {60, 100}, {1, 1}, kRightMiddle),
    piece(&G::saleGemIcon, "saleGemIcon", "icon_gem.png", "", {90, 102}, {1.05f, 1.05f}),
    piece(&G::saleNote, "saleNote", kWhite, "This Sale Offer Is Showed", {0, -115}, {0.65f, 0.65f}),
    piece(&G::saleNote, "saleNote", kWhite, "In Events Holiday.", {0, -153}, {0.65f, 0.65f}),
    piece(&G::salePlus, "salePlus", kGreen, "+", {115, 0}, {1.5f, 1.5f}),
    piece(&G::salePlus, "salePlus", kGreen, "+", {-120, 0}, {1.5f, 1.5f}),
};

using home_popup::scaleIn;
}  // namespace

// Builds the nodes into the home. The arrows pulse from here on, even while hidden, so showing one
// needs no new action.
void GemSale::createSale() {
    popupMenu = home.menu.popupMenu;
    buildNodeRows<GemSale>(*this, kRows, home);
    for (eng::MenuItemImage* arrow : {offerNextButton, offerBackButton})
        arrow->runAction(
            eng::repeatForever(eng::sequence(scaleIn(0.4, 1.1f, 1.3f), scaleIn(0.2, 1.2f, 1.5f))));
}

// A sale stored as on stays on without a look at the date. Otherwise the level of the last used
// hero is read, the page and price are reset and the date of the last purchase decides. The result
// goes into saleOn but is not written to the settings here.
bool GemSale::checkSale() {
    const GameSettings settings;
    saleOn = settings.get(kUserSalesOffer);
    if (saleOn) return true;
    const std::string lastHero = settings.get(kUserLastHero);
    // The hero is found by name. If no row carries the stored name, the home's level keeps its
    // earlier value.
    for (const DataHero& hero : home.heroRows)
        if (hero.HeroName == lastHero) home.highestHeroLevel = hero.HeroLv;
    salePage = 0;
    salePrice = kCheckPrice;
    const std::string lastPurchase = settings.get(kUserDayOffer);
    // An empty stamp means no purchase has been recorded, so the sale is on without a date test.
    saleOn = lastPurchase.empty() || dayPassedTest(lastPurchase, home.nowStamp);
    return saleOn;
}

// Level 10 still gets the first tier, level 11 the second and level 51 the last.
const GemSale::Tier& GemSale::tier() const {
    for (const Tier& t : kTiers)
        if (home.highestHeroLevel <= t.maxLevel) return t;
    // The loop returns before this for any int, thanks to the INT_MAX row; the function still
    // needs a value on this path.
    return kTiers[std::size(kTiers) - 1];
}

// Leaves out the arrows, since which of them may show depends on the page; showArrows settles
// that. OK and Cancel are enabled and disabled along with being shown, so a hidden button takes no
// tap.
void GemSale::showContents(bool shown) {
    for (eng::Node* node :
         std::initializer_list<eng::Node*>{saleBadge, saleBadgeBack, saleTitle, saleOldPriceLabel,
                                           salePriceLabel, saleGemIcon, saleStrikeLabel})
        node->setVisible(shown);
    for (const std::vector<eng::Label*>* labels : {&saleNote, &salePlus, &saleCountLabel})
        for (eng::Label* label : *labels) label->setVisible(shown);
    for (eng::Sprite* picture : salePicture) picture->setVisible(shown);
    showAndEnable(offerOkButton, shown);
    showAndEnable(offerCancelButton, shown);
}

// Only the arrow that leads to the other page shows.
void GemSale::showArrows() {
    showAndEnable(offerBackButton, salePage != 0);
    showAndEnable(offerNextButton, salePage == 0);
}

// A step of the panel still to come is dropped, so that a close cannot be undone by the end of
// an opening, nor an opening by the end of a close.
void GemSale::showSalesOffer(bool open) {
    // Needed before either direction: both end in a delayed call that would otherwise still fire
    // on the new state.
    offerBackdrop->stopAllActions();
    if (open) {
        home.homeDimmer->setVisible(true);
        offerBackdrop->setVisible(true);
        home.enableBt(false);
        // The contents wait for the end of the growth. When a page is turned the panel is already
        // open, so the same 0.3 seconds pass and then the new page's pictures and price are filled
        // in.
        offerBackdrop->runAction(eng::sequence(scaleIn(0.3, 1.0f, 1.25f), eng::call([this] {
                                                   showContents(true);
                                                   showArrows();
                                                   changeDataSale();
                                               })));
        return;
    }
    // On closing, the home's buttons come back and the contents vanish at once, while the dimmer
    // and the backdrop stay until the 0.15 second shrink is over.
    home.enableBt(true);
    showContents(false);
    showAndEnable(offerBackButton, false);
    showAndEnable(offerNextButton, false);
    offerBackdrop->runAction(eng::sequence(eng::scaleTo(0.15, 0, 0), eng::call([this] {
                                               home.homeDimmer->setVisible(false);
                                               offerBackdrop->setVisible(false);
                                               offerBackdrop->setPosition(eng::designPoint(0, -10));
                                           })));
}

// Fills the open panel for the current page and tier, and sets salePrice, the amount okSpecClick
// charges. For a hero of level 15 the items page costs 350 and the experience page 850.
void GemSale::changeDataSale() {
    const bool experience = salePage != 0;
    for (eng::Label* count : saleCountLabel) count->setString(experience ? "x10" : "x1");
    const Tier& t = tier();
    const char* const* pictures = experience ? t.expPictures : t.itemPictures;
    for (size_t k = 0; k < salePicture.size(); ++k) salePicture[k]->setTexture(pictures[k]);
    salePrice = experience ? t.expPrice : t.itemPrice;
    salePriceLabel->setString(eng::format("%d", salePrice));
    // The crossed-out price is not stored but is twice the real one: 350 is shown against 700.
    saleOldPriceLabel->setString(eng::format("%d", 2 * salePrice));
    // From 500 up the doubled price has at least four digits and needs the longer line: 850 gives
    // 1700 and five strokes, 350 gives 700 and four.
    saleStrikeLabel->setString(salePrice > 499 ? "_____" : "____");
}

// Adds to the page without a limit of its own. The range 0 to 1 holds because showArrows enables
// this arrow on page 0 only and the back arrow on the other page.
void GemSale::nextOfferClick() {
    if (!saleOn) return;
    home.playSound("BtClick.mp3");
    salePage += 1;
    // Opens the panel again although it is open: that is how the contents and arrows get refreshed
    // for the new page.
    showSalesOffer(true);
}

void GemSale::backOfferClick() {
    if (!saleOn) return;
    home.playSound("Select.mp3");
    salePage -= 1;
    showSalesOffer(true);
}

// Leaves saleOn as it is, so a cancelled sale can be opened again.
void GemSale::cancelSpecClick() {
    if (!saleOn) return;
    home.playSound("Select.mp3");
    QuangCao::TapTic();
    showSalesOffer(false);
}

// The pack is written with its price and the sale's end: a database that cannot take it costs
// nothing and leaves the sale on.
void GemSale::okSpecClick() {
    if (!saleOn) return;
    QuangCao::TapTic();
    // Computed but not yet applied: the home's gem count changes only after grantPack has
    // succeeded. An empty result means the gems do not cover the price.
    const std::optional<int> gemsLeft = balanceAfterPaying(home.gemCount, salePrice);
    if (!gemsLeft) {
        home.playSound("Warning.mp3");
        showSalesOffer(false);
        home.notice.notifyText1->setString("Not Enough Gems");
        home.notice.notifyText2->setString("Buy More Gems?");
        home.showNotify(true);
        return;
    }
    // Taken once and used twice, as the stored purchase time and as the home's present stamp, so a
    // later checkSale in this session compares against the moment of purchase and not an older
    // stamp.
    const std::string boughtAt = CurrentTime();
    // The balance, the sale's end and the purchase time travel with the pack, so that they are
    // stored together with it or not at all.
    if (!grantPack({{kUserGems, *gemsLeft}, {kUserSalesOffer, false}, {kUserDayOffer, boughtAt}})) {
        showSalesOffer(false);
        home.notice.notifyText1->setString("The Pack Could Not Be Bought.");
        home.notice.notifyText2->setString("Please Try Again Later.");
        home.showNotify(true);
        return;
    }
    home.playSound("PaidCoin.mp3");
    home.gemCount = *gemsLeft;
    home.topBar.showGems(home.gemCount);
    // Turned off before the panel closes: the click handlers test this flag first, so a second tap
    // on OK buys nothing more.
    saleOn = false;
    home.nowStamp = boughtAt;
    showSalesOffer(false);
    home.notice.notifyText1->setString("Buy Pack Success! Thanks.");
    home.notice.notifyText2->setString("");
    home.showSaleBoughtNotice();
}

// All or nothing: three items, or the experience rows of the tier that exist, with the counts
// read now, and the settings the purchase writes; the home's own copies of the rows follow once
// the work is kept.
bool GemSale::grantPack(const SettingWrites& paid) {
    const Tier& t = tier();
    DatabaseSession db;
    if (!db) return false;
    // Declared after the session, so on each return it is destroyed first, while the database is
    // still open. A return before commit leaves the purchase unfinished.
    Transaction transaction(*db);
    if (!transaction.begun()) return false;
    std::vector<std::pair<int, int>> counts;
    // The items page inserts three new rows; the other page raises counts in rows that already
    // exist, and a grant whose row is missing is passed over without failing the purchase.
    if (salePage == 0) {
        const char* rarity = t.itemStar == kUniqueStar ? kUniqueRarity : kGoldRarity;
        for (const char* type : kPackTypes)
            if (!db->InsertRow(newItem(type, t.itemStar, rarity))) return false;
    } else {
        // Read inside the transaction and not taken from the home's copy, so the sums start from
        // what the database holds.
        const std::vector<DataExp> owned = db->GetDataExp();
        for (const Grant& grant : t.grants)
            for (const DataExp& row : owned) {
                if (row.ID != grant.id) continue;
                // For level 15, rows 2, 3 and 4 each gain 10: a stored 25 becomes 35. A sum too
                // large for int stops at the limit.
                const int number = saturatingAdd(row.Number, grant.count);
                if (!db->Execute("UPDATE DataExp SET Number = ? WHERE ID = ?", {number, row.ID}))
                    return false;
                // Kept aside until the commit, so that a failure on a later row leaves the home's
                // copy untouched.
                counts.emplace_back(row.ID, number);
            }
    }
    if (!transaction.commit(paid)) return false;
    // After an items purchase this list is empty and the loop does nothing.
    for (const auto& [id, number] : counts)
        for (DataExp& row : home.expRows)
            if (row.ID == id) row.Number = number;
    return true;
}

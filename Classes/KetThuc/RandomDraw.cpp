// The random-item draw that pays a token won in the battle: its item is drawn (rarity, then type)
// and written to the inventory with the battle's result; the panel opens at the reveal's end, and
// a tap flickers through item pictures, shows the item with a bounce and closes the panel.
#include "ItemGenerator/ItemGenerator.h"
#include "KetThuc/Draws.h"
#include "KetThuc/KetThuc.h"
#include "QuangCao/ScreenHost.h"
#include "common/DesignActions.h"
#include "engine/actions/NodeActions.h"
#include "engine/scene/Animation.h"

namespace {

constexpr const char* kFlicker[] = {
    "GreenArmor2Sao.png",  "GoldBoot1Sao.png",    "WhiteEarring2Sao.png", "PinkVisor3Sao.png",
    "GoldKiMeter2Sao.png", "WhiteGlove4Sao.png",  "GreenArmor5Sao.png",   "PinkBoot2Sao.png",
    "PinkArmor2Sao.png",   "GoldKiMeter1Sao.png", "GreenGlove3Sao.png",   "PinkBoot5Sao.png",
    "GoldEarring5Sao.png", "WhiteArmor1Sao.png",  "WhiteVisor1Sao.png",   "GoldKiMeter3Sao.png",
    "GreenArmor3Sao.png",  "GreenGlove2Sao.png",
};
constexpr double kFlickerFrame = 0.05;
constexpr int kFlickerRounds = 2;
constexpr double kFold = 0.15;

eng::Action* flicker() {
    eng::Animation* animation = eng::Animation::create();
    for (const char* picture : kFlicker) animation->addSpriteFrameWithFile(picture);
    animation->setDelayPerUnit(kFlickerFrame);
    animation->setLoops(kFlickerRounds);
    return eng::animate(animation);
}

}  // namespace

// While the panel is open the close button waits: the only way on is the draw.
void KetThuc::showRandomItem(bool open) {
    drawOpen_ = open;
    answerButtons();
    if (open) {
        randomPanel->setVisible(true);
        randomPanel->runAction(eng::sequence(scaleToDesign(kFold, {1, 1}),
                                             eng::call([this] { showRandomContents(true); })));
        return;
    }
    showRandomContents(false);
    randomPanel->runAction(eng::sequence(scaleToDesign(kFold, {1, 0}), eng::hide()));
}

void KetThuc::showRandomContents(bool shown) {
    eng::Node* const contents[] = {randomDimmer, randomItemSprite, randomTitle, randomHint};
    for (eng::Node* node : contents) node->setVisible(shown);
    randomButton->setVisible(shown);
    answerButtons();
}

// The button goes at once, so the draw runs once.
void KetThuc::randomItemClick() {
    buttonFeedback(soundOn, kClickSound);
    randomButton->setVisible(false);
    randomButton->setEnabled(false);
    randomItemSprite->runAction(
        eng::sequence(flicker(), eng::call([this] { randomItem(); }), scaleToDesign(0.5, 1.2f),
                      scaleToDesign(0.4, 0.8f), scaleToDesign(0.5, 1.1f), scaleToDesign(0.4, 1),
                      scaleToDesign(1, 1), eng::call([this] { showRandomItem(false); }),
                      eng::delay(0.2), eng::call([this] { answerButtons(); })));
}

// Kept with the battle's result, so that a screen left or a game ended before the tap keeps it.
void KetThuc::drawTokenItem() {
    const std::string rarity = drawRarity();
    const std::string type = drawItemType();
    tokenPicture_ = itemName(type, tokenStar, rarity) + ".png";
    createItem(type, tokenStar, rarity);
}

// The tap's draw only shows the item kept with the result.
void KetThuc::randomItem() {
    randomItemSprite->setTexture(tokenPicture_);
}

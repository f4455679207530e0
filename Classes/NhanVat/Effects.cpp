// Builders of the energy-wave, charge-ball, mini-ball and ki-glow animations, by variant.
#include "NhanVat/FrameAnimations.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"
#include "engine/runtime/Director.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// A wave body: frames first..10 of its sheet, one of them held for several frame times.
struct WaveBody {
    // Sprite sheet that must be in the frame cache before the frames named after prefix can be
    // found.
    const char* sheet;
    const char* prefix;
    // A frame number, not a position in the list. It has to lie between the first frame and
    // kWaveLast, or no frame is repeated.
    int held;
};

// Energy-ball bodies, variants 1..8.
constexpr WaveBody kEnergyBalls[] = {
    {"Kiho13.plist", "km13", 5}, {"Kiho12.plist", "km12", 5}, {"Kiho11.plist", "km11", 5},
    {"Kiho10.plist", "km10", 5}, {"Kiho33.plist", "km33", 6}, {"Kiho32.plist", "km32", 6},
    {"Kiho31.plist", "km31", 6}, {"Kiho30.plist", "km30", 6},
};
constexpr int kEnergyBallFirst = 0;
// Frames 0..10 with one of them shown 7 times make 10 + 7 = 17 entries.
constexpr int kEnergyBallHeld = 7;

// Big-wave bodies, variants 1..8; variant 5 is also the body of every other value.
constexpr WaveBody kBigWaves[] = {
    {"KihoS13.plist", "kmS13", 5}, {"KihoS12.plist", "kmS12", 5}, {"KihoS11.plist", "kmS11", 5},
    {"KihoS10.plist", "kmS10", 5}, {"KihoS23.plist", "kmS23", 6}, {"KihoS22.plist", "kmS22", 6},
    {"KihoS21.plist", "kmS21", 6}, {"KihoS20.plist", "kmS20", 6},
};
constexpr int kBigWaveFirst = 1;
// Frames 1..10 with one of them shown 8 times make 9 + 8 = 17 entries, as many as an energy ball
// has.
constexpr int kBigWaveHeld = 8;
constexpr int kBigWaveDefault = 5;

constexpr int kWaveLast = 10;
constexpr float kWaveDelay = 0.06f;

// Beam balls, variants 1..4; variant 1 (red) serves every other value.
constexpr const char* kBeamColours[] = {"kkRed", "kkPink", "kkYellow", "kkblue"};
constexpr const char* kBeamSheet = "SpiritBomb.plist";

// Charge ball and mini ball, variants 1..4; variant 4 serves every other value.
struct ChargeBall {
    const char* charge;
    const char* mini;
    // How many times frame 00 of the mini ball is repeated before its later frames play.
    int miniHeld;
};
constexpr ChargeBall kChargeBalls[] = {
    {"luyenKm4", "kihoDo", 8},
    {"luyenKm3", "kihoTim", 8},
    {"luyenKm2", "kihoVang", 9},
    {"luyenKm1", "kihoXanh", 8},
};
constexpr const char* kChargeSheets[] = {"luyenKm.plist", "KihoMau.plist"};

// Ki glows, variants 0..5; variant 0 (basic) serves every other value.
constexpr const char* kGlows[] = {"kibasic", "kiRed", "kiPink", "kiYellow", "kiBlue", "kiBlack"};
constexpr int kGlowOpacity = 150;

// Index into a table of variants 1..n, or the fallback variant outside that range.
template <size_t N>
size_t variantIndex(int variant, int fallback) {
    // The fallback itself is not range-checked, so it must be within 1..N; a 0 would wrap to a
    // huge index. With N = 8 and fallback 5, variant 3 gives index 2 and variant 9 gives index 4.
    const int v = (variant >= 1 && variant <= static_cast<int>(N)) ? variant : fallback;
    return static_cast<size_t>(v - 1);
}

// The frames of a wave body, its held frame repeated.
std::vector<std::string> waveFrames(const WaveBody& body, int first, int heldTimes) {
    std::vector<std::string> frames;
    for (int n = first; n <= kWaveLast; ++n) {
        const std::string frame = eng::format("%s_%02d.png", body.prefix, n);
        // With held 5 and heldTimes 7, the list runs ..._04, then _05 seven times, then _06 and on
        // to _10.
        for (int i = 0; i < (n == body.held ? heldTimes : 1); ++i) frames.push_back(frame);
    }
    return frames;
}

}  // namespace

// Unlike the other builders, this one has no fallback variant: outside 1..8 it returns an empty
// name and leaves the present animation as it was. Otherwise it returns the first frame's name.
std::string NhanVat::InitKiho1Action(int variant) {
    if (variant < 1 || variant > static_cast<int>(std::size(kEnergyBalls))) return "";
    const WaveBody& body = kEnergyBalls[variant - 1];
    // The sheet goes into the cache first, because buildAnimation is told below to take its
    // pictures from sheet frames.
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(body.sheet);
    const std::vector<std::string> frames = waveFrames(body, kEnergyBallFirst, kEnergyBallHeld);
    setskillKiho1Animate(buildAnimation(frames, kWaveDelay, true));
    return frames.front();
}

void NhanVat::InitKiho2Action(int variant) {
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(kBeamSheet);
    const char* colour = kBeamColours[variantIndex<std::size(kBeamColours)>(variant, 1)];
    // The doubled percent sign survives the first formatting, so "kkRed" becomes the pattern
    // "kkRed_%02d.png", which numberedFrames then fills with numbers.
    setskillKiho2Animate(buildAnimation(
        numberedFrames(eng::format("%s_%%02d.png", colour).c_str(), 0, 4), 0.1f, true));
}

void NhanVat::InitKiho3Action(int variant) {
    // Variants are counted from 1, so the default 5 picks the fifth row, "kmS23".
    const WaveBody& body = kBigWaves[variantIndex<std::size(kBigWaves)>(variant, kBigWaveDefault)];
    eng::SpriteFrameCache::shared().addSpriteFramesWithFile(body.sheet);
    setskillKiho3Animate(
        buildAnimation(waveFrames(body, kBigWaveFirst, kBigWaveHeld), kWaveDelay, true));
}

// Builds the charge-ball and mini-ball animations and a new mini-ball sprite, and returns the
// first charge frame's name. Each call replaces the sprite held in effects, so until the first
// call that member is null and nodes() skips it.
std::string NhanVat::InitCauKiho(int variant) {
    for (const char* sheet : kChargeSheets)
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    const ChargeBall& ball = kChargeBalls[variantIndex<std::size(kChargeBalls)>(variant, 4)];
    const std::vector<std::string> charge =
        numberedFrames(eng::format("%s_%%02d.png", ball.charge).c_str(), 0, 1);
    setcauKiho1Animate(buildAnimation(charge, 0.15f, true));

    const std::string miniFirst = eng::format("%s_00.png", ball.mini);
    // Starts the list with 8 or 9 copies of frame 00, so the ball rests on it before the frames
    // from 01 on are added.
    std::vector<std::string> mini(static_cast<size_t>(ball.miniHeld), miniFirst);
    for (const std::string& frame :
         numberedFrames(eng::format("%s_%%02d.png", ball.mini).c_str(), 1, 3))
        mini.push_back(frame);
    setkihoNho(buildAnimation(mini, 0.12f, true));

    // Needs the sheets loaded at the top of this method, since the picture is looked up by frame
    // name.
    effects.energyBallSprite = eng::Sprite::createWithSpriteFrameName(miniFirst);
    effects.energyBallSprite->setName("energyBallSprite");
    effects.energyBallSprite->setVisible(false);
    return charge.front();
}

// Kept outside the unnamed namespace because preloadForms also calls it, to preload the same
// pictures InitKiPower will use. Variants count from 0 here, so the number is the index itself.
std::vector<std::string> kiGlowFrames(int variant) {
    const char* glow = kGlows[(variant >= 0 && variant < static_cast<int>(std::size(kGlows)))
                                  ? static_cast<size_t>(variant)
                                  : 0];
    return numberedFrames(eng::format("%s_%%02d.png", glow).c_str(), 0, 9);
}

// The glow sprite must already exist, so FighterEffects::build has to run first.
void NhanVat::InitKiPower(int variant) {
    const std::vector<std::string> frames = kiGlowFrames(variant);
    setkilucAnimate(buildAnimation(frames, 0.1f, false));

    // Ends the endless loop of the previous glow, which would otherwise go on running beside the
    // new one.
    effects.kiGlowSprite->stopAllActions();
    effects.kiGlowSprite->setTexture(frames.front());
    // Variant 0 means no active glow: the loop is not started and the sprite is hidden. changeLook
    // sets the flag again after this call, so a form whose glow is 0 still ends with its glow
    // shown.
    setIsKiPower(variant != 0);
    if (state_.IsKiPower)
        effects.kiGlowSprite->runAction(eng::repeatForever(eng::animate(effects.kilucAnimate)));
    effects.kiGlowSprite->setVisible(state_.IsKiPower);
    // On a wide map the sprite keeps whatever opacity it already has.
    if (!state_.wideMode) effects.kiGlowSprite->setOpacity(kGlowOpacity);
    effects.kiGlowSprite->setPosition(offsetFromHero(0, 20));
}

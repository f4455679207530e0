// The per-hero effect table: wave poses, voice and effect variants of every fighter, and the
// shadow builder it uses.
#include "NhanVat/FrameAnimations.h"
#include "NhanVat/NhanVat.h"
#include "engine/actions/NodeActions.h"
#include "engine/core/Format.h"

namespace {

// One hero's look and sound when it uses its skills.
struct SkillEffects {
    // Compared with the hero's name by exact, case-sensitive match. The scan stops at the first
    // hit, so a name must stand in one row; a second row with the same name would never be
    // reached.
    const char* heroName;
    int nho;  // energy-ball pose
    int lon;  // big-wave pose, also placing the charge ball
    int kk;   // beam pose
    const char* voiceName;
    int kiho1;   // energy-ball body
    int kiho3;   // big-wave body
    int glow;    // ki glow at the start, 0 none
    int kiho2;   // beam colour
    int cau;     // charge ball and mini ball
    int shadow;  // shadow
};

// Values are positional and follow the struct's order, where kiho3 and glow stand before kiho2.
// Zivir's 1, 5, 3 give the poses MiniKiho_1, BigKihoS_1 and KenhkhiN_1 in the casts; the 2, 2, 0,
// 2, 3, 1 after the voice are energy-ball body 2, big-wave body 2, no glow, beam colour 2, charge
// ball 3 and shadow 1. The voice need not match the hero: Kirin speaks as Yamka.
const SkillEffects kSkillEffects[] = {
    {"Zivir", 1, 5, 3, "Zivir", 2, 2, 0, 2, 3, 1},
    {"Kunks", 2, 2, 2, "Kunks", 4, 4, 0, 4, 1, 1},
    {"Kardoc", 1, 5, 1, "Kardoc", 3, 7, 0, 3, 3, 1},
    {"Zeveta", 2, 3, 4, "Zeveta", 5, 5, 0, 1, 1, 3},
    {"Doku", 1, 4, 3, "Doku", 7, 7, 0, 3, 3, 1},
    {"Cepla", 1, 2, 4, "Cepla", 8, 8, 0, 4, 4, 1},
    {"Brulo", 1, 3, 1, "Brulo", 4, 4, 0, 4, 4, 2},
    {"Boku", 2, 2, 4, "Boku", 1, 5, 0, 1, 1, 1},
    {"ZamiFu", 2, 2, 2, "ZamiFu", 6, 6, 0, 2, 2, 2},
    {"Vegevil", 2, 7, 2, "Vegevil", 6, 6, 0, 2, 2, 2},
    {"Goevil", 1, 5, 3, "Goevil", 7, 3, 0, 3, 3, 1},
    {"Vizeto", 2, 2, 4, "Vizeto", 8, 8, 0, 4, 4, 1},
    {"Zojeta", 1, 6, 3, "Zojeta", 7, 7, 0, 3, 3, 1},
    {"Verus", 2, 8, 4, "Verus", 4, 4, 0, 4, 4, 1},
    {"Vewis", 2, 2, 4, "Vewis", 8, 8, 0, 4, 4, 1},
    {"Daiziku", 2, 3, 2, "Daiziku", 5, 5, 0, 1, 1, 3},
    {"Gozeto", 1, 4, 2, "Gozeto", 7, 3, 0, 3, 3, 1},
    {"Yamka", 1, 6, 4, "Yamka", 1, 1, 0, 1, 1, 1},
    {"Toshin", 1, 5, 3, "Toshin", 4, 4, 0, 4, 4, 1},
    {"Kirin", 2, 6, 3, "Yamka", 4, 4, 0, 4, 4, 1},
    {"Kaika", 1, 6, 3, "Kaika", 3, 3, 0, 3, 3, 1},
    {"Pico", 1, 4, 3, "Pico", 4, 4, 0, 4, 4, 1},
    {"Giny", 1, 1, 1, "Giny", 2, 2, 0, 2, 2, 2},
    {"PizeaF1", 2, 7, 2, "Pizea", 6, 6, 0, 2, 2, 2},
    {"PizeaF2", 2, 7, 2, "Pizea", 6, 6, 0, 2, 2, 2},
    {"Pizea", 2, 7, 2, "Pizea", 6, 6, 2, 2, 2, 2},
    {"ZellF1", 1, 6, 3, "ZellF1", 1, 1, 0, 1, 1, 1},
    {"Robo13", 1, 7, 4, "Robo13", 4, 4, 0, 4, 4, 1},
    {"Tik", 1, 6, 4, "Tik", 3, 3, 0, 3, 3, 1},
    {"Tok", 2, 2, 4, "Tok", 7, 7, 0, 3, 3, 1},
    {"Kong16", 1, 7, 4, "Kong16", 1, 1, 0, 1, 1, 1},
    {"ZellF2", 1, 6, 3, "ZellF2", 3, 3, 0, 3, 3, 1},
    {"Zell", 1, 6, 3, "Zell", 7, 7, 0, 3, 3, 1},
    {"CaiO", 2, 7, 3, "CaiO", 4, 4, 0, 4, 4, 1},
    {"Shinji", 2, 2, 4, "Shinji", 5, 1, 0, 1, 1, 3},
    {"MojoFat", 1, 4, 3, "MojoFat", 2, 2, 0, 2, 2, 2},
    {"MojoEvil", 2, 6, 1, "MojoEvil", 2, 2, 0, 2, 2, 2},
    {"MysHan", 2, 2, 2, "Zivir", 4, 4, 0, 4, 4, 1},
    {"MojoTenks", 1, 8, 2, "MojoTenks", 3, 7, 0, 3, 3, 1},
    {"Ane21", 2, 8, 4, "Ane21", 5, 5, 0, 1, 1, 3},
    {"MojoChild", 2, 4, 2, "MojoChild", 6, 6, 0, 2, 2, 2},
    {"Fross", 2, 2, 1, "Fross", 4, 4, 4, 4, 4, 1},
    {"Kit", 1, 8, 1, "Kit", 6, 2, 2, 2, 2, 2},
    {"Aniza", 1, 6, 2, "Aniza", 4, 4, 4, 4, 4, 1},
    {"Tipo", 2, 7, 4, "Tipo", 7, 3, 5, 3, 3, 1},
    {"TirenS", 1, 5, 4, "Tiren", 7, 7, 5, 3, 3, 1},
    {"Tiren", 2, 8, 1, "Tiren", 7, 7, 5, 3, 3, 1},
    {"PizeaG", 2, 2, 3, "PizeaG", 7, 7, 3, 3, 3, 1},
    {"Kunper", 1, 1, 3, "Kunper", 4, 4, 4, 4, 4, 1},
    {"Zalempa", 1, 7, 2, "Zalempa", 5, 1, 5, 1, 1, 3},
    {"Omega", 1, 5, 3, "Omega", 8, 4, 4, 4, 4, 1},
    {"ColeF", 2, 8, 1, "ColeF", 2, 6, 2, 2, 2, 2},
    {"BabyV", 2, 3, 4, "BabyV", 8, 8, 2, 4, 4, 1},
    {"Moros", 1, 4, 2, "Moros", 8, 8, 4, 4, 4, 1},
    {"Vedes", 1, 4, 3, "Zeveta", 4, 8, 4, 4, 4, 1},
    {"Betrus", 1, 7, 3, "Betrus", 6, 6, 2, 2, 2, 2},
    {"Wiss", 2, 2, 4, "Wiss", 8, 4, 4, 4, 4, 1},
    {"Dazikan", 1, 7, 2, "Dazikan", 3, 7, 3, 3, 3, 1},
    {"Atten", 1, 4, 3, "Atten", 3, 7, 3, 3, 3, 1},
    {"Done", 2, 3, 1, "Done", 6, 2, 2, 2, 2, 2},
    {"Fufu", 2, 2, 2, "Fufu", 2, 2, 2, 2, 2, 1},
    {"Cowa", 1, 8, 2, "Cowa", 6, 6, 2, 2, 2, 1},
    {"Kiras", 1, 4, 2, "Kiras", 5, 1, 1, 1, 1, 3},
    {"Rashoren", 1, 6, 1, "Rashoren", 4, 8, 4, 4, 4, 1},
    {"Tocowa", 1, 8, 1, "Tocowa", 4, 8, 5, 4, 4, 1},
    {"Shen", 2, 2, 2, "Shen", 6, 2, 2, 2, 2, 2},
    {"HeatF", 1, 5, 3, "HeatF", 3, 3, 3, 3, 3, 1},
    {"Mekibura", 2, 3, 1, "Mekibura", 7, 7, 3, 3, 3, 1},
    {"Sala", 2, 2, 4, "Sala", 3, 3, 5, 3, 3, 1},
    {"Fride", 2, 2, 2, "Fride", 6, 6, 2, 2, 2, 2},
    {"Bulaga", 1, 1, 1, "Bulaga", 1, 1, 4, 1, 1, 1},
    {"PideG", 2, 2, 2, "PideG", 6, 2, 2, 2, 2, 2},
    {"GoAsc4", 1, 5, 3, "Zojeta", 3, 7, 3, 3, 3, 1},
    {"GoAsc5", 1, 8, 1, "Zojeta", 7, 3, 3, 3, 3, 1},
    {"Vekuns", 2, 2, 4, "Vekuns", 4, 4, 4, 4, 4, 1},
    {"Brunks", 1, 6, 4, "Brunks", 4, 8, 4, 4, 4, 1},
    {"Gois", 2, 3, 1, "Gois", 8, 7, 1, 4, 4, 1},
    {"Gozone", 1, 4, 1, "Gozone", 7, 8, 3, 3, 3, 1},
    {"Vezikan", 1, 8, 4, "Vezikan", 8, 8, 4, 4, 4, 1},
    {"Friego", 1, 4, 1, "PideG", 3, 3, 3, 3, 3, 1},
    {"Brocun", 1, 4, 1, "Brunk", 4, 4, 4, 4, 4, 1},
    {"Hiku", 1, 4, 1, "Kit", 6, 2, 2, 2, 2, 1},
    {"Jicool", 1, 4, 1, "Fross", 3, 7, 3, 3, 3, 1},
    {"Cunren", 1, 4, 1, "Kunper", 4, 4, 4, 4, 4, 1},
    {"BGiren", 1, 4, 1, "Vekuns", 1, 1, 1, 1, 1, 1},
    {"Beveto", 1, 4, 1, "Vegevil", 7, 3, 3, 3, 3, 1},
    {"Jirus", 1, 4, 1, "PideG", 6, 6, 2, 2, 2, 1},
    {"Goboku", 1, 4, 1, "Doku", 7, 8, 3, 3, 3, 1},
    {"Gogekan", 1, 4, 1, "Zojeta", 7, 7, 3, 3, 3, 1},
    {"Gokerus", 1, 4, 1, "Gozone", 7, 8, 3, 3, 3, 1},
    {"Fricerus", 1, 4, 1, "PideG", 7, 7, 3, 3, 3, 1},
    {"Gokeno", 1, 4, 1, "Gozone", 7, 8, 3, 3, 3, 1},
};

// Variants of a hero no row names; its poses stay 0.
constexpr int kDefaultKiho1 = 4;
constexpr int kDefaultKiho3 = 4;
// Zero means no glow, as in the glow column of the table.
constexpr int kDefaultGlow = 0;
constexpr int kDefaultKiho2 = 4;
constexpr int kDefaultCau = 4;
// Doubles as InitShadow's fallback for a variant out of range, so it must itself lie within 1..3.
constexpr int kDefaultShadow = 1;

// Voices borrowed by heroes no row names; the others speak with their own name.
struct BorrowedVoice {
    // Looked up after the main table has failed, so an entry for a hero that has a row there would
    // have no effect.
    const char* heroName;
    const char* voiceName;
};
constexpr BorrowedVoice kBorrowedVoices[] = {{"GuuB", "Yamka"}, {"Kami", "Pico"}};

// Shadow variants 1..3: three sheet frames each.
constexpr const char* kShadowPatterns[] = {"bong1%d.png", "bong2%d.png", "bong3%d.png"};

// Returns a pointer into the constant table, which lives as long as the program; the caller
// neither owns nor frees it.
const SkillEffects* findSkillEffects(const std::string& heroName) {
    for (const SkillEffects& row : kSkillEffects)
        if (heroName == row.heroName) return &row;
    // Null is the normal answer for a hero without a row and sends InitSkillEffect down its
    // default branch.
    return nullptr;
}

// Used for heroes without a table row; those with one take the voice from the row.
std::string defaultVoice(const std::string& heroName) {
    for (const BorrowedVoice& v : kBorrowedVoices)
        if (heroName == v.heroName) return v.voiceName;
    // The hero's own name serves as voice name, so a new hero needs an entry here just when it
    // borrows a voice.
    return heroName;
}

}  // namespace

// Needs state_.Hero.HeroName filled in and the wave, charge-ball and shadow sprites created,
// because it reads the name first and writes to those sprites at the end. Both branches must set
// all three frame names, or a sprite would be given an empty one.
void NhanVat::InitSkillEffect() {
    std::string waveFrame, chargeFrame, shadowFrame;
    if (const SkillEffects* row = findSkillEffects(state_.Hero.HeroName)) {
        setKihoTyleNho(row->nho);
        setKihoTyleLon(row->lon);
        setKihoTyleKK(row->kk);
        state_.voiceName = row->voiceName;
        // The wave, charge-ball and shadow builders return a frame name that is kept for the
        // sprites below; the results of the other three calls are not used here.
        waveFrame = InitKiho1Action(row->kiho1);
        InitKiho3Action(row->kiho3);
        InitKiPower(row->glow);
        InitKiho2Action(row->kiho2);
        chargeFrame = InitCauKiho(row->cau);
        shadowFrame = InitShadow(row->shadow);
    } else {
        // The three pose setters are not called in this branch. With a pose of 0 the casts still
        // find one: the energy ball takes MiniKiho_2, and byVariant falls back to the last entry,
        // KenhkhiN_2 for the beam and BigKihoT_2 for the big wave.
        state_.voiceName = defaultVoice(state_.Hero.HeroName);
        waveFrame = InitKiho1Action(kDefaultKiho1);
        chargeFrame = InitCauKiho(kDefaultCau);
        shadowFrame = InitShadow(kDefaultShadow);
        InitKiho2Action(kDefaultKiho2);
        InitKiho3Action(kDefaultKiho3);
        InitKiPower(kDefaultGlow);
    }
    // Gives the wave sprite a picture from the energy-ball set while it waits hidden; a cast shows
    // it and plays the body it needs.
    effects.waveSprite->setSpriteFrame(waveFrame);
    effects.waveSprite->setVisible(false);
    effects.chargeBallSprite->setSpriteFrame(chargeFrame);
    effects.shadowSprite->setSpriteFrame(shadowFrame);
    // Depends on InitShadow having stored shadowAnimate just before. Three frames of 0.1 s make a
    // loop of 0.3 s.
    effects.shadowSprite->runAction(eng::repeatForever(eng::animate(effects.shadowAnimate)));
    effects.chargeBallSprite->setVisible(false);
    // Opacity starts at 0 as well as hidden because the casts make the ball visible and then fade
    // it in; at full opacity it would pop up at once.
    effects.chargeBallSprite->setOpacity(0);
}

// Stores the looping animation in effects and hands back its first frame, so that the caller can
// set the sprite's picture before the loop starts.
std::string NhanVat::InitShadow(int variant) {
    // Maps variants 1..3 to indices 0..2 and anything else, such as 0 or 4, to the default
    // variant's index 0, so the array is never read out of bounds.
    const size_t index = (variant >= 1 && variant <= static_cast<int>(std::size(kShadowPatterns)))
                             ? static_cast<size_t>(variant - 1)
                             : static_cast<size_t>(kDefaultShadow - 1);
    // Variant 2 gives bong21.png, bong22.png and bong23.png.
    const std::vector<std::string> frames = numberedFrames(kShadowPatterns[index], 1, 3);
    effects.shadowAnimate = buildAnimation(frames, 0.1f, true);
    // The frame range is fixed at 1 to 3, so the list has a first element to return.
    return frames.front();
}

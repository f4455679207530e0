// The battle's combo, skill and form buttons and the skill scene around them: the combo and
// special-combo buttons, the two form buttons, the skill button with its three skills and their
// cover bars, the dark overlay, the backdrop band and glows behind the fighters, and the skill
// name bar and combo title. Its nodes are its own; the other parts ask it to show or hide them.
#pragma once

#include <span>
#include <vector>

#include "KieuChoi/BattlePart.h"
#include "common/NodeRows.h"
#include "engine/scene/ColorSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class NhanVat;

class SkillButtons : public BattlePart {
  public:
    explicit SkillButtons(KieuChoi& battle) : BattlePart(battle) {}

    // Layout rows, built in the HUD's order: the shade behind the skill scenes (before the
    // world), the buttons (in the button menu), the cover bars, and the name bar and title.
    static std::span<const NodeRow<SkillButtons>> overlayRows();
    static std::span<const NodeRow<SkillButtons>> menuRows();
    static std::span<const NodeRow<SkillButtons>> coolBarRows();
    static std::span<const NodeRow<SkillButtons>> titleRows();
    // The band and glows of the skill scenes in the world layer; the wide maps get a mirrored
    // band and two more glows so that the backdrop keeps up with the camera.
    void buildSkillBackdrop();

    // --- combo, skill and form buttons ---------------------------------------------------------
    // Offers the combo the hero's next chain step allows, at opacity, or withdraws every offer.
    void ShowComboBt(bool show, float opacity);
    void Combo1Click();
    void Combo2Click();
    void Combo3Click();
    void ComboSpecClick();
    // The skill menu, and its three energy skills.
    void SkillClick();
    void SkillAClick();
    void SkillBClick();
    void SkillCClick();
    // The form menu, from a power press at full Ki, and its two buttons.
    void TransClick();
    void HighTransClick();
    void LowTransClick();
    // While the fight is held (the pause menu, the revive offer) the shown buttons of this part
    // are disabled (false); the release (true) enables again those it disabled that still show,
    // so a button disabled for a reason of its own (a skill whose Ki is not reached) stays so.
    void ShowAllButton(bool enable);

    // --- what the touch controls and the rounds ask of these buttons ---------------------------
    // A power release with Ki enough: the skill button comes, fading to the given opacity.
    void offerSkillButton(float opacity);
    // The skill button fades away, then is hidden and disabled.
    void withdrawSkillButton();
    // Whether the skill menu or the form menu is open (its first button shows).
    bool skillMenuOpen() const;
    bool formMenuOpen() const;
    // The attack button closes the form menu: both form buttons fade and go.
    void closeFormMenu();

    // --- skill menu and the skill scene --------------------------------------------------------
    void ShowMenuSkill(bool show);
    // Opens the scene with its band at position.y, or closes it (the position is then unread).
    void ShowEffectSkill(bool show, eng::Vec2 position);
    void ShowNameSkill(bool show);
    // The skill and power buttons come back.
    void CheckMenuSkillAndTrans();
    // While the scene is frozen the glows drift and wrap; on the wide maps the band follows the
    // controlled hero.
    void moveSkillBackdrop(NhanVat* hero);
    // The wide maps' band stands 150 design units from the hero, on the side away from the
    // enemy, and its mirrored half beside it; the camera places it so while the fight runs.
    void placeBand(float heroX, bool rightOfEnemy);
    // The visible buttons of this part take the given opacity.
    void fadeButtons(float opacity);
    // The skill button is hidden and disabled.
    void hideSkillButton();
    // The skill button comes back: a moment later it fades to the buttons' opacity and is
    // shown and enabled.
    void bringBackSkillButton();
    // The skill button is hidden and left transparent.
    void putAwaySkillButton();

    // Nodes, each named after its member; the wide maps alone have specialBand2 and the last two
    // glows.
    eng::ColorSprite* darkOverlay = nullptr;
    eng::Sprite* specialBand = nullptr;
    eng::Sprite* specialBand2 = nullptr;
    eng::Sprite* specialGlow1 = nullptr;
    eng::Sprite* specialGlow2 = nullptr;
    eng::Sprite* specialGlow3 = nullptr;
    eng::Sprite* specialGlow4 = nullptr;
    eng::MenuItemImage* specialComboButton = nullptr;
    eng::MenuItemImage* combo1Button = nullptr;
    eng::MenuItemImage* combo2Button = nullptr;
    eng::MenuItemImage* combo3Button = nullptr;
    eng::MenuItemImage* highTransButton = nullptr;
    eng::MenuItemImage* lowTransButton = nullptr;
    eng::MenuItemImage* skillButton = nullptr;
    eng::MenuItemImage* skillCButton = nullptr;
    eng::MenuItemImage* skillBButton = nullptr;
    eng::MenuItemImage* skillAButton = nullptr;
    eng::ProgressBar* skillBCoolBar = nullptr;
    eng::ProgressBar* skillCCoolBar = nullptr;
    eng::ProgressBar* skillNameBar = nullptr;
    eng::Label* comboTitleLabel = nullptr;

  private:
    void offerCombo(eng::MenuItemImage* button, float opacity);
    // Combo 1, 2, 3 or the special combo (0 to 3).
    void playCombo(int which);
    bool nearTheEdge(const NhanVat* hero, float edge) const;
    NhanVat* readyToFire(float ki) const;
    void faceTheEnemies(NhanVat* hero);
    void closeFormButtons(bool highPressed);
    void openMenu();
    void closeMenu();
    // The shade over the battle, at the skill scene's opacity.
    void darken();
    void closeEffect();

    // The buttons the hold disabled, given back by its release.
    std::vector<eng::MenuItemImage*> heldButtons_;
};

// The fighter's HUD pieces: the bar panel, portrait and its frame, HP and Ki tracks and bars, the
// warning, the HP label and the combo gauge. The fighter creates them detached and drives the
// bars; the battles add them to their layers and place them by their HUD anchors.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

class FighterHud {
  public:
    // Creates every piece: the portrait of iconKey, the HP label at maxHp, and the HP and Ki
    // bars draining to the hero's side (heroSide) or mirrored to the enemy's.
    void build(const std::string& iconKey, bool heroSide, float maxHp);
    // Every piece that has been built, in member order.
    std::vector<eng::Node*> nodes() const;

    // Nodes, each named after its member.
    eng::Ref<eng::Sprite> barPanelSprite;
    eng::Ref<eng::Sprite> iconFrameSprite;
    eng::Ref<eng::Sprite> iconSprite;
    eng::Ref<eng::Sprite> hpTrackSprite;
    eng::Ref<eng::Sprite> kiTrackSprite;
    eng::Ref<eng::Sprite> kiWarnSprite;
    eng::Ref<eng::ProgressBar> hpBar;
    eng::Ref<eng::ProgressBar> hpTrailBar;
    eng::Ref<eng::ProgressBar> kiBar;
    eng::Ref<eng::ProgressBar> kiTrailBar;
    eng::Ref<eng::ProgressBar> comboBar;
    eng::Ref<eng::Label> hpLabel;
    eng::Ref<eng::Sprite> comboTrackSprite;
};

// The fighter's statistics and flags in one plain struct: its record and skill rows, its copies of
// the settings, and every value its actions, its per-frame step and the battles read and write.
// The fighter keeps one; the battles reach it through the fighter's accessors.
#pragma once

#include <string>
#include <vector>

#include "common/DataRecords.h"
#include "engine/core/Geometry.h"

struct FighterState {
    // Copies of the settings at set-up, and whether the fighter stands on a wide map.
    bool soundOn = false;
    int modeGame = 0;
    bool wideMode = false;

    // The record and the skills: the whole skill table, the fighter's own rows, its icon key,
    // its sound prefix and its current HP.
    std::vector<DataSkill> allSkills;
    std::string skinName;
    std::string voiceName;
    float currentHp = 0;
    DataHero Hero;
    std::vector<DataSkill> DataHeroSkill;

    // Reach, size, action state, the basic chain, facing and form.
    float RangeAtk = 0;
    float Scales = 0;
    int heroActionState = 0;
    int comboState = 0;
    int comboType = 0;
    int HuongHero = 0;
    int heroForm = 0;

    // The AI: order deck, timers, odds, order, level, longest chain, target, attacker slot and
    // the points it walks to.
    std::vector<int> Think;
    float TimeFinish = 0;
    float TimeNextAtk = 0;
    int DefRate = 0;
    int AIControl = 0;
    bool IsKiPower = false;
    bool IsMoveBar = false;
    bool IsEnemy = false;
    int AIMode = 0;
    int MaxCombo = 0;
    int IdEnemy = 0;
    int IndexAttack = 0;
    eng::Vec2 RandomMove;
    eng::Vec2 PChangeSide;
    float EndComboTime = 0;

    // Movement: gaits, the mini ball's step, the step per frame and the pad's vector.
    bool IsFly = false;
    bool IsRun = false;
    bool IsWalk = false;
    bool IsMiniKiho = false;
    float KihoMoveX = 0;
    float MoveX = 0;
    float MoveY = 0;
    float Speed = 0;
    eng::Vec2 Velocity;

    // The energy waves: charge-ball path, the hands' point and the pose selectors.
    eng::Vec2 vtCau1;
    eng::Vec2 vtCau2;
    eng::Vec2 vtThan;
    int KihoTyleNho = 0;
    int KihoTyleLon = 0;
    int KihoTyleKK = 0;

    // Seconds until the next dust puff may start.
    float TimeBui = 0;
};

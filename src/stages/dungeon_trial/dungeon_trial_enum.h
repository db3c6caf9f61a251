#pragma once
// State numbers, level bounds and the fixed numbers of the trial (stage 26): the thunder
// of the second phase, the enemy levels of the first and third and the horde.
#include <array>

namespace vesk::stages::dungeon_trial {

struct dungeon_trial_enum {
  static constexpr int STATE_START = 0;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_MAKE_MONSTER = 2;
  static constexpr int STATE_MONSTER_APPEAR = 3;
  static constexpr int STATE_BRIDGE = 4;
  static constexpr int STATE_CLEAR = 5;
  static constexpr int STATE_FAIL = 6;
  static constexpr int STATE_INTRO = 7;
  static constexpr int STATE_TUTO = 8;
  static constexpr int STATE_TRIAL_2ND = 9;
  static constexpr int STATE_READY = 10;
  static constexpr int STATE_RESET = 11;
  static constexpr int STATE_MONSTER_APPEAR_MOVE = 12;
  static constexpr int STATE_END = 13;

  // The highest stored trial level; a clear never raises the level above it.
  static constexpr int MAX_STAGE_LV = 6;
  // The highest level number the screens show (stored level minus one).
  static constexpr int MAX_STAGE_LV_FOR_UI = 5;
  static constexpr int MAX_ACT = 3;
  // The black thunder of the second phase.
  static constexpr int SKILL_THUNDER = 93;
  // The big-monster table's dragon, made as a big boss in the third phase.
  static constexpr int UNIT_TYPE_MONSTER = 2;
  static constexpr int UNIT_TYPE_MONSTER_BIG = 4;
  static constexpr int MONSTER_BIG_DRAGON = 1;
  // The boss the third phase's draw never fields.
  static constexpr int MONSTER_NOT_DRAWN = 14;
  static constexpr int BOSS_DRAW_COUNT = 2;
  // The index of the ring-pet material (reward_enum::TYPE_RING_PET_MATERIAL).
  static constexpr int REWARD_INDEX_RING_PET_MATERIAL = 0;

  // The first phase's horde in reservation order: ten of monster 10, four of 40, two of 39.
  static constexpr std::array<int, 16> HORDE = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 40, 40, 40, 40, 39, 39};

  // The thunder's hit value at stored level L: 5500 on the first trial (L below 2), else
  // 1500 + 2000 x (L - 2).
  static constexpr double thunder_value(int in_stage_lv) {
    if (in_stage_lv < 2) return 5500;
    return 1500 + 2000.0 * (in_stage_lv - 2);
  }

  // The enemy level of a phase: 40 in the trial intro tutorial; the first trial's own
  // 260 and 350; the replays' rows; 999999 for any other level or act.
  static constexpr int enemy_level(int in_stage_lv, int in_act, bool in_is_intro_tutorial) {
    constexpr int NONE = 999999;
    if (in_is_intro_tutorial) return 40;
    if (in_act != 1 && in_act != 3) return NONE;
    const bool first = in_act == 1;
    switch (in_stage_lv) {
      case 1:
        return first ? 260 : 350;
      case 2:
        return first ? 100 : 120;
      case 3:
        return first ? 180 : 220;
      case 4:
        return first ? 270 : 320;
      case 5:
        return first ? 370 : 450;
      case 6:
        return first ? 480 : 600;
      default:
        return NONE;
    }
  }
};

}  // namespace vesk::stages::dungeon_trial

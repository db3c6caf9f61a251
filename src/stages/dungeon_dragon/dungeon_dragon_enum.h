#pragma once
// State numbers and level bounds of the dragon hunt (stage 23).
namespace vesk::stages::dungeon_dragon {

struct dungeon_dragon_enum {
  static constexpr int STATE_START = 0;
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_BATTLE = 1;
  static constexpr int STATE_MAKE_MONSTER = 2;
  static constexpr int STATE_MONSTER_APPEAR = 3;
  static constexpr int STATE_BRIDGE = 4;
  // Declared; no state is made for it.
  static constexpr int STATE_RUN = 5;
  static constexpr int STATE_CLEAR = 6;
  static constexpr int STATE_FAIL = 7;
  static constexpr int STATE_INTRO = 8;
  static constexpr int STATE_END = 9;

  // The highest stored hunt level; a clear never raises the level above it.
  static constexpr int MAX_STAGE_LV = 31;
  // The highest level number the screens show (stored level minus one).
  static constexpr int MAX_STAGE_LV_FOR_UI = 30;
  // The big-monster table's dragon, made as a big boss.
  static constexpr int UNIT_TYPE_MONSTER_BIG = 4;
  static constexpr int MONSTER_BIG_DRAGON = 1;
  // The dragon-hunt mission line.
  static constexpr int MISSION_INDEX_DRAGON_HUNT = 19;

  // The dragon's level for stored hunt level L: 40 in the intro tutorial's battle, 150 on
  // the first hunt (L below 2), else 200 + 120 x (L - 2).
  static constexpr int dragon_level(int in_stage_lv, bool in_is_intro_tutorial) {
    if (in_is_intro_tutorial) return 40;
    if (in_stage_lv < 2) return 150;
    return 200 + 120 * (in_stage_lv - 2);
  }
};

}  // namespace vesk::stages::dungeon_dragon

#pragma once
// The buff vocabulary: the thirty buff kinds (they key the buff table, the unit's buff
// timers and the buff marks), the mark animation names, the show positions, the two
// buff kinds, the reserved stat-buff ids and the default damage-over-time ratio, with
// the question whether a stat-buff id may stand several times on one stat. It sits
// with the stats because every unit kind and the buff package read it.
#include <cstdint>

namespace vesk::obj::unit::stat {

struct buff_enum {
  static constexpr int32_t TYPE_NONE = -1;
  static constexpr int32_t TYPE_POISON = 0;
  static constexpr int32_t TYPE_DAZZLE = 1;
  static constexpr int32_t TYPE_SHOCK = 2;
  static constexpr int32_t TYPE_SHIELD = 3;
  static constexpr int32_t TYPE_ATTACK_SPEED_UP = 4;
  static constexpr int32_t TYPE_ATTACK_UP = 5;
  static constexpr int32_t TYPE_CRITICAL_RATIO_UP = 6;
  static constexpr int32_t TYPE_DEFENCE_UP = 7;
  static constexpr int32_t TYPE_CLOCKING = 8;
  static constexpr int32_t TYPE_HEAL = 9;
  static constexpr int32_t TYPE_BLEEDING = 10;
  static constexpr int32_t TYPE_BERSERKER = 11;
  static constexpr int32_t TYPE_TIME_STOP = 12;
  static constexpr int32_t TYPE_TIME_SLOW = 13;
  static constexpr int32_t TYPE_ATTACK_SPEED_DOWN = 14;
  static constexpr int32_t TYPE_STUN = 15;
  static constexpr int32_t TYPE_BUBBLE_PRISON = 16;
  static constexpr int32_t TYPE_GIANT = 17;
  static constexpr int32_t TYPE_FLAT = 18;
  static constexpr int32_t TYPE_DAZZLE_BATTLE = 19;
  static constexpr int32_t TYPE_TINY = 20;
  static constexpr int32_t TYPE_HEAL_AND_STATUS_RECOVERY = 21;
  static constexpr int32_t TYPE_WIND_PRESSURE = 22;
  static constexpr int32_t TYPE_SKILL_ATTACK_UP = 23;
  static constexpr int32_t TYPE_GRAVITY = 24;
  static constexpr int32_t TYPE_SHIELD_STONE = 25;
  static constexpr int32_t TYPE_HURT_DAMAGE_REDUCE_AT_SKY_UNIT = 26;
  static constexpr int32_t TYPE_PUMPKIN_CURSE = 27;
  static constexpr int32_t TYPE_SHIELD_PET_POCHI = 28;
  static constexpr int32_t TYPE_SHIELD_PET_LALA = 29;
  static constexpr int32_t TYPE_COUNT = 30;

  static constexpr const char* ANI_NAME_APPEAR = "ready";
  static constexpr const char* ANI_NAME_NORMAL = "normal";
  static constexpr const char* ANI_NAME_HIDE = "fade out";

  static constexpr int32_t SHOW_POS_MID = 0;
  static constexpr int32_t SHOW_POS_TOP = 1;

  static constexpr int32_t BUFF_TYPE_BUFF = 0;
  static constexpr int32_t BUFF_TYPE_DEFBUFF = 1;

  static constexpr int32_t ID_TYPE_DEF_REDUCE_WHEN_GRAVITY = 9990;
  static constexpr int32_t ID_TYPE_DEF_ADD_ALL = 9991;
  static constexpr int32_t ID_TYPE_INFINITY = 9992;
  static constexpr int32_t ID_TYPE_INFINITY_REVISE = 9993;

  static constexpr double DEFAULT_DPS_RATIO = 1.2;

  // Permanent (9992) and revise (9993) buffs may repeat; their ratios add up.
  static constexpr bool is_repeatable_id(int32_t in_id) {
    return in_id == ID_TYPE_INFINITY || in_id == ID_TYPE_INFINITY_REVISE;
  }
};

}  // namespace vesk::obj::unit::stat

/*
 * Supplies the int keys by which a cooltime set finds, counts and drops its timers, plus a
 * compile-time test for types that should not stack. The set compares keys for equality only and
 * knows nothing of their meaning. It does not call the test itself: add_item takes uniqueness as
 * an argument, as it does the buff flag, so the code that adds a timer has to supply both. Two
 * constants with the same value would share one count, and removing one would drop the other.
 */
#pragma once
// Type ids of the cooltime sets: own timers, buff durations, periodic abilities and
// reserved ids (0 to 102; 59 and 61 unused), and which buff types keep one item per owner.
namespace vesk::obj::unit::cooltime {

class cooltime_enum {
 public:
  // Ids begin at 0 because add_item refuses negative types and update reads -1 as every type.
  static constexpr int TYPE_ATTACK = 0;
  static constexpr int TYPE_SKILL = 1;
  static constexpr int TYPE_STAT_ATTACK_CHANGE = 2;
  static constexpr int TYPE_STAT_ATTACK_SPEED_CHANGE = 3;
  static constexpr int TYPE_STAT_DEFENCE_CHANGE = 4;
  static constexpr int TYPE_STAT_CRITICAL_CHANGE = 5;
  static constexpr int TYPE_INVISIBLE = 6;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_PRING_AUTO_USE = 7;
  // Own timers, buffs and abilities are interleaved from here on, so a range check on the id
  // cannot tell a buff. The flag stored in each item does that.
  static constexpr int TYPE_MOVE_TO_START_POINT = 8;
  static constexpr int TYPE_BUFF_POISON = 9;
  static constexpr int TYPE_REVIVAL = 10;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_NOAH_AUTO_USE = 11;
  static constexpr int TYPE_BUFF_SONATA = 12;
  static constexpr int TYPE_BUFF_SHOCK = 13;
  static constexpr int TYPE_BUFF_SHIELD = 14;
  // This type and the next three, 15 to 18, are not in the unique list. Added as non-unique, two
  // of them run side by side: the count is 2, is_exist stays true until both end, and remain_time
  // reports only the older one.
  static constexpr int TYPE_BUFF_ATTACK_SPEED_UP = 15;
  static constexpr int TYPE_BUFF_ATTACK_UP = 16;
  static constexpr int TYPE_BUFF_CRITICAL_RATIO_UP = 17;
  static constexpr int TYPE_BUFF_DEFENCE_UP = 18;
  static constexpr int TYPE_BUFF_CLOCKING = 19;
  static constexpr int TYPE_SOUND = 20;
  static constexpr int TYPE_ABILITY_SKILL_DRAGONS_CLAW_ALL = 21;
  static constexpr int TYPE_ABILITY_SKILL_SWORD_JUDGE_ALL = 22;
  static constexpr int TYPE_ABILITY_BERSERKER_MODE = 23;
  // Has its own id apart from 23, so the ability's timer and the buff's duration can run in the
  // same set without ending each other. Only 24 is in the unique list.
  static constexpr int TYPE_BUFF_BERSERKER_MODE = 24;
  static constexpr int TYPE_ABILITY_MAKE_MARTIN_MINI_TWO = 25;
  static constexpr int TYPE_BUFF_BLEEDING = 26;
  static constexpr int TYPE_ABILITY_SKILL_MARTIN_MINI = 27;
  static constexpr int TYPE_ABILITY_SKILL_THUNDER_BLACK = 28;
  static constexpr int TYPE_ABILITY_SKILL_BLEEDING = 29;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_WOOD = 30;
  static constexpr int TYPE_ABILITY_SKILL_DRAGONS_CLAW = 31;
  static constexpr int TYPE_ABILITY_MAKE_MARTIN = 32;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_AUTO_USE = 33;
  static constexpr int TYPE_ABILITY_SKILL_DRAGON_FIRE = 34;
  static constexpr int TYPE_BUFF_TIME_STOP = 35;
  static constexpr int TYPE_BUFF_TIME_SLOW = 36;
  static constexpr int TYPE_ABILITY_SKILL_TIME_SLOW = 37;
  static constexpr int TYPE_ABILITY_SKELETON_APPEAR = 38;
  static constexpr int TYPE_AARON_GHOST_APPEAR = 39;
  static constexpr int TYPE_ABILITY_SKILL_TIME_STOP_ALL = 40;
  static constexpr int TYPE_BUFF_ATTACK_SPEED_DOWN = 41;
  static constexpr int TYPE_ABILITY_MAKE_MARTIN_MINI = 42;
  // Falls to the default case below, so it is not held to one item per owner.
  static constexpr int TYPE_BUFF_HURT_DAMAGE_REDUCE_AT_SKY_UNIT = 43;
  static constexpr int TYPE_ABILITY_MAKE_MARTIN_BALL_TWO = 44;
  static constexpr int TYPE_BUFF_STUN = 45;
  static constexpr int TYPE_ABILITY_BOMB_APPEAR = 46;
  static constexpr int TYPE_ABILITY_SKILL_SWORD_JUDGE_AT_SKY_UNIT_ALL = 47;
  static constexpr int TYPE_BUFF_PUMPKIN_CURSE = 48;
  static constexpr int TYPE_ABILITY_ELLY_BERSERKER_MODE = 49;
  static constexpr int TYPE_ELLY_BERSERKER_MODE = 50;
  static constexpr int TYPE_UNBEATABLE = 51;
  // Not in the unique list, while the shield types 14, 54 and 85 are.
  static constexpr int TYPE_BUFF_SHIELD_PET_POCHI = 52;
  static constexpr int TYPE_BUFF_BUBBLE_PRISON = 53;
  static constexpr int TYPE_BUFF_SHIELD_PET_LALA = 54;
  static constexpr int TYPE_SUICIDE = 55;
  static constexpr int TYPE_BUFF_GIANT = 56;
  static constexpr int TYPE_POS_Y_CHANGE = 57;
  static constexpr int TYPE_BUFF_FLAT = 58;
  // Values are written out rather than counted, so the gaps on both sides of 60 shift nothing, and
  // a new constant can be placed anywhere as long as its number is free.
  static constexpr int TYPE_ABILITY_CHARACTER_UNIQUE = 60;
  static constexpr int TYPE_BUFF_SONATA_BATTLE = 62;
  static constexpr int TYPE_ABILITY_SKILL_PINK_FLARE_AUTO_USE_HERO = 63;
  static constexpr int TYPE_ABILITY_SKILL_SHADOW_ALL = 64;
  static constexpr int TYPE_ABILITY_MAKE_SLIME_KING_BLACK = 65;
  static constexpr int TYPE_ABILITY_TIME_SLOW = 66;
  static constexpr int TYPE_BUFF_TINY = 67;
  static constexpr int TYPE_ABILITY_TINY = 68;
  static constexpr int TYPE_LIVE = 69;
  static constexpr int TYPE_ABILITY_REVIVAL_MOMO = 70;
  static constexpr int TYPE_ABILITY_MAKE_SKELETON_KING = 71;
  static constexpr int TYPE_BUFF_SKILL_ATTACK_UP = 72;
  static constexpr int TYPE_ABILITY_GOLD_SHOWER = 73;
  static constexpr int TYPE_HP_GAUGE_NORMAL = 74;
  static constexpr int TYPE_LIVE_UNIT_VEC_REFRESH = 75;
  static constexpr int TYPE_ABILITY_MAKE_SLIME = 76;
  static constexpr int TYPE_ABILITY_MAKE_GHOST_TWO = 77;
  static constexpr int TYPE_ABILITY_MAKE_GHOST = 78;
  // A separate key from 25, so a set can time both at once and remove either alone.
  static constexpr int TYPE_ABILITY_MAKE_MARTIN_MINI_TWO_2 = 79;
  static constexpr int TYPE_ABILITY_SKILL_BLEEDING_ALL = 80;
  static constexpr int TYPE_ABILITY_SKILL_BERSERKER_BLEEDING = 81;
  static constexpr int TYPE_BUFF_GRAVITY = 82;
  static constexpr int TYPE_ABILITY_DRUM_BOMB_ALL = 83;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_AUTO_USE_PLUS_RATIO_WHEN_IRENE_GUARD = 84;
  static constexpr int TYPE_BUFF_SHIELD_STONE = 85;
  static constexpr int TYPE_ABILITY_SKILL_SHIELD = 86;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_WOOD_AUTO_USE = 87;
  static constexpr int TYPE_ABILITY_SKILL_SONATA = 88;
  static constexpr int TYPE_ABILITY_MAKE_SLIME_KING = 89;
  static constexpr int TYPE_ABILITY_SKILL_HEAL_MIU_AUTO_USE_ALL = 90;
  static constexpr int TYPE_ABILITY_SKILL_CLOCKING = 91;
  static constexpr int TYPE_ABILITY_SHIELD_PET_LALA_USE_TO_PET_LION = 92;
  static constexpr int TYPE_ABILITY_MAKE_RACCOON_GHOST = 93;
  static constexpr int TYPE_ABILITY_SKILL_FIREBALL = 94;
  static constexpr int TYPE_ABILITY_MAKE_DRAGON_GHOST = 95;
  static constexpr int TYPE_ABILITY_SHIELD_PET_LALA_USE_IF_PET_SHORT_ATTACK_EXIST = 96;
  static constexpr int TYPE_ABILITY_SHIELD_PET_LALA_USE_IF_PET_SUMMON_EXIST = 97;
  static constexpr int TYPE_ABILITY_SHIELD_PET_LALA_PET_ALL_EXCEPT_PET_DEFENCE_TYPE = 98;
  static constexpr int TYPE_ABILITY_MAKE_GOLEM = 99;
  // Each slot has its own id, so is_exist, remain_time and remove_item act on one slot and leave
  // the other two running.
  static constexpr int TYPE_SKILL_HERO_SLOT_1 = 100;
  static constexpr int TYPE_SKILL_HERO_SLOT_2 = 101;
  static constexpr int TYPE_SKILL_HERO_SLOT_ADDITIONAL_1 = 102;

  // Buff durations that keep one item per owner: a second add restarts or lengthens it.
  static constexpr bool is_cooltime_unique_type(int in_type) {
    // A plain switch, usable in constant expressions. Listing a type here affects only callers
    // that pass the result on to add_item; items already running are not merged.
    switch (in_type) {
      case TYPE_BUFF_POISON:
      case TYPE_BUFF_SONATA:
      case TYPE_BUFF_SHOCK:
      case TYPE_BUFF_SHIELD:
      case TYPE_BUFF_CLOCKING:
      case TYPE_BUFF_BERSERKER_MODE:
      case TYPE_BUFF_BLEEDING:
      case TYPE_BUFF_TIME_STOP:
      case TYPE_BUFF_TIME_SLOW:
      case TYPE_BUFF_ATTACK_SPEED_DOWN:
      case TYPE_BUFF_STUN:
      case TYPE_BUFF_PUMPKIN_CURSE:
      case TYPE_BUFF_BUBBLE_PRISON:
      case TYPE_BUFF_SHIELD_PET_LALA:
      case TYPE_BUFF_GIANT:
      case TYPE_BUFF_FLAT:
      case TYPE_BUFF_GRAVITY:
      case TYPE_BUFF_SHIELD_STONE:
        return true;
      // Covers everything not listed, including ids outside the table. A new buff type therefore
      // stacks until it gets a case above.
      default:
        return false;
    }
  }
};

}  // namespace vesk::obj::unit::cooltime

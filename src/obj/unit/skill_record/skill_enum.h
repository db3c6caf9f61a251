#pragma once
// The vocabulary of the skill system: skill indices that rules name, use and equip
// types, set slots, object/trigger/show kinds, targets, action types, placement and
// a few limits. Tables and saved skill sets store these numbers, so none may change.
#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::obj::unit::skill_record {

struct skill_enum {
  // Skill indices: positions of rows in the table "skill".
  static constexpr uint32_t INDEX_POISON_WIND = 0;
  static constexpr uint32_t INDEX_SHOCK = 1;
  static constexpr uint32_t INDEX_ATTACK_SPEED_ADD = 2;
  static constexpr uint32_t INDEX_SHIELD = 3;
  static constexpr uint32_t INDEX_HEAL = 4;
  static constexpr uint32_t INDEX_DRAGONS_CLAW = 5;
  static constexpr uint32_t INDEX_BLIZZARD = 6;
  static constexpr uint32_t INDEX_SWORD_JUDGE = 7;
  static constexpr uint32_t INDEX_PINK_FLARE = 8;
  static constexpr uint32_t INDEX_FIREBALL = 10;
  static constexpr uint32_t INDEX_SONATA = 11;
  static constexpr uint32_t INDEX_PINK_FLARE_THREE = 12;
  static constexpr uint32_t INDEX_ATTACK_UP = 13;
  static constexpr uint32_t INDEX_MONSTER_ASMO = 14;
  static constexpr uint32_t INDEX_DEFENCE_UP = 15;
  static constexpr uint32_t INDEX_CLOCKING = 16;
  static constexpr uint32_t INDEX_MONSTER_BALL = 17;
  static constexpr uint32_t INDEX_THUNDER_BLACK = 20;
  static constexpr uint32_t INDEX_ATTACK_GUN = 21;
  static constexpr uint32_t INDEX_MAKE_TOWER = 24;
  static constexpr uint32_t INDEX_REVIVAL = 25;
  static constexpr uint32_t INDEX_DEF_UP_USING_RON = 26;
  static constexpr uint32_t INDEX_FIREBALL_A_UNIT = 27;
  static constexpr uint32_t INDEX_MAKE_GHOST = 30;
  static constexpr uint32_t INDEX_MAKE_SLIME = 31;
  static constexpr uint32_t INDEX_BLEEDING = 33;
  static constexpr uint32_t INDEX_MAKE_MARTIN_SET = 35;
  static constexpr uint32_t INDEX_DRAGON_FIRE = 37;
  static constexpr uint32_t INDEX_SKILL_MIU_ONLY = 38;
  static constexpr uint32_t INDEX_BERSERKER = 41;
  static constexpr uint32_t INDEX_TIME_STOP = 42;
  static constexpr uint32_t INDEX_TIME_SLOW = 43;
  static constexpr uint32_t INDEX_REVIVAL_HERO = 44;
  static constexpr uint32_t INDEX_AGRO_ATTACK_SKILL_ALL = 45;
  static constexpr uint32_t INDEX_MAKE_SKELETON_ARCHER = 46;
  static constexpr uint32_t INDEX_MONSTER_SOUL_LIGHT = 47;
  static constexpr uint32_t INDEX_MONSTER_UMPARU = 49;
  static constexpr uint32_t INDEX_PINK_FLARE_THREE_ALL = 50;
  static constexpr uint32_t INDEX_FIREBALL_BLUE = 52;
  static constexpr uint32_t INDEX_WIND_PRESSURE = 53;
  static constexpr uint32_t INDEX_KENJI_ONLY = 54;
  static constexpr uint32_t INDEX_MAKE_MARTIN_MINI_FOUR = 55;
  static constexpr uint32_t INDEX_GIANT = 56;
  static constexpr uint32_t INDEX_MAKE_MONSTER = 57;
  static constexpr uint32_t INDEX_CINDY_ONLY = 58;
  static constexpr uint32_t INDEX_ARROW_RAIN = 59;
  static constexpr uint32_t INDEX_FIRE_LINE = 60;
  static constexpr uint32_t INDEX_FIREBALL_LINE = 61;
  static constexpr uint32_t INDEX_MAKE_DWARF = 62;
  static constexpr uint32_t INDEX_MAKE_POBI_GHOST = 63;
  static constexpr uint32_t INDEX_SKILL_RONI_ONLY = 64;
  static constexpr uint32_t INDEX_FLAT = 65;
  static constexpr uint32_t INDEX_FLAT_MOVE = 66;
  static constexpr uint32_t INDEX_IRONBALL = 67;
  static constexpr uint32_t INDEX_CLOCKING_ALL = 68;
  static constexpr uint32_t INDEX_JOE_ONLY = 69;
  static constexpr uint32_t INDEX_LILLY_ONLY = 70;
  static constexpr uint32_t INDEX_SPEAR_RAIN = 71;
  static constexpr uint32_t INDEX_MOLOCH_ONLY = 72;
  static constexpr uint32_t INDEX_MAKE_SWORD_SPIRIT = 73;
  static constexpr uint32_t INDEX_BOMB = 74;
  static constexpr uint32_t INDEX_TARAK_ONLY = 75;
  static constexpr uint32_t INDEX_LAVIEN_ONLY = 76;
  static constexpr uint32_t INDEX_MAKE_PET = 78;
  static constexpr uint32_t INDEX_MAKE_BOSS = 79;
  static constexpr uint32_t INDEX_PASSIVE_HERO_HP_ADD = 80;
  static constexpr uint32_t INDEX_SKILL_NOAH_ONLY = 86;
  static constexpr uint32_t INDEX_THUNDER_BLACK_EACH = 87;
  static constexpr uint32_t INDEX_FIREBALL_EACH = 88;
  static constexpr uint32_t INDEX_BERSERKER_BLEEDING = 89;
  static constexpr uint32_t INDEX_GRAVITY = 90;
  static constexpr uint32_t INDEX_FIREBALL_LINE_SIDE = 91;
  static constexpr uint32_t INDEX_FIREBALL_SIDE = 92;
  static constexpr uint32_t INDEX_THUNDER_BLACK_TRIAL = 93;
  static constexpr uint32_t INDEX_TORNADO = 94;
  static constexpr uint32_t INDEX_BERSERKER_KAI = 96;
  static constexpr uint32_t INDEX_MOE = 99;
  static constexpr uint32_t INDEX_PET_LION = 100;
  static constexpr uint32_t INDEX_THUNDER_BLACK_EQUIP_HERO = 101;
  static constexpr uint32_t INDEX_PET_LIME = 102;
  static constexpr uint32_t INDEX_PET_PUMKY = 103;
  static constexpr uint32_t INDEX_SHIELD_PET_POCHI = 104;
  static constexpr uint32_t INDEX_PET_CARIB = 105;
  static constexpr uint32_t INDEX_PET_LALA = 106;
  static constexpr uint32_t INDEX_BOLTERON_GIANT = 107;
  static constexpr uint32_t INDEX_PET_JENNY = 109;
  static constexpr uint32_t INDEX_PET_GON = 110;
  static constexpr uint32_t INDEX_PET_KIANA = 113;
  static constexpr uint32_t INDEX_PET_ROID = 115;

  // Use types ("u_t"): which second table completes a skill row.
  static constexpr int32_t USE_TYPE_ACTIVE = 0;
  static constexpr int32_t USE_TYPE_PASSIVE = 1;
  static constexpr int32_t USE_TYPE_MONSTER_SKILL = 2;

  // Equip types: which slot a skill goes to.
  static constexpr int32_t EQUIP_TYPE_NORMAL = 0;
  static constexpr int32_t EQUIP_TYPE_MONSTER_SKILL = 1;
  static constexpr int32_t EQUIP_TYPE_PASSIVE = 2;
  static constexpr int32_t EQUIP_TYPE_PASSIVE_ONLY = 3;

  // Slots of a skill set; loops run from SLOT_START up to but not including SLOT_END.
  static constexpr int32_t SLOT_START = 0;
  static constexpr int32_t SLOT_1 = 0;
  static constexpr int32_t SLOT_2 = 1;
  static constexpr int32_t SLOT_MONSTER_SKILL = 2;
  static constexpr int32_t SLOT_PASSIVE = 3;
  static constexpr int32_t SLOT_END = 4;
  // The heroine's extra slot outside the sets (while her side holds the global ability 51).
  static constexpr int32_t SLOT_ADDITIONAL_1 = 100;

  // Object types ("o_t").
  static constexpr int32_t OBJECT_TYPE_NONE = -1;
  static constexpr int32_t OBJECT_TYPE_DB = 0;
  static constexpr int32_t OBJECT_TYPE_ETC = 1;

  // Trigger types ("tr_t"): made on use, or delivered by the user's attack.
  static constexpr int32_t TRIGGER_TYPE_NORMAL = 0;
  static constexpr int32_t TRIGGER_TYPE_BULLET = 1;

  // Show types ("sh_t"); -1 in the table means none.
  static constexpr int32_t SHOW_TYPE_ONE = 0;
  static constexpr int32_t SHOW_TYPE_EACH = 1;

  // Positions ("pos") of a per-target animation.
  static constexpr int32_t POSITION_CENTER = 0;
  static constexpr int32_t POSITION_TOP = 1;
  static constexpr int32_t POSITION_BTM = 2;

  // Attributes ("att").
  static constexpr int32_t ATTRIBUTE_NONE = -1;
  static constexpr int32_t ATTRIBUTE_FIREBALL = 0;

  // Action types ("at").
  static constexpr int32_t ACTION_TYPE_ATTACK = 0;
  static constexpr int32_t ACTION_TYPE_SUB = 1;
  static constexpr int32_t ACTION_TYPE_HEAL = 2;
  static constexpr int32_t ACTION_TYPE_SUMMON = 3;

  // Target teams ("t_tm"), relative to the user.
  static constexpr int32_t TARGET_TEAM_MY = 0;
  static constexpr int32_t TARGET_TEAM_ENEMY = 1;

  // Target sides: the middle of the screen counts for both sides.
  static constexpr int32_t TARGET_SIDE_NONE = 0;
  static constexpr int32_t TARGET_SIDE_LEFT = 1;
  static constexpr int32_t TARGET_SIDE_RIGHT = 2;

  // Target types ("t_t").
  static constexpr int32_t TARGET_TYPE_ALL = 0;
  static constexpr int32_t TARGET_TYPE_GROUND = 1;
  static constexpr int32_t TARGET_TYPE_ONE = 2;
  static constexpr int32_t TARGET_TYPE_MYSELF = 3;
  static constexpr int32_t TARGET_TYPE_ALL_EXCEPT_ME = 4;
  static constexpr int32_t TARGET_TYPE_GROUND_SHORT = 5;
  static constexpr int32_t TARGET_TYPE_SKY = 6;
  static constexpr int32_t TARGET_TYPE_ALL_LEFT = 7;
  static constexpr int32_t TARGET_TYPE_ALL_RIGHT = 8;
  static constexpr int32_t TARGET_TYPE_GROUND_LEFT = 9;
  static constexpr int32_t TARGET_TYPE_GROUND_RIGHT = 10;
  static constexpr int32_t TARGET_TYPE_SKY_LEFT = 11;
  static constexpr int32_t TARGET_TYPE_SKY_RIGHT = 12;
  static constexpr int32_t TARGET_TYPE_HERO = 13;
  static constexpr int32_t TARGET_TYPE_SHORT = 14;
  static constexpr int32_t TARGET_TYPE_SHORT_EXCEPT_SUMMON = 15;
  static constexpr int32_t TARGET_TYPE_ALL_EXCEPT_BOSS = 16;
  static constexpr int32_t TARGET_TYPE_PET_SHORT_ATTACK_ONE = 17;
  static constexpr int32_t TARGET_TYPE_PET_SHORT_ATTACK_ALL = 18;
  static constexpr int32_t TARGET_TYPE_PET_ALL_EXCEPT_PET_DEFENCE_TYPE = 19;
  static constexpr int32_t TARGET_TYPE_PET_SUMMON_ONE = 20;
  static constexpr int32_t TARGET_TYPE_PET_SUMMON_ALL = 21;
  static constexpr int32_t TARGET_TYPE_TWO = 22;
  static constexpr int32_t TARGET_TYPE_PET_RACCOON_TYPE = 23;

  // Seconds: floor of a skill cooldown after reductions, and the retry delay of a
  // skill that found no target.
  static constexpr int32_t MIN_COOLTIME = 2;
  static constexpr int32_t MAX_LEVEL_SHIELD = 10;
  static constexpr int32_t SET_COUNT = 4;
  static constexpr int32_t SET_COUNT_NORMAL = 3;
  static constexpr int32_t SET_INDEX_PVP = 3;
  static constexpr double PIC_WIDTH = 104;
  static constexpr double PIC_HEIGHT = 103;
  static constexpr uint32_t TXT_COLOR_SKILL = 0x00CCCC;
  static constexpr uint32_t TXT_COLOR_MONSTER_SKILL = 0xCC00FF;
  // The only skills that may be bought while the skill / monster-skill tutorial runs.
  static constexpr uint32_t INDEX_FOR_TUTO = 4;
  static constexpr uint32_t INDEX_FOR_TUTO_MONSTER_SKILL = 17;

  // Asset path of a skill's skeletal animation under the images folder, no extension.
  static std::string make_db_path(std::string_view in_filename) { return "skeleton/skill/" + std::string(in_filename); }
};

}  // namespace vesk::obj::unit::skill_record

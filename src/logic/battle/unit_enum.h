#pragma once
// The named values of battle units: kinds, sides, state slots, directions, lanes,
// range and attack kinds, damage kinds, make kinds, list id bases, formation rows,
// animation and model-event names and a few tuning values. Constants only. They sit
// below the unit package so that the battle registry reads the same sides and kinds;
// the unit package names them as obj::unit::unit_enum.
namespace vesk::logic::battle {

class unit_enum {
 public:
  // Unit types. 998 and 999 are audience keys of the global buff stores, never a unit's type.
  static constexpr int UNIT_TYPE_HERO = 0;
  static constexpr int UNIT_TYPE_PET = 1;
  static constexpr int UNIT_TYPE_MONSTER = 2;
  static constexpr int UNIT_TYPE_GAME_OBJ = 3;
  static constexpr int UNIT_TYPE_MONSTER_BIG = 4;
  static constexpr int UNIT_TYPE_MONSTER_BIG_OBJ = 5;
  static constexpr int UNIT_TYPE_TAP_DRAGON = 6;
  static constexpr int UNIT_TYPE_ANIMAL = 7;
  static constexpr int UNIT_TYPE_EXCEPT_HERO = 998;
  static constexpr int UNIT_TYPE_TEAM = 999;

  // Sides.
  static constexpr int TEAM_NONE = 0;
  static constexpr int TEAM_MY = 1;
  static constexpr int TEAM_ENEMY = 2;

  // State slots of a unit's state machine; START and END are loop bounds (18 slots).
  static constexpr int STATE_START = 0;
  static constexpr int STATE_ATTACK = 0;
  static constexpr int STATE_DEAD = 1;
  static constexpr int STATE_DEAD_ANI = 2;
  static constexpr int STATE_IDLE = 3;
  static constexpr int STATE_IDLE_COOLTIME = 4;
  static constexpr int STATE_MOVE = 5;
  static constexpr int STATE_USE_SKILL = 6;
  static constexpr int STATE_STUN = 7;
  static constexpr int STATE_DAZZLE = 8;
  static constexpr int STATE_HURT = 9;
  static constexpr int STATE_FLAT = 10;
  static constexpr int STATE_FLAT_MOVE = 11;
  static constexpr int STATE_DEFENCE = 12;
  static constexpr int STATE_APPEAR = 13;
  static constexpr int STATE_HAND_READY = 14;
  static constexpr int STATE_UNIQUE_ABILITY = 15;
  static constexpr int STATE_SLEEP = 16;
  static constexpr int STATE_TORNADO_ATTACK = 17;
  static constexpr int STATE_END = 18;

  // Facings.
  static constexpr int DIR_NONE = 0;
  static constexpr int DIR_LEFT = 1;
  static constexpr int DIR_RIGHT = 2;

  // Lanes: only 1 is sky; 2 matches both lanes and is placed as ground; 3 alternates.
  static constexpr int POS_TYPE_GROUND = 0;
  static constexpr int POS_TYPE_SKY = 1;
  static constexpr int POS_TYPE_GROUND_AND_SKY = 2;
  static constexpr int POS_TYPE_CHANGE = 3;

  static constexpr int POS_INDEX_TOP = 0;
  static constexpr int POS_INDEX_MID = 1;
  static constexpr int POS_INDEX_BTM = 2;
  static constexpr int POS_INDEX_ABOVE_GROUND = 3;

  // Range types and the target priorities the target search weighs (-1: never a target).
  static constexpr int RANGE_TYPE_SHORT = 0;
  static constexpr int RANGE_TYPE_LONG = 1;
  static constexpr int RANGE_TYPE_PRIORITY_DISABLE = -1;
  static constexpr int RANGE_TYPE_PRIORITY_1 = 0;
  static constexpr int RANGE_TYPE_PRIORITY_2 = 1;
  static constexpr int RANGE_TYPE_PRIORITY_3 = 2;
  static constexpr int RANGE_TYPE_PRIORITY_4 = 3;

  // Attack types: which lanes a unit can hit (LOGIC: decided by the table record's rule).
  static constexpr int ATTACK_TYPE_LOGIC = -1;
  static constexpr int ATTACK_TYPE_BOTH = 0;
  static constexpr int ATTACK_TYPE_GROUND = 1;
  static constexpr int ATTACK_TYPE_SKY = 2;
  static constexpr int ATTACK_TYPE_NONE = 3;

  static constexpr int NORMAL_ATTACK_TYPE_NORMAL = 0;
  static constexpr int NORMAL_ATTACK_TYPE_1_UNIT_2_TIMES = 1;
  static constexpr int NORMAL_ATTACK_TYPE_1_UNIT_3_TIMES = 2;
  static constexpr int NORMAL_ATTACK_TYPE_2_UNITS = 3;
  static constexpr int NORMAL_ATTACK_TYPE_ALL = 4;
  static constexpr int NORMAL_ATTACK_TYPE_NONE = 5;
  static constexpr int NORMAL_ATTACK_TYPE_RANGE = 6;
  static constexpr int NORMAL_ATTACK_TYPE_SUMMON = 7;
  static constexpr int NORMAL_ATTACK_TYPE_5_UNITS = 8;

  // Damage types of one hit. 2, 3 and 10 are skill attacks; 7 and 10 are direct; 21 is never dodged.
  static constexpr int DAMAGE_TYPE_NORMAL = 0;
  static constexpr int DAMAGE_TYPE_CRITICAL = 1;
  static constexpr int DAMAGE_TYPE_SKILL = 2;
  static constexpr int DAMAGE_TYPE_SKILL_DPS = 3;
  static constexpr int DAMAGE_TYPE_BOMB = 4;
  static constexpr int DAMAGE_TYPE_ATTACK_GUN = 5;
  static constexpr int DAMAGE_TYPE_ATTACK_AKADI = 6;
  static constexpr int DAMAGE_TYPE_REFLECT = 7;
  static constexpr int DAMAGE_TYPE_BOMB_SMALL = 8;
  static constexpr int DAMAGE_TYPE_BOMB_BIG = 9;
  static constexpr int DAMAGE_TYPE_SKILL_DIRECT = 10;
  static constexpr int DAMAGE_TYPE_ATTACK_KENJI = 11;
  static constexpr int DAMAGE_TYPE_THUNDER = 12;
  static constexpr int DAMAGE_TYPE_BOMB_BLUE = 13;
  static constexpr int DAMAGE_TYPE_PARTICLE_BOMB_RED = 14;
  static constexpr int DAMAGE_TYPE_PARTICLE_BOMB_BLUE = 15;
  static constexpr int DAMAGE_TYPE_PARTICLE_SLASH = 16;
  static constexpr int DAMAGE_TYPE_THUNDER_BLACK = 17;
  static constexpr int DAMAGE_TYPE_PARTICLE_CRITICAL_SHORT = 18;
  static constexpr int DAMAGE_TYPE_PARTICLE_CRITICAL_LONG = 19;
  static constexpr int DAMAGE_TYPE_PARTICLE_FIST_HIT = 20;
  static constexpr int DAMAGE_TYPE_SKILL_UNABLE_DODGE = 21;

  // Damage-reduction filters of a table row (any other value: no reduction).
  static constexpr int DAMAGE_REDUCE_UNIT_TYPE_ALL = 0;
  static constexpr int DAMAGE_REDUCE_UNIT_TYPE_HERO = 1;
  static constexpr int DAMAGE_REDUCE_UNIT_TYPE_PET = 2;
  static constexpr int DAMAGE_REDUCE_ATTACK_TYPE_ALL = 0;
  static constexpr int DAMAGE_REDUCE_ATTACK_TYPE_NORMAL = 1;
  static constexpr int DAMAGE_REDUCE_ATTACK_TYPE_SKILL = 2;

  // How a unit came onto the field.
  static constexpr int MAKE_TYPE_NORMAL = 0;
  static constexpr int MAKE_TYPE_SUMMON = 1;
  static constexpr int MAKE_TYPE_DROOBY = 2;
  static constexpr int MAKE_TYPE_MONSTER_SKILL = 3;

  // First ids of the unit lists: a list's first unit gets its base plus one.
  static constexpr int ITEM_DEFAULT_ID_PET_LIST_MY_TEAM = 0;
  static constexpr int ITEM_DEFAULT_ID_PET_LIST_ENEMY_TEAM = 500;
  static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_MY_TEAM = 500;
  static constexpr int ITEM_DEFAULT_ID_MONSTER_LIST_ENEMY_TEAM = 0;
  static constexpr int ITEM_DEFAULT_ID_GAME_OBJ_LIST = 1000;
  static constexpr int ITEM_DEFAULT_ID_REAL_PET_LIST_MY_TEAM = 1500;
  static constexpr int ITEM_DEFAULT_ID_REAL_PET_LIST_ENEMY_TEAM = 1500;

  // Formation rows; START and MAX are loop bounds.
  static constexpr int REFRESH_POS_TYPE_START = 0;
  static constexpr int REFRESH_POS_TYPE_OBSTACLE_SKY = 0;
  static constexpr int REFRESH_POS_TYPE_OBSTACLE_GROUND = 1;
  static constexpr int REFRESH_POS_TYPE_SHORT_SKY = 2;
  static constexpr int REFRESH_POS_TYPE_SHORT_GROUND = 3;
  static constexpr int REFRESH_POS_TYPE_LONG_SKY = 4;
  static constexpr int REFRESH_POS_TYPE_LONG_GROUND = 5;
  static constexpr int REFRESH_POS_TYPE_MAX = 6;

  static constexpr int MOVE_Y_RESULT_OK = 0;
  static constexpr int MOVE_Y_RESULT_FAIL_COLLISION = 1;
  static constexpr int MOVE_Y_RESULT_FAIL_TARGET_IS_NULL = 2;
  static constexpr int MOVE_Y_RESULT_FAIL_TARGET_WAIT = 3;

  // Animation names of every unit model.
  static constexpr const char* ANI_NAME_IDLE = "normal";
  static constexpr const char* ANI_NAME_WALK = "walk";
  static constexpr const char* ANI_NAME_ATTACK_START = "attack";
  static constexpr const char* ANI_NAME_ATTACK_POINT = "point";
  static constexpr const char* ANI_NAME_HURT = "damaged";
  static constexpr const char* ANI_NAME_READY = "ready";
  static constexpr const char* ANI_NAME_SKILL = "skill";
  static constexpr const char* ANI_NAME_SKILL_POINT = "skill point";
  static constexpr const char* ANI_NAME_EQUIP = "equip";
  static constexpr const char* ANI_NAME_DEAD = "disappear";
  static constexpr const char* ANI_NAME_RUN = "run";
  static constexpr const char* BONE_BODY = "body";

  // Events a model sends to its unit, and "loaded" that the unit sends itself.
  static constexpr const char* EVENT_LOADED = "loaded";
  static constexpr const char* EVENT_LOADED_MODEL = "loaded_model";
  static constexpr const char* EVENT_ATTACK = "attack";
  static constexpr const char* EVENT_ATTACK_ANI_END = "attack_ani_end";
  static constexpr const char* EVENT_SKILL = "skill";
  static constexpr const char* EVENT_SKILL_ANI_END = "skill_ani_end";
  static constexpr const char* EVENT_MOVE = "move";
  static constexpr const char* EVENT_DEAD_ANI_END = "dead_ani_end";
  static constexpr const char* EVENT_HURT_ANI_END = "hurt_ani_end";
  static constexpr const char* EVENT_SUICIDE_ANI_END = "suicide_ani_end";
  static constexpr const char* EVENT_UNIQUE_ABILITY = "unique_ability";
  static constexpr const char* EVENT_UNIQUE_ABILITY_END = "unique_ability_end";

  // Tuning values ("s": seconds of battle time).
  static constexpr int DIST_X_MIN = 10;
  static constexpr double SKILL_WAITING_COOLTIME = 2;
  static constexpr int IRENE_UNIT_MAX = 2;
  static constexpr double BULLET_ATTACK_INTERVAL = 0.05;
  static constexpr int DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL = 50;
  static constexpr double RESET_POS_OFFSET_X = 50;
  static constexpr double DEFAULT_MAX_LV = 300;
  static constexpr double TRANSCEDENCE_MAX_LV_ADD = 200;
  static constexpr double TRANSCEDENCE_BUFF_RATIO = 0.1;

  static constexpr double PIC_WIDTH = 100;
  static constexpr double PIC_HEIGHT = 100;
  static constexpr int MODEL_TYPE_DB = 0;
  static constexpr int MODEL_TYPE_SPRITE = 1;

  // Look of a dead player unit.
  static constexpr double DEAD_ALPHA = 0.5;
  static constexpr unsigned DEAD_COLOR = 0x00FFFF;
  static constexpr double DEAD_COLOR_VALUE = 0.6;

  // Presets of the balancing-test build.
  static constexpr int TEST_WEAPON_INDEX_A = 49;
  static constexpr int TEST_WEAPON_INDEX_B = 44;
  static constexpr int TEST_WEAPON_INDEX_C = 39;
  static constexpr int TEST_WEAPON_INDEX_D = 19;
  static constexpr int TEST_WEAPON_INDEX_NONE = -1;
  static constexpr int TEST_ARMOR_INDEX_A = 101;
  static constexpr int TEST_ARMOR_INDEX_B = 96;
  static constexpr int TEST_ARMOR_INDEX_C = 91;
  static constexpr int TEST_ARMOR_INDEX_D = 70;
  static constexpr int TEST_ARMOR_INDEX_NONE = -1;
  static constexpr int TEST_ACCESSORY_INDEX_A = 133;
  static constexpr int TEST_ACCESSORY_INDEX_B = 130;
  static constexpr int TEST_ACCESSORY_INDEX_C = 123;
  static constexpr int TEST_ACCESSORY_INDEX_D = 109;
  static constexpr int TEST_ACCESSORY_INDEX_NONE = -1;
  static constexpr int TEST_WEAPON_INDEX = -1;
  static constexpr int TEST_ARMOR_INDEX = -1;
  static constexpr int TEST_ACCESSORY_INDEX = -1;
  static constexpr int TEST_LEVEL = 400;
  static constexpr int TEST_LEVEL_ENEMY = 100;
  static constexpr int TEST_REINFORCEMENT_LEVEL = 0;
  static constexpr int TEST_TRANSCEDENCE_LEVEL = 0;
  static constexpr int TEST_STAR = 5;
  static constexpr int TEST_MAX_LEVEL = 4000;
  static constexpr double TEST_BERRY_ADD_RATIO = 0;
  static constexpr int TEST_EQUIPMENT_REINFORCEMENT_LEVEL = 0;
};

}  // namespace vesk::logic::battle

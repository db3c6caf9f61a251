#pragma once
// The numbers the equipment rules compare against: item types, the heroine's parts,
// grades and their colours, pick kinds and odds, equip results, counts and limits, and
// the table indexes of the items the rules treat specially. Constants only.
#include <cstdint>

namespace vesk::contents::equipment::logic {

struct equipment_enum {
  // Item types: the type "t" of a base record; one inventory bucket and save group each.
  static constexpr uint32_t TYPE_START = 0;
  static constexpr uint32_t TYPE_WEAPON = 0;
  static constexpr uint32_t TYPE_SHIELD = 1;
  static constexpr uint32_t TYPE_RING = 2;
  static constexpr uint32_t TYPE_ARMOR = 3;
  static constexpr uint32_t TYPE_END = 4;

  // The heroine's parts (slots of a loadout). Numbered apart from the types: part 2 is
  // armour, parts 3 and 4 are rings; a pet has part 3 only.
  static constexpr uint32_t PART_START = 0;
  static constexpr uint32_t PART_WEAPON = 0;
  static constexpr uint32_t PART_SHIELD = 1;
  static constexpr uint32_t PART_ARMOR = 2;
  static constexpr uint32_t PART_RING = 3;
  static constexpr uint32_t PART_RING2 = 4;
  static constexpr uint32_t PART_END = 5;

  // Pick kinds: what a draw or a pick card yields.
  static constexpr uint32_t GRADE_TYPE_NORMAL = 0;
  static constexpr uint32_t GRADE_TYPE_PREMIUM = 1;
  static constexpr uint32_t GRADE_TYPE_B = 2;
  static constexpr uint32_t GRADE_TYPE_A = 3;
  static constexpr uint32_t GRADE_TYPE_CHOICE = 10;
  static constexpr uint32_t GRADE_TYPE_RING_SNIPER = 11;

  // Grades, higher is better; a grade outside 0-4 is drawn in the colour of D.
  static constexpr uint32_t GRADE_D = 0;
  static constexpr uint32_t GRADE_C = 1;
  static constexpr uint32_t GRADE_B = 2;
  static constexpr uint32_t GRADE_A = 3;
  static constexpr uint32_t GRADE_SET = 4;
  static constexpr uint32_t TXT_COLOR_GRADE_D = 0xFFFFFF;
  static constexpr uint32_t TXT_COLOR_GRADE_C = 0x009966;
  static constexpr uint32_t TXT_COLOR_GRADE_B = 0x07DEE6;
  static constexpr uint32_t TXT_COLOR_GRADE_A = 0xF9680C;
  static constexpr uint32_t TXT_COLOR_GRADE_SET = 0xCC00FF;
  static constexpr const char* TXT_COLOR_STR_GRADE_D = "FFFFFF";
  static constexpr const char* TXT_COLOR_STR_GRADE_C = "009966";
  static constexpr const char* TXT_COLOR_STR_GRADE_B = "07DEE6";
  static constexpr const char* TXT_COLOR_STR_GRADE_A = "F9680C";
  static constexpr const char* TXT_COLOR_STR_GRADE_SET = "CC00FF";

  // Results of the equip check.
  static constexpr uint32_t EQUIP_RESULT_OK = 0;
  static constexpr uint32_t EQUIP_RESULT_FAIL_NOT_EXIST = 1;
  static constexpr uint32_t EQUIP_RESULT_FAIL_INFINITY_MODE = 2;
  static constexpr uint32_t EQUIP_RESULT_FAIL_NOT_ENABLE_TYPE = 3;
  static constexpr uint32_t EQUIP_RESULT_FAIL_STAR = 4;
  static constexpr uint32_t EQUIP_RESULT_FAIL_ALREADY_EQUIPPED = 5;
  static constexpr uint32_t EQUIP_RESULT_FAIL_PVP = 6;
  static constexpr uint32_t EQUIP_RESULT_FAIL_ARENA_ONLY = 7;
  static constexpr uint32_t EQUIP_RESULT_FAIL_NOT_SAME_TYPE = 8;

  // Pick odds: one draw r in [0, 1) gives the best grade below the first chance, the
  // next below the sum of the first two, and so on.
  static constexpr double PICK_PROB_PREMIUM_SET = 0.05;
  static constexpr double PICK_PROB_PREMIUM_A = 0.05;
  static constexpr double PICK_PROB_PREMIUM_B = 0.2;
  static constexpr double PICK_PROB_GRADE_B_SET = 0.1;
  static constexpr double PICK_PROB_GRADE_B_A = 0.1;
  // The shop premium draw that brings a type's counter to this yields A or SET.
  static constexpr uint32_t PICK_PREMIUM_FIX_GRADE_COUNT = 10;

  // The equip state of the "touch" event.
  static constexpr uint32_t EQUIP_STATE_EQUIPPED = 0;
  static constexpr uint32_t EQUIP_STATE_INVENTORY = 1;

  static constexpr uint32_t GRADE_COMPARE_RESULT_SAME = 0;
  static constexpr uint32_t GRADE_COMPARE_RESULT_LEFT_HIGH = 1;
  static constexpr uint32_t GRADE_COMPARE_RESULT_RIGHT_HIGH = 2;

  // Counts and limits.
  static constexpr uint32_t EQUIPMENT_SET_COUNT_MIN = 2;
  static constexpr uint32_t EQUIPMENT_SET_COUNT_MAX = 4;
  static constexpr double PIC_WIDTH = 96;
  static constexpr double PIC_HEIGHT = 96;
  static constexpr int32_t MAX_REINFORCEMENNT_LV = 30;
  static constexpr uint32_t DEFAULT_MAX_COUNT = 100;
  static constexpr uint32_t ADD_MAX_COUNT = 20;
  static constexpr uint32_t MAX_COUNT = 300;
  static constexpr uint32_t COST_TYPE_ADD_MAX_COUNT = 1;
  static constexpr uint32_t MAX_STAT_COUNT = 10;
  static constexpr uint32_t SET_COUNT = 4;
  static constexpr uint32_t SET_COUNT_NORMAL = 3;
  static constexpr uint32_t SET_INDEX_PVP = 3;
  static constexpr uint32_t EQUIPMENT_SET_INDEX_WOOD = 5;
  static constexpr uint32_t RING_SNIPER_RATIO_INT_MIN = 10;
  static constexpr uint32_t RING_SNIPER_RATIO_INT_MAX = 60;

  // Option re-roll kinds and the shop goods that price them (66, 67, 68).
  static constexpr uint32_t RESET_TYPE_STAT_VALUE = 0;
  static constexpr uint32_t RESET_TYPE_STAT_ALL = 1;
  static constexpr uint32_t RESET_TYPE_SPECIAL = 2;

  // Special base records; the armours among them have a symbol picture.
  static constexpr uint32_t BASE_INDEX_ARMOR_LAVA = 135;
  static constexpr uint32_t BASE_INDEX_ARMOR_DARK = 136;
  static constexpr uint32_t BASE_INDEX_ARMOR_BLOOD = 137;
  static constexpr uint32_t BASE_INDEX_ARMOR_MARTIN = 138;
  static constexpr uint32_t BASE_INDEX_ARMOR_LENE = 139;
  static constexpr uint32_t BASE_INDEX_ARMOR_DRAGON = 140;
  static constexpr uint32_t BASE_INDEX_ARMOR_WOOD = 141;
  static constexpr uint32_t BASE_INDEX_ARMOR_RICH = 142;
  static constexpr uint32_t BASE_INDEX_ARMOR_XMAS = 143;
  static constexpr uint32_t BASE_INDEX_ARMOR_SLIME = 144;
  static constexpr uint32_t BASE_INDEX_ARMOR_RACCOON = 148;
  static constexpr uint32_t BASE_INDEX_SWORD_GOLD = 27;
  // Every item of this base is a sniper ring.
  static constexpr uint32_t BASE_INDEX_RING_SNIPER = 149;

  // Special item records.
  static constexpr uint32_t INDEX_ARMOR_LAVA = 195;
  static constexpr uint32_t INDEX_ARMOR_DARK = 196;
  static constexpr uint32_t INDEX_ARMOR_BLOOD = 197;
  static constexpr uint32_t INDEX_ARMOR_MARTIN = 198;
  static constexpr uint32_t INDEX_ARMOR_LENE = 199;
  static constexpr uint32_t INDEX_ARMOR_DRAGON = 200;
  static constexpr uint32_t INDEX_ARMOR_WOOD = 201;
  static constexpr uint32_t INDEX_ARMOR_XMAS = 203;
  static constexpr uint32_t INDEX_ARMOR_SLIME = 204;
  static constexpr uint32_t INDEX_ARMOR_RACCOON = 208;
  static constexpr uint32_t INDEX_WEAPON_LENE = 54;
  static constexpr uint32_t INDEX_SHIELD_LENE = 115;
  static constexpr uint32_t INDEX_RING_LENE = 178;
  static constexpr uint32_t INDEX_RING_LENE_DRAGON = 180;
  static constexpr uint32_t INDEX_WEAPON_WOOD = 56;
  static constexpr uint32_t INDEX_SHIELD_WOOD = 113;
  static constexpr uint32_t INDEX_RING_WOOD = 176;
  static constexpr uint32_t INDEX_RING_REVIVAL = 163;
  static constexpr uint32_t INDEX_RING_LIVE_WATER = 181;
  static constexpr uint32_t INDEX_RING_OBSSESION = 264;
  static constexpr uint32_t INDEX_FOR_TUTO = 26;
  static constexpr uint32_t INDEX_FOR_TUTO_REWARD_BOX = 1;

  // The 55 sniper rings, one per pet, items 209 to 263 (ROEN first, ROID last).
  static constexpr uint32_t INDEX_RING_SNIPER_ROEN = 209;
  static constexpr uint32_t INDEX_RING_SNIPER_SCARLET = 210;
  static constexpr uint32_t INDEX_RING_SNIPER_ELLY = 211;
  static constexpr uint32_t INDEX_RING_SNIPER_PRING = 212;
  static constexpr uint32_t INDEX_RING_SNIPER_POCHI = 213;
  static constexpr uint32_t INDEX_RING_SNIPER_LANCE = 214;
  static constexpr uint32_t INDEX_RING_SNIPER_BILLHELM = 215;
  static constexpr uint32_t INDEX_RING_SNIPER_MORGAN = 216;
  static constexpr uint32_t INDEX_RING_SNIPER_ALICE = 217;
  static constexpr uint32_t INDEX_RING_SNIPER_DARK_ARRON = 218;
  static constexpr uint32_t INDEX_RING_SNIPER_KOOM = 219;
  static constexpr uint32_t INDEX_RING_SNIPER_MAY = 220;
  static constexpr uint32_t INDEX_RING_SNIPER_AKADI = 221;
  static constexpr uint32_t INDEX_RING_SNIPER_DNESS = 222;
  static constexpr uint32_t INDEX_RING_SNIPER_RON = 223;
  static constexpr uint32_t INDEX_RING_SNIPER_ARINA = 224;
  static constexpr uint32_t INDEX_RING_SNIPER_MIU = 225;
  static constexpr uint32_t INDEX_RING_SNIPER_LENE = 226;
  static constexpr uint32_t INDEX_RING_SNIPER_RACHAEL = 227;
  static constexpr uint32_t INDEX_RING_SNIPER_TIRA = 228;
  static constexpr uint32_t INDEX_RING_SNIPER_LENNON = 229;
  static constexpr uint32_t INDEX_RING_SNIPER_ROMI = 230;
  static constexpr uint32_t INDEX_RING_SNIPER_ENID = 231;
  static constexpr uint32_t INDEX_RING_SNIPER_ANNA = 232;
  static constexpr uint32_t INDEX_RING_SNIPER_KENJI = 233;
  static constexpr uint32_t INDEX_RING_SNIPER_CINDY = 234;
  static constexpr uint32_t INDEX_RING_SNIPER_CLARE = 235;
  static constexpr uint32_t INDEX_RING_SNIPER_ELENA = 236;
  static constexpr uint32_t INDEX_RING_SNIPER_JOY = 237;
  static constexpr uint32_t INDEX_RING_SNIPER_MATILDA = 238;
  static constexpr uint32_t INDEX_RING_SNIPER_RONI = 239;
  static constexpr uint32_t INDEX_RING_SNIPER_ROSE = 240;
  static constexpr uint32_t INDEX_RING_SNIPER_LAVIEN = 241;
  static constexpr uint32_t INDEX_RING_SNIPER_POBI = 242;
  static constexpr uint32_t INDEX_RING_SNIPER_TOBI = 243;
  static constexpr uint32_t INDEX_RING_SNIPER_AMBER = 244;
  static constexpr uint32_t INDEX_RING_SNIPER_KAI = 245;
  static constexpr uint32_t INDEX_RING_SNIPER_DREN = 246;
  static constexpr uint32_t INDEX_RING_SNIPER_OOKA = 247;
  static constexpr uint32_t INDEX_RING_SNIPER_RACCOON = 248;
  static constexpr uint32_t INDEX_RING_SNIPER_NOAH = 249;
  static constexpr uint32_t INDEX_RING_SNIPER_JOE = 250;
  static constexpr uint32_t INDEX_RING_SNIPER_DEVI = 251;
  static constexpr uint32_t INDEX_RING_SNIPER_LILLY = 252;
  static constexpr uint32_t INDEX_RING_SNIPER_MOLLY = 253;
  static constexpr uint32_t INDEX_RING_SNIPER_MOE = 254;
  static constexpr uint32_t INDEX_RING_SNIPER_LIME = 255;
  static constexpr uint32_t INDEX_RING_SNIPER_PUMKY = 256;
  static constexpr uint32_t INDEX_RING_SNIPER_CARIB = 257;
  static constexpr uint32_t INDEX_RING_SNIPER_LALA = 258;
  static constexpr uint32_t INDEX_RING_SNIPER_JENNY = 259;
  static constexpr uint32_t INDEX_RING_SNIPER_LAHM = 260;
  static constexpr uint32_t INDEX_RING_SNIPER_KIANA = 261;
  static constexpr uint32_t INDEX_RING_SNIPER_YURIA = 262;
  static constexpr uint32_t INDEX_RING_SNIPER_ROID = 263;
};

}  // namespace vesk::contents::equipment::logic

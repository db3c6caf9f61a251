/*
 * Gives the pet code its shared numbers as compile-time int32_t constants, so they serve as case
 * labels, container keys and return values without casts. Some of them reach the save: party slots
 * store pet indexes, and the paid-pick counters are stored under their pick type. Changing such a
 * value makes existing saves name a different pet or counter, so new entries need new numbers.
 */
#pragma once
// The pet vocabulary: pet indexes (rows of the pet table), pet types, pick and ticket
// types, pick limits, pet states, party add results and growth limits.
#include <cstdint>

namespace vesk::obj::pet::logic {

struct pet_enum {
  // The indexes run without a gap from 0 to 64. Negative numbers are not free for pets, because
  // party slots use -1 for empty and adding refuses indexes below 0.
  static constexpr int32_t INDEX_ROEN = 0;
  static constexpr int32_t INDEX_SCARLET = 1;
  static constexpr int32_t INDEX_ELLY = 2;
  static constexpr int32_t INDEX_PRING = 3;
  static constexpr int32_t INDEX_POCHI = 4;
  static constexpr int32_t INDEX_LANCE = 5;
  static constexpr int32_t INDEX_BILLHELM = 6;
  static constexpr int32_t INDEX_MORGAN = 7;
  static constexpr int32_t INDEX_ALICE = 8;
  static constexpr int32_t INDEX_DARK_ARRON = 9;
  static constexpr int32_t INDEX_KOOM = 10;
  static constexpr int32_t INDEX_MAY = 11;
  static constexpr int32_t INDEX_AKADI = 12;
  static constexpr int32_t INDEX_DNESS = 13;
  static constexpr int32_t INDEX_RON = 14;
  static constexpr int32_t INDEX_ARINA = 15;
  static constexpr int32_t INDEX_LENA = 16;
  static constexpr int32_t INDEX_MIU = 17;
  static constexpr int32_t INDEX_LENE = 18;
  static constexpr int32_t INDEX_MOMO = 19;
  static constexpr int32_t INDEX_MUMU = 20;
  static constexpr int32_t INDEX_RACHAEL = 21;
  static constexpr int32_t INDEX_RIA = 22;
  static constexpr int32_t INDEX_TIRA = 23;
  static constexpr int32_t INDEX_LENNON = 24;
  static constexpr int32_t INDEX_ROMI = 25;
  static constexpr int32_t INDEX_ENID = 26;
  static constexpr int32_t INDEX_ANNA = 27;
  static constexpr int32_t INDEX_KENJI = 28;
  static constexpr int32_t INDEX_CINDY = 29;
  static constexpr int32_t INDEX_CLARE = 30;
  static constexpr int32_t INDEX_ELENA = 31;
  static constexpr int32_t INDEX_GOLDY = 32;
  static constexpr int32_t INDEX_JOY = 33;
  static constexpr int32_t INDEX_MATILDA = 34;
  static constexpr int32_t INDEX_RONI = 35;
  static constexpr int32_t INDEX_ROSE = 36;
  static constexpr int32_t INDEX_LAVIEN = 37;
  static constexpr int32_t INDEX_POBI = 38;
  static constexpr int32_t INDEX_TOBI = 39;
  static constexpr int32_t INDEX_AMBER = 40;
  static constexpr int32_t INDEX_KAI = 41;
  static constexpr int32_t INDEX_IRENE = 42;
  static constexpr int32_t INDEX_DREN = 43;
  static constexpr int32_t INDEX_OOKA = 44;
  static constexpr int32_t INDEX_RACCOON = 45;
  static constexpr int32_t INDEX_NOAH = 46;
  static constexpr int32_t INDEX_JOE = 47;
  static constexpr int32_t INDEX_DEVI = 48;
  static constexpr int32_t INDEX_LILLY = 49;
  static constexpr int32_t INDEX_AARON = 50;
  static constexpr int32_t INDEX_GOLDY_GOLD = 51;
  static constexpr int32_t INDEX_MOLLY = 52;
  static constexpr int32_t INDEX_MOE = 53;
  static constexpr int32_t INDEX_LION = 54;
  static constexpr int32_t INDEX_LIME = 55;
  static constexpr int32_t INDEX_PUMKY = 56;
  static constexpr int32_t INDEX_CARIB = 57;
  static constexpr int32_t INDEX_LALA = 58;
  static constexpr int32_t INDEX_JENNY = 59;
  static constexpr int32_t INDEX_GON = 60;
  static constexpr int32_t INDEX_LAHM = 61;
  static constexpr int32_t INDEX_KIANA = 62;
  static constexpr int32_t INDEX_YURIA = 63;
  static constexpr int32_t INDEX_ROID = 64;
  // One past the last index, 64, so it has to grow with each appended pet.
  static constexpr int32_t INDEX_COUNT = 65;

  static constexpr int32_t TYPE_ATTACK = 0;
  static constexpr int32_t TYPE_MAGIC = 1;
  static constexpr int32_t TYPE_DEFENCE = 2;
  static constexpr int32_t TYPE_SUB = 3;
  static constexpr int32_t TYPE_SUMMON = 4;
  static constexpr int32_t TYPE_SPECIAL = 5;
  // Stands apart from the run 0 to 5, so a loop or table bounded by the other types does not reach
  // it.
  static constexpr int32_t TYPE_RACCOON = 99;

  // Normal (0), premium (1) and all (7) are the types that own a counter in
  // pet_fix_free_info_manager; the others have none, so their count reads -1.
  static constexpr int32_t PICK_TYPE_NORMAL = 0;
  static constexpr int32_t PICK_TYPE_PREMIUM = 1;
  static constexpr int32_t PICK_TYPE_CHOICE = 2;
  static constexpr int32_t PICK_TYPE_CHOICE_NOT_HAVE_NORMAL = 3;
  static constexpr int32_t PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM = 4;
  static constexpr int32_t PICK_TYPE_CHOICE_NORMAL = 5;
  static constexpr int32_t PICK_TYPE_CHOICE_PREMIUM = 6;
  static constexpr int32_t PICK_TYPE_ALL = 7;
  static constexpr int32_t PICK_TYPE_CHOICE_NOT_HAVE_ALL = 8;

  static constexpr int32_t PICK_FIX_FREE_COUNT = 15;
  // The normal and premium ranges meet without overlap, 1 to 3 and 4 to 5, and together make the
  // range of all picks, 1 to 5. The upper end equals STAR_MAX but is written separately, so a new
  // star limit means changing these bounds too.
  static constexpr int32_t PICK_TYPE_NORMAL_STAR_MIN = 1;
  static constexpr int32_t PICK_TYPE_NORMAL_STAR_MAX = 3;
  static constexpr int32_t PICK_TYPE_PREMIUM_STAR_MIN = 4;
  static constexpr int32_t PICK_TYPE_PREMIUM_STAR_MAX = 5;
  static constexpr int32_t PICK_TYPE_ALL_STAR_MIN = 1;
  static constexpr int32_t PICK_TYPE_ALL_STAR_MAX = 5;
  static constexpr int32_t STAR_MAX = 5;

  // pet_party_info adds only an idle pet; the other two states map to their own add results, and a
  // state not listed here gives PARTY_ADD_RESULT_FAIL_UNKNOWN.
  static constexpr int32_t STATE_IDLE = 0;
  static constexpr int32_t STATE_PARTY = 1;
  static constexpr int32_t STATE_EXPEDITION = 2;

  static constexpr int32_t STAR_COUNT_FOR_ABILITY_MIN = 3;
  static constexpr int32_t STAR_COUNT_FOR_ABILITY_MAX = 5;

  // Success is 0, so a result must be compared with PARTY_ADD_RESULT_SUCC and not tested as a
  // boolean.
  static constexpr int32_t PARTY_ADD_RESULT_SUCC = 0;
  // Covers several causes: a negative pet index, a party without slots, a party index that names
  // no party, and an unlisted state.
  static constexpr int32_t PARTY_ADD_RESULT_FAIL_UNKNOWN = 1;
  static constexpr int32_t PARTY_ADD_RESULT_FAIL_STATE_PARTY = 2;
  static constexpr int32_t PARTY_ADD_RESULT_FAIL_STATE_EXPEDITION = 3;
  static constexpr int32_t PARTY_ADD_RESULT_FAIL_FULL = 4;

  static constexpr int32_t COST_TYPE_TRANSCEDENCE = 4;

  static constexpr int32_t CARD_SHOW_TYPE_NONE = 0;
  static constexpr int32_t CARD_SHOW_TYPE_HAVE = 1;
  static constexpr int32_t CARD_SHOW_TYPE_ALL = 2;
  static constexpr int32_t CARD_SHOW_TYPE_PARTY = 3;
  static constexpr int32_t CARD_SHOW_TYPE_PICK_NORMAL = 4;
  static constexpr int32_t CARD_SHOW_TYPE_PICK_PREMIUM = 5;
  static constexpr int32_t CARD_SHOW_TYPE_PICK_CHOICE = 6;

  // The same number as STAR_MAX but set on its own; changing one does not move the other.
  static constexpr int32_t TRANSCEDENCE_ENABLE_STAR = 5;
  static constexpr int32_t TRANSCEDENCE_LV_MAX = 10;
  static constexpr int32_t COMPOSE_CARD_COUNT = 30;
  static constexpr int32_t COMPOSE_COST_NORMAL_TO_NORMAL = 300;
  static constexpr int32_t COMPOSE_COST_NORMAL_TO_PREMIUM = 500;
  static constexpr int32_t COMPOSE_COST_PREMIUM_TO_NORMAL = 200;
  static constexpr int32_t COMPOSE_COST_PREMIUM_TO_PREMIUM = 300;
};

}  // namespace vesk::obj::pet::logic

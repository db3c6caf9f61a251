#pragma once
// Reward types: which good a reward record pays (the record's index and value mean what
// the type says). The code that owns a type's good registers its descriptor
// (reward_type_registry.h), every fact of the type beyond its id; types lists every id with
// its name, so that a type nothing registered is reported by name at start-up. A program may
// declare types of its own beside the list (VESK_DECLARE_REWARD_TYPE below), which the game's
// list never holds.
#include "common_lib/ids/declared_ids.h"

namespace vesk::obj::reward::logic {

// NAME, id.
#define VESK_REWARD_TYPES(X)       \
  X(GOLD_BOX, 0)                   \
  X(STAR_STONE, 1)                 \
  X(GOLD, 2)                       \
  X(GOLD_PACK, 3)                  \
  X(RUBY, 4)                       \
  X(EQUIPMENT, 5)                  \
  X(INGREDIENT, 6)                 \
  X(REWARD_BOX, 7)                 \
  X(MATERIAL, 8)                   \
  X(BERRY, 9)                      \
  X(STAR_ADD_ITEM, 10)             \
  X(PET, 11)                       \
  X(EQUIPMENT_CARD, 12)            \
  X(SKILL, 13)                     \
  X(PET_FREE, 14)                  \
  X(REBIRTH_POINT, 15)             \
  X(GAME_SPEED_3X, 16)             \
  X(PET_RESTORE, 17)               \
  X(RING_PET, 18)                  \
  X(RING_PET_MATERIAL, 19)         \
  X(EVENT_NEW_YEAR, 20)            \
  X(EVENT_RECORD_BOAST, 21)        \
  X(EVENT_10000, 22)               \
  X(EVENT_STORY, 23)               \
  X(SOUL_STONE, 24)                \
  X(EVENT_ART, 25)                 \
  X(EVENT_TOP, 26)                 \
  X(REBIRTH_POINT_USING_RATIO, 27) \
  X(BLOOD_TEAR, 28)                \
  X(DRAGON_STONE, 999)

struct reward_enum {
#define VESK_REWARD_TYPE_ID(NAME, ID) static constexpr unsigned TYPE_##NAME = ID;
  VESK_REWARD_TYPES(VESK_REWARD_TYPE_ID)
#undef VESK_REWARD_TYPE_ID

  using named = common_lib::ids::named_id;
  static constexpr named types[] = {
#define VESK_REWARD_TYPE_NAMED(NAME, ID) {ID, "TYPE_" #NAME},
      VESK_REWARD_TYPES(VESK_REWARD_TYPE_NAMED)
#undef VESK_REWARD_TYPE_NAMED
  };
};

// Every reward type by name where VESK_REWARD_TYPE looks it up (TYPE_NAME): the listed types,
// and the types programs declare.
namespace reward_type_ids {
#define VESK_REWARD_TYPE_CONSTANT(NAME, ID) inline constexpr unsigned TYPE_##NAME = ID;
VESK_REWARD_TYPES(VESK_REWARD_TYPE_CONSTANT)
#undef VESK_REWARD_TYPE_CONSTANT
}  // namespace reward_type_ids

}  // namespace vesk::obj::reward::logic

// Declares the reward type NAME beside the list, in the shape of a VESK_REWARD_TYPES line: the
// constant reward_type_ids::TYPE_NAME, and its name among the types the reward types' registry
// expects. Write it at global scope, in a header of the program that owns the type; a type the
// list holds does not compile.
#define VESK_DECLARE_REWARD_TYPE(NAME, ID)                                                                    \
  static_assert(!::vesk::common_lib::ids::lists(::vesk::obj::reward::logic::reward_enum::types, ID),          \
                "reward type " #NAME " is listed already");                                                   \
  namespace vesk::obj::reward::logic::reward_type_ids {                                                       \
  inline constexpr unsigned TYPE_##NAME = ID;                                                                 \
  }                                                                                                           \
  namespace {                                                                                                 \
  [[maybe_unused]] const bool vesk_declared_reward_type_##NAME =                                              \
      ::vesk::common_lib::ids::declared_ids<::vesk::obj::reward::logic::reward_enum>::add(ID, "TYPE_" #NAME); \
  }

#pragma once
// The stage ids: the one id space in which every subsystem asks which screen is current.
// Ids not listed have no stage. Each id's stage kind registers its descriptor from its own
// source (stage_kind_registry.h); kinds lists every id with its name, so that an id nothing
// registered is reported by name at start-up. A program may declare stage ids of its own
// beside the list (VESK_DECLARE_STAGE_ID below), which the game's list never holds.
#include "common_lib/ids/declared_ids.h"

namespace vesk::common_lib::stage {

// NAME, id.
#define VESK_STAGE_IDS(X)                      \
  X(ID_WORLD, 1)                               \
  X(ID_LOGIN, 2)                               \
  X(ID_STORY, 3)                               \
  X(ID_STORY_TALK, 4)                          \
  X(ID_REBIRTH, 5)                             \
  X(ID_PURCHASE_ING, 6)                        \
  X(ID_TEST, 7)                                \
  X(ID_DUNGEON_STORY, 20)                      \
  X(ID_DUNGEON_INFINITY, 21)                   \
  X(ID_DUNGEON_DAY, 22)                        \
  X(ID_DUNGEON_DRAGON, 23)                     \
  X(ID_DUNGEON_INFINITY_TOWER, 24)             \
  X(ID_DUNGEON_FIRE_MOUNTAIN, 25)              \
  X(ID_DUNGEON_TRIAL, 26)                      \
  X(ID_DUNGEON_BOSS, 27)                       \
  X(ID_DUNGEON_EXPEDITION_CURSED_DOOR, 28)     \
  X(ID_DUNGEON_EXPEDITION_SLIME_CAVE, 29)      \
  X(ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM, 30) \
  X(ID_DUNGEON_BOLTERON, 31)                   \
  X(ID_DUNGEON_EXPEDITION_GOLEM_ROOM, 32)      \
  X(ID_DUNGEON_TIME_ATTACK, 33)                \
  X(ID_DUNGEON_PVP, 34)                        \
  X(ID_DUNGEON_PVP_TOWER, 35)

struct stage_enum {
#define VESK_STAGE_ID(NAME, ID) static constexpr unsigned NAME = ID;
  VESK_STAGE_IDS(VESK_STAGE_ID)
#undef VESK_STAGE_ID

  using named = ids::named_id;
  static constexpr named kinds[] = {
#define VESK_STAGE_ID_NAMED(NAME, ID) {ID, #NAME},
      VESK_STAGE_IDS(VESK_STAGE_ID_NAMED)
#undef VESK_STAGE_ID_NAMED
  };
};

// Every stage id by name where the kind macros (VESK_STAGE_KIND, VESK_SIDE_DUNGEON_CARD) look
// it up: the listed ids, and the ids programs declare.
namespace stage_ids {
#define VESK_STAGE_ID_CONSTANT(NAME, ID) inline constexpr unsigned NAME = ID;
VESK_STAGE_IDS(VESK_STAGE_ID_CONSTANT)
#undef VESK_STAGE_ID_CONSTANT
}  // namespace stage_ids

}  // namespace vesk::common_lib::stage

// Declares the stage id ID_NAME beside the list, in the shape of a VESK_STAGE_IDS line: the
// constant stage_ids::ID_NAME, and the name among the ids the stage kinds' registry expects.
// Write it at global scope, in a header of the program that owns the id; an id the list holds
// does not compile.
#define VESK_DECLARE_STAGE_ID(ID_NAME, ID)                                                             \
  static_assert(!::vesk::common_lib::ids::lists(::vesk::common_lib::stage::stage_enum::kinds, ID),     \
                "stage id " #ID_NAME " is listed already");                                            \
  namespace vesk::common_lib::stage::stage_ids {                                                       \
  inline constexpr unsigned ID_NAME = ID;                                                              \
  }                                                                                                    \
  namespace {                                                                                          \
  [[maybe_unused]] const bool vesk_declared_stage_id_##ID_NAME =                                       \
      ::vesk::common_lib::ids::declared_ids<::vesk::common_lib::stage::stage_enum>::add(ID, #ID_NAME); \
  }

#pragma once
// Kind ids of the lobby's feature buttons. The lobby, the pause popup and the battle HUD
// find their menus by these ids; kept below the screens so that every layer names a kind by
// its constant. Each kind's menu registers its descriptor from its own source
// (src/stages/world/game_ui/menu/menu_registry.h); kinds lists every id with its name, so
// that a kind nothing registered is reported by name at start-up. A program may declare kinds
// of its own beside the list (VESK_DECLARE_MENU_KIND below), which the game's list never holds.
#include "common_lib/ids/declared_ids.h"

namespace vesk::common_lib::menu {

// NAME, id.
#define VESK_MENU_KINDS(X)       \
  X(DUNGEON, 1)                  \
  X(SHOP, 2)                     \
  X(PLATFORM, 3)                 \
  X(ACHIEVEMENT, 4)              \
  X(RANKING, 5)                  \
  X(RANKING_PLATFORM, 6)         \
  X(HERO, 7)                     \
  X(PET, 8)                      \
  X(SKILL, 9)                    \
  X(GACHA, 10)                   \
  X(ARTIFACT, 11)                \
  X(REWARD_BOX, 12)              \
  X(MISSION, 13)                 \
  X(REBIRTH, 14)                 \
  X(NOTICE, 15)                  \
  X(DRAGON, 16)                  \
  X(ALBUM, 17)                   \
  X(GUIDE, 18)                   \
  X(TRIAL, 19)                   \
  X(REPLAY, 20)                  \
  X(REBIRTH_BUFF, 21)            \
  X(SAVE, 22)                    \
  X(GOODS_PERIOD, 23)            \
  X(ANIMAL, 24)                  \
  X(DUNGEON_BOLTERON_RETURN, 25) \
  X(PVP, 26)

struct menu_enum {
#define VESK_MENU_KIND_ID(NAME, ID) static constexpr unsigned TYPE_##NAME = ID;
  VESK_MENU_KINDS(VESK_MENU_KIND_ID)
#undef VESK_MENU_KIND_ID

  using named = ids::named_id;
  static constexpr named kinds[] = {
#define VESK_MENU_KIND_NAMED(NAME, ID) {ID, "TYPE_" #NAME},
      VESK_MENU_KINDS(VESK_MENU_KIND_NAMED)
#undef VESK_MENU_KIND_NAMED
  };
};

// Every menu kind by name where VESK_LOBBY_MENU looks it up (TYPE_NAME): the listed kinds, and
// the kinds programs declare.
namespace menu_ids {
#define VESK_MENU_KIND_CONSTANT(NAME, ID) inline constexpr unsigned TYPE_##NAME = ID;
VESK_MENU_KINDS(VESK_MENU_KIND_CONSTANT)
#undef VESK_MENU_KIND_CONSTANT
}  // namespace menu_ids

}  // namespace vesk::common_lib::menu

// Declares the lobby menu kind NAME beside the list, in the shape of a VESK_MENU_KINDS line: the
// constant menu_ids::TYPE_NAME, and its name among the kinds the menus' registry expects. Write
// it at global scope, in a header of the program that owns the kind; a kind the list holds does
// not compile.
#define VESK_DECLARE_MENU_KIND(NAME, ID)                                                                  \
  static_assert(!::vesk::common_lib::ids::lists(::vesk::common_lib::menu::menu_enum::kinds, ID),          \
                "lobby menu kind " #NAME " is listed already");                                           \
  namespace vesk::common_lib::menu::menu_ids {                                                            \
  inline constexpr unsigned TYPE_##NAME = ID;                                                             \
  }                                                                                                       \
  namespace {                                                                                             \
  [[maybe_unused]] const bool vesk_declared_menu_kind_##NAME =                                            \
      ::vesk::common_lib::ids::declared_ids<::vesk::common_lib::menu::menu_enum>::add(ID, "TYPE_" #NAME); \
  }

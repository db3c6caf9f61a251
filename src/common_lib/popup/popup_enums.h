/*
 * Turns one list of names and ids into three matching sets: constants in popup_enums, the table
 * kinds, and constants in the namespace popup_ids. The list macro takes another macro as its
 * parameter and applies it to each line, so a kind added to the list reaches all three sets
 * without further edits. Each expansion defines a small helper macro, runs the list through it and
 * undefines it again. A kind declared by a program takes another path: its id is checked against
 * kinds at compile time, its constant joins popup_ids, and its id and name go to declared_ids.
 */
#pragma once
// The popup kinds: the key of every window call (show, hide, queries, layer and back-key
// stack). The ids from 0 follow one another; the few from 1001 stand apart. Kept below
// the screens so that every layer names a kind by its constant. Each kind's window registers
// its descriptor from its own source (ui/popup/gpu/popup_kind_registry.h); kinds lists every
// id with its name, so that a kind nothing registered is reported by name at start-up. A
// program may declare kinds of its own beside the list (VESK_DECLARE_POPUP_KIND below), which
// the game's list never holds.
#include "common_lib/ids/declared_ids.h"

namespace vesk::common_lib::popup {

// NAME, id.
#define VESK_POPUP_KINDS(X)                      \
  X(POPUP_PAUSE, 0)                              \
  X(POPUP_STAT, 1)                               \
  X(POPUP_COMMON, 2)                             \
  X(POPUP_COMMON_CONFIRM, 3)                     \
  X(POPUP_MONSTER_BRIEF, 4)                      \
  X(POPUP_SHOP, 5)                               \
  X(POPUP_OPTION, 6)                             \
  X(POPUP_NOTICE, 7)                             \
  X(POPUP_DEVELOPER, 8)                          \
  X(POPUP_DUNGEON_RESULT, 9)                     \
  X(POPUP_STORY, 10)                             \
  X(POPUP_DATA_SYNC, 11)                         \
  X(POPUP_INGREDIENT_BRIEF, 12)                  \
  X(POPUP_EVENT, 13)                             \
  X(POPUP_DUPLICATE, 14)                         \
  X(POPUP_DATA_SYNC_FROM_SERVER, 15)             \
  X(POPUP_BAN, 16)                               \
  X(POPUP_UPDATE_NOTICE, 17)                     \
  X(POPUP_REWARD_BOX_INVEN, 18)                  \
  X(POPUP_PET_MANAGE, 19)                        \
  X(POPUP_PET_PICK, 20)                          \
  X(POPUP_PET_CARD, 21)                          \
  X(POPUP_GAME_SPEED_BUFF, 22)                   \
  X(POPUP_PICK_SHOP, 23)                         \
  X(POPUP_REBIRTH, 24)                           \
  X(POPUP_DRAGON_STONE, 25)                      \
  X(POPUP_SKILL_HOME, 26)                        \
  X(POPUP_ARTIFACT_HOME, 27)                     \
  X(POPUP_MISSION_HOME, 28)                      \
  X(POPUP_REWARD_BOX_BRIEF, 29)                  \
  X(POPUP_HERO_CARD, 30)                         \
  X(POPUP_HERO_MANAGE, 31)                       \
  X(POPUP_MONSTER_SKILL_CARD, 32)                \
  X(POPUP_PICK_SHOP_HOME, 33)                    \
  X(POPUP_EQUIPMENT_BRIEF, 34)                   \
  X(POPUP_EQUIPMENT_REINFORCEMENT, 35)           \
  X(POPUP_EQUIPMENT_SELECT_DISASSEMBLE, 36)      \
  X(POPUP_EQUIPMENT_SELECT_SELL, 37)             \
  X(POPUP_REWARD_BOX_REWARD, 38)                 \
  X(POPUP_EQUIPMENT_BRIEF_NOT_HAVE, 39)          \
  X(POPUP_EQUIPMENT_SET_EFFECT, 40)              \
  X(POPUP_BUFF_DOLL_AD, 41)                      \
  X(POPUP_BUFF_DOLL_DETAIL, 42)                  \
  X(POPUP_OFFLINE_MODE_RESULT, 43)               \
  X(POPUP_NOTICE_WITH_TALK_IMG, 44)              \
  X(POPUP_REWARD_BOX_REWARD_MULTI, 45)           \
  X(POPUP_PET_CARD_BRIEF, 46)                    \
  X(POPUP_GUIDE, 47)                             \
  X(POPUP_EQUIPMENT_DISASSEMBLE, 48)             \
  X(POPUP_AD_EMPTY, 49)                          \
  X(POPUP_GH, 50)                                \
  X(POPUP_DUNGEON_SELECT, 51)                    \
  X(POPUP_PET_MANAGE_DUNGEON, 52)                \
  X(POPUP_EXPEDITION_REWARD_DAILY, 53)           \
  X(POPUP_EXPEDITION_REWARD_CLEAR, 54)           \
  X(POPUP_COUPON, 55)                            \
  X(POPUP_REWARD_RESULT, 56)                     \
  X(POPUP_NOTICE_MISSION, 57)                    \
  X(POPUP_NOTICE_DAILY_MISSION, 58)              \
  X(POPUP_RANKING, 59)                           \
  X(POPUP_TRIAL_READY, 60)                       \
  X(POPUP_INFINITY_TOWER_RESULT, 61)             \
  X(POPUP_MATERIAL_BRIEF, 62)                    \
  X(POPUP_PET_DECK_BRIEF, 63)                    \
  X(POPUP_BERRY_BRIEF, 64)                       \
  X(POPUP_DATA_SAVE, 65)                         \
  X(POPUP_PET_CHOICE, 66)                        \
  X(POPUP_PET_CARD_CHOICE, 67)                   \
  X(POPUP_EQUIPMENT_BRIEF_WITH_ARROW, 68)        \
  X(POPUP_VERSION_LOW, 69)                       \
  X(POPUP_REPLAY, 70)                            \
  X(POPUP_EXIT_FORCE, 71)                        \
  X(POPUP_UPDATE_CONFIRM, 72)                    \
  X(POPUP_EVENT_XMAS, 73)                        \
  X(POPUP_EVENT_XMAS_INGAME, 74)                 \
  X(POPUP_EQUIPMENT_BRIEF_USING_VEC, 75)         \
  X(POPUP_PET_DECK_REFUND, 76)                   \
  X(POPUP_HERO_REINFORCEMENT_LV_RESET, 77)       \
  X(POPUP_EQUIPMENT_CHOICE, 78)                  \
  X(POPUP_EQUIPMENT_CARD_CHOICE, 79)             \
  X(POPUP_RING_PET_BRIEF, 80)                    \
  X(POPUP_RING_PET_BRIEF_NOT_HAVE, 81)           \
  X(POPUP_PET_REBIRTH_STONE_RESTORE, 82)         \
  X(POPUP_BUFF_DOLL_SELECT, 83)                  \
  X(POPUP_RING_PET_BRIEF_WITH_ARROW, 84)         \
  X(POPUP_RING_PET_DISASSEMBLE, 85)              \
  X(POPUP_DUNGEON_DRAGON_RESULT, 86)             \
  X(POPUP_RING_PET_REINFORCEMENT, 87)            \
  X(POPUP_RING_PET_MATERIAL_BRIEF, 88)           \
  X(POPUP_DUNGEON_TRIAL_RESULT, 89)              \
  X(POPUP_GOODS_PERIOD_REWARD, 90)               \
  X(POPUP_SKILL_DETAIL, 91)                      \
  X(POPUP_RING_PET_SELECT_DISASSEMBLE, 92)       \
  X(POPUP_RING_PET_SELECT_SELL, 93)              \
  X(POPUP_HERO_SKILL_RESTORE, 94)                \
  X(POPUP_HERO_BERRY_RESET, 95)                  \
  X(POPUP_EVENT_NEW_YEAR, 96)                    \
  X(POPUP_REBIRTH_BUFF, 97)                      \
  X(POPUP_ALBUM, 98)                             \
  X(POPUP_PET_COMPOSE_CONFIRM, 99)               \
  X(POPUP_STYLING_ROOM, 100)                     \
  X(POPUP_ANIMAL_HOME, 101)                      \
  X(POPUP_EVENT_CAFE_10000, 102)                 \
  X(POPUP_EQUIPMENT_PICK_MULTI_RESULT, 103)      \
  X(POPUP_EQUIPMENT_PICK_MULTI_CONFIRM, 104)     \
  X(POPUP_ANIMAL_BUFF_SELECT, 105)               \
  X(POPUP_ARTIFACT_RESET_CONFIRM, 106)           \
  X(POPUP_SKILL_RESET_CONFIRM, 107)              \
  X(POPUP_EVENT_STORY, 108)                      \
  X(POPUP_DUNGEON_BOLTERON_RETURN, 109)          \
  X(POPUP_DUNGEON_BOLTERON_RETURN_RESULT, 110)   \
  X(POPUP_SOUL_STONE_DETAIL, 111)                \
  X(POPUP_EVENT_ART, 112)                        \
  X(POPUP_PET_SPECIAL_ABILITY, 113)              \
  X(POPUP_INGREDIENT_COMPOSE, 114)               \
  X(POPUP_EVENT_TOP, 115)                        \
  X(POPUP_RING_PET_CHOICE, 116)                  \
  X(POPUP_RING_PET_CARD_CHOICE, 117)             \
  X(POPUP_DUNGEON_TIME_ATTACK_RESULT, 118)       \
  X(POPUP_DUNGEON_TIME_ATTACK_REWARD, 119)       \
  X(POPUP_DUNGEON_TIME_ATTACK_REWARD_TAKE, 120)  \
  X(POPUP_EQUIPMENT_ALBUM, 121)                  \
  X(POPUP_EQUIPMENT_BRIEF_ALBUM, 122)            \
  X(POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW, 123) \
  X(POPUP_MONSTER_SKILL_SPECIAL_ABILITY, 124)    \
  X(POPUP_PVP_SELECT, 125)                       \
  X(POPUP_HERO_MANAGE_PVP, 126)                  \
  X(POPUP_SKILL_HOME_PVP, 127)                   \
  X(POPUP_PVP_RESULT, 128)                       \
  X(POPUP_PVP_HELP, 129)                         \
  X(POPUP_PVP_REWARD_TAKE, 130)                  \
  X(POPUP_BLOOD_TEAR_DETAIL, 131)                \
  X(POPUP_EQUIPMENT_RESET, 132)                  \
  X(POPUP_EQUIPMENT_RING_SNIPER_CHOICE, 133)     \
  X(POPUP_PET_CHOICE_FOR_TRADE, 134)             \
  X(POPUP_PET_CARD_CHOICE_FOR_TRADE, 135)        \
  X(POPUP_SLEEP_DISPLAY, 136)                    \
  X(POPUP_MATERIAL_INVEN, 1001)                  \
  X(POPUP_EQUIPMENT_ALBUM_DEBUG, 1002)           \
  X(POPUP_RING_PET_ALBUM, 1003)

// Has static members alone, so no object of it is needed. The type also serves as the argument of
// declared_ids, which keeps declared popup kinds apart from the menu kinds declared under
// menu_enum. A new line in the list needs a name and an id that no other line has: a repeated name
// stops the build at its second declaration here, while two names with the same number would
// compile in this struct. An id is a key and need not be a position, as the jump from 136 to 1001
// shows.
struct popup_enums {
// The semicolon belongs to the helper because the list puts nothing between its entries.
// X(POPUP_SHOP, 5) becomes static constexpr unsigned POPUP_SHOP = 5; and can then stand where the
// language wants a compile-time value, such as a case label or a template argument.
#define VESK_POPUP_KIND_ID(NAME, ID) static constexpr unsigned NAME = ID;
  // The helper is passed by its bare name; the preprocessor puts it in place of X and then expands
  // each entry. It has to be defined at this point and can go right after, which keeps its name
  // out of the sources that include this header.
  VESK_POPUP_KINDS(VESK_POPUP_KIND_ID)
#undef VESK_POPUP_KIND_ID

  using named = ids::named_id;
  // The array takes its length from the list: 137 entries for ids 0 to 136 and three more from
  // 1001, 140 in all. Position and id agree up to 136, but position 137 holds id 1001, so look an
  // entry up by its id and not by index. The text is made from the constant's own spelling, so
  // renaming a kind also changes the name that gets reported. It must stay constexpr, because the
  // static_assert in VESK_DECLARE_POPUP_KIND reads it while compiling.
  static constexpr named kinds[] = {
#define VESK_POPUP_KIND_NAMED(NAME, ID) {ID, #NAME},
      VESK_POPUP_KINDS(VESK_POPUP_KIND_NAMED)
#undef VESK_POPUP_KIND_NAMED
  };
};

// Every popup kind by name where VESK_POPUP_WINDOW looks it up: the listed kinds, and the
// kinds programs declare.
namespace popup_ids {
// A namespace can be reopened from another header, which a struct cannot; that is how
// VESK_DECLARE_POPUP_KIND adds a constant beside these. With inline, the sources that include this
// header share one variable per kind; a plain constexpr at namespace scope would give each source
// a copy of its own.
#define VESK_POPUP_KIND_CONSTANT(NAME, ID) inline constexpr unsigned NAME = ID;
// Both sets of constants come from the same lines, so popup_ids::POPUP_SHOP and
// popup_enums::POPUP_SHOP are both 5. Having the listed names here also guards the declared ones:
// a program that declares a listed name under a new id defines the same constant twice and does
// not compile. The opposite case, a new name with a listed id such as 5, is stopped by the
// static_assert.
VESK_POPUP_KINDS(VESK_POPUP_KIND_CONSTANT)
#undef VESK_POPUP_KIND_CONSTANT
}  // namespace popup_ids

}  // namespace vesk::common_lib::popup

// Declares the popup kind NAME beside the list, in the shape of a VESK_POPUP_KINDS line: the
// constant popup_ids::NAME, and the name among the kinds the popup kinds' registry expects.
// Write it at global scope, in a header of the program that owns the kind; a kind the list
// holds does not compile.
#define VESK_DECLARE_POPUP_KIND(NAME, ID)                                                            \
  static_assert(!::vesk::common_lib::ids::lists(::vesk::common_lib::popup::popup_enums::kinds, ID),  \
                "popup kind " #NAME " is listed already");                                           \
  namespace vesk::common_lib::popup::popup_ids {                                                     \
  inline constexpr unsigned NAME = ID;                                                               \
  }                                                                                                  \
  namespace {                                                                                        \
  [[maybe_unused]] const bool vesk_declared_popup_kind_##NAME =                                      \
      ::vesk::common_lib::ids::declared_ids<::vesk::common_lib::popup::popup_enums>::add(ID, #NAME); \
  }

/*
 * Derives both the id constants and a table of their names from one macro list, so a new id takes
 * a single row and the two cannot drift apart. The request codes are written out by hand and run
 * from 0 to 80 without a gap. type_factory looks makers up by id and tutorial_data_manager saves
 * ids as plain numbers, so changing the number of an existing id would give saved records another
 * meaning.
 */
#pragma once
// The tutorial ids (TYPE_: one kind of tutorial or story scene each, plus the one-off
// flag ids kept in the same done set) and the request codes (STATE_) a running tutorial
// sends to the screens on show as "event_change_tuto_state".
namespace vesk::tutorial {

// NAME, id: every tutorial id, the one-off flags among them. Each constant is defined from
// this list (tutorial_enum::TYPE_...), and tutorial_enum::types names each.
#define VESK_TUTORIAL_TYPES(X)                                     \
  X(TYPE_NONE, 0)                                                  \
  X(TYPE_INTRO, 1)                                                 \
  X(TYPE_LEVEL_UP, 2)                                              \
  X(TYPE_SPEED_BUFF, 3)                                            \
  X(TYPE_PET_TAKE_1, 4)                                            \
  X(TYPE_PET_TAKE_2, 5)                                            \
  X(TYPE_REWARD_BOX, 6)                                            \
  X(TYPE_REBIRTH, 7)                                               \
  X(TYPE_MISSION, 8)                                               \
  X(TYPE_DRAGON_CLEAR, 9)                                          \
  X(TYPE_SKILL, 10)                                                \
  X(TYPE_MONSTER_SKILL, 11)                                        \
  X(TYPE_ARTIFACT, 12)                                             \
  X(TYPE_EQUIPMENT, 13)                                            \
  X(TYPE_PET_CARD, 14)                                             \
  X(TYPE_STAGE_100_START, 15)                                      \
  X(TYPE_STAGE_100_END, 16)                                        \
  X(TYPE_STAGE_200_START, 17)                                      \
  X(TYPE_STAGE_300_START, 18)                                      \
  X(TYPE_STAGE_400_START, 19)                                      \
  X(TYPE_STAGE_400_END, 20)                                        \
  X(TYPE_STAGE_500_START, 21)                                      \
  X(TYPE_STAGE_600_START, 22)                                      \
  X(TYPE_STAGE_700_START, 23)                                      \
  X(TYPE_STAGE_800_START, 24)                                      \
  X(TYPE_TRIAL_2ND_START, 25)                                      \
  X(TYPE_TRIAL_3RD_START, 26)                                      \
  X(TYPE_DRAGON_STONE, 28)                                         \
  X(TYPE_STAGE_1000_START, 29)                                     \
  X(TYPE_STAGE_1000_END, 30)                                       \
  X(TYPE_TRIAL_INTRO, 31)                                          \
  X(TYPE_STAGE_900_START, 32)                                      \
  X(TYPE_STAGE_900_END, 33)                                        \
  X(TYPE_STAGE_1100_START, 34)                                     \
  X(TYPE_STAGE_1200_START, 35)                                     \
  X(TYPE_STAGE_1300_START, 36)                                     \
  X(TYPE_STAGE_1400_START, 37)                                     \
  X(TYPE_STAGE_1500_INTRO, 38)                                     \
  X(TYPE_STAGE_1500_START, 39)                                     \
  X(TYPE_STAGE_1600_START, 40)                                     \
  X(TYPE_STAGE_1700_INTRO, 41)                                     \
  X(TYPE_STAGE_1700_START, 42)                                     \
  X(TYPE_STAGE_1700_END, 43)                                       \
  X(TYPE_STAGE_1800_START, 44)                                     \
  X(TYPE_STAGE_1900_START, 45)                                     \
  X(TYPE_STAGE_2000_INTRO, 46)                                     \
  X(TYPE_STAGE_2000_START, 47)                                     \
  X(TYPE_STAGE_2000_END, 48)                                       \
  X(TYPE_STAGE_400_END2, 49)                                       \
  X(TYPE_REINFORCEMENT, 50)                                        \
  X(TYPE_INTRO_REMEMBRANCE, 51)                                    \
  X(TYPE_TRIAL, 52)                                                \
  X(TYPE_TRIAL_CLEAR, 53)                                          \
  X(TYPE_TAP_DRAGON, 54)                                           \
  /* Other features' flags kept in the done set, never started. */ \
  X(TYPE_REVIEW, 1000)                                             \
  X(TYPE_EVENT_CAFE, 1100)                                         \
  X(TYPE_EVENT_LIKE, 1101)                                         \
  X(TYPE_EVENT_GH, 1102)

// Serves as a named scope for constants and needs no object. The values are plain int, so they
// pass without a cast to calls such as type_factory::make and tutorial_data_manager::is_exist. The
// compiler therefore cannot tell an id from a request code: TYPE_TRIAL_INTRO and
// STATE_FIND_PARTY_BTN are both 31.
class tutorial_enum {
 public:
  // Every id by its name, in the list's order, for a walk over all of them.
  struct named_type {
    // Read the id from here and not from the position in types: the list has no 27, so
    // TYPE_DRAGON_STONE is 28 but sits at index 27, and the ids later jump from 54 to 1000.
    int id;
    // The constant's own spelling, prefix included, such as "TYPE_TRIAL_CLEAR" for 53. It points
    // to a string literal, so it stays valid for the whole run and is not to be freed.
    const char* name;
  };
// Turns a row such as X(TYPE_TRIAL_CLEAR, 53) into static constexpr int TYPE_TRIAL_CLEAR = 53;
// with the semicolon inside the macro, because the list puts nothing between its rows. The helper
// is undefined straight after use, while the list macro stays defined for the name table below and
// for files that include this one.
#define VESK_TUTORIAL_TYPE(NAME, ID) static constexpr int NAME = ID;
  // A name listed twice stops the build here. A number listed twice would compile, and the two
  // tutorials would then share one maker in type_factory and one entry in the done set.
  VESK_TUTORIAL_TYPES(VESK_TUTORIAL_TYPE)
#undef VESK_TUTORIAL_TYPE
  static constexpr named_type types[] = {
#define VESK_TUTORIAL_TYPE_NAMED(NAME, ID) {ID, #NAME},
      VESK_TUTORIAL_TYPES(VESK_TUTORIAL_TYPE_NAMED)
#undef VESK_TUTORIAL_TYPE_NAMED
  };

  // Request codes are numbered apart from the ids, have no name table and are not derived from a
  // list, so a number given twice here would go unnoticed until two requests were mistaken for
  // each other.
  static constexpr int STATE_INTRO_INIT = 0;
  static constexpr int STATE_INTRO_APPEAR = 1;
  static constexpr int STATE_INTRO_CHARACTER_WALK = 2;
  static constexpr int STATE_INTRO_ZEVI_SHOW = 3;
  static constexpr int STATE_FIND_ZEVI = 4;
  static constexpr int STATE_FIND_HERO = 5;
  static constexpr int STATE_FIND_PET = 6;
  static constexpr int STATE_USE_SKILL_PET = 7;
  // The intro codes are not one block: they are 0 to 3, 8, 9 and 11 to 14, with other requests
  // between them. Test them one by one, since a range check would also catch codes such as
  // STATE_FIND_HERO, 5.
  static constexpr int STATE_INTRO_ZEVI_HIDE = 8;
  static constexpr int STATE_INTRO_INIT_2 = 9;
  // The trial intro does not lower its white curtain with this request; it calls loading_manager's
  // hide_curtain directly.
  static constexpr int STATE_HIDE_CURTAIN = 10;
  static constexpr int STATE_INTRO_DNESS_MOVE = 11;
  static constexpr int STATE_INTRO_REVIVAL = 12;
  static constexpr int STATE_INTRO_RESET = 13;
  static constexpr int STATE_INTRO_PET_MOVE_BACK = 14;
  static constexpr int STATE_FIND_LEVEL_UP_MODE_BTN = 15;
  static constexpr int STATE_SET_SKILL_MODE = 16;
  static constexpr int STATE_FIND_HERO_CARD = 17;
  static constexpr int STATE_FIND_GAME_SPEED_BTN = 18;
  static constexpr int STATE_FIND_GACHA_MENU = 19;
  static constexpr int STATE_FIND_HOME_BTN = 20;
  static constexpr int STATE_FIND_REWARD_BOX_BTN = 21;
  static constexpr int STATE_FIND_REWARD_BOX_ITEM = 22;
  static constexpr int STATE_FIND_REWARD_BOX_USE_STAR_STONE_BTN = 23;
  static constexpr int STATE_FIND_REBIRTH_MENU = 24;
  static constexpr int STATE_FIND_REBIRTH_BTN = 25;
  // The trial intro sends this right after STATE_SHOW_UI in the same step, so the interface is
  // asked for before the button is. The spotlight is a step of its own that follows.
  static constexpr int STATE_FIND_START_BTN = 26;
  static constexpr int STATE_FIND_MISSION_MENU = 27;
  static constexpr int STATE_FIND_MISSION_TAB = 28;
  static constexpr int STATE_FIND_MISSION_RECEIVE_BTN = 29;
  static constexpr int STATE_FIND_CLOSE_BTN = 30;
  static constexpr int STATE_FIND_PARTY_BTN = 31;
  static constexpr int STATE_FIND_MEMBER_CHANGE_BTN = 32;
  static constexpr int STATE_FIND_PET_MANAGE_CLOSE_BTN = 33;
  static constexpr int STATE_FIND_PICK_SHOP_CLOSE_BTN = 34;
  static constexpr int STATE_FIND_REINFORCEMENT_TAB = 35;
  static constexpr int STATE_FIND_REINFORCEMENT_BTN = 36;
  static constexpr int STATE_FIND_PET_MENU = 37;
  static constexpr int STATE_FIND_PET_IN_MANAGE = 38;
  static constexpr int STATE_FIND_CONFIRM_BTN = 39;
  static constexpr int STATE_FIND_HERO_MENU = 40;
  static constexpr int STATE_FIND_SLOT = 41;
  static constexpr int STATE_FIND_EQUIP_BTN = 42;
  static constexpr int STATE_FIND_SKILL_MENU = 43;
  static constexpr int STATE_FIND_SHOP_TAB = 44;
  static constexpr int STATE_FIND_BUY_BTN = 45;
  static constexpr int STATE_FIND_HAVE_TAB = 46;
  static constexpr int STATE_FIND_ARTIFACT_MENU = 47;
  static constexpr int STATE_FIND_GATE_EQUIPMENT = 48;
  static constexpr int STATE_FIND_DISASSEMBLE_BTN = 49;
  static constexpr int STATE_FIND_DISASSEMBLE_BTN_IN_DISASSEMBLE_POPUP = 50;
  // The reinforcement codes are split between 35 and 36 above and 51 and 52 here, so they cannot
  // be tested as a range either.
  static constexpr int STATE_FIND_REINFORCEMENT_DO_BTN = 51;
  static constexpr int STATE_FIND_REINFORCEMENT_CLOSE_BTN = 52;
  static constexpr int STATE_FIND_MONSTER = 53;
  static constexpr int STATE_MAKE_MONSTER = 54;
  static constexpr int STATE_GET_ZEVI = 55;
  static constexpr int STATE_ATTACK_MONSTER = 56;
  static constexpr int STATE_FIND_DRAGON_STONE_MENU = 57;
  static constexpr int STATE_DRAGON_STONE_INIT = 58;
  static constexpr int STATE_DRAGON_STONE_APPEAR = 59;
  static constexpr int STATE_SHOW_UI = 60;
  static constexpr int STATE_MAKE_REWARD = 61;
  static constexpr int STATE_TAKE_REWARD = 62;
  // The trial intro's first step sends this and sets no delay for the next step, because the
  // lobby's answer moves the scene on. The step after it lowers the curtain, which must not happen
  // before the room is rebuilt.
  static constexpr int STATE_CHANGE_DIMENSION = 63;
  static constexpr int STATE_TRIAL_INTRO_SHOW_CHARACTER = 64;
  // The trial intro sends this twice: once after the first quake, and again at its end, because
  // the onlooker was sent away partway through the scene. The trial clear scene closes with the
  // opposite request.
  static constexpr int STATE_SHOW_ONLOOKER = 65;
  static constexpr int STATE_HIDE_UI = 66;
  // The trial clear scene sends this as a cue and once more at its end, so a screen must accept it
  // when the onlooker has already gone.
  static constexpr int STATE_HIDE_ONLOOKER = 67;
  static constexpr int STATE_USE_SKILL_MONSTER = 68;
  static constexpr int STATE_GET_MONSTER_BIG = 69;
  static constexpr int STATE_FIND_ZUZUR = 70;
  static constexpr int STATE_SHOW_ZUZUR = 71;
  static constexpr int STATE_HIDE_ZUZUR = 72;
  static constexpr int STATE_GET_UNIT = 73;
  static constexpr int STATE_FIND_MENU_BTN = 74;
  static constexpr int STATE_FIND_MENU_CLOSE_BTN = 75;
  static constexpr int STATE_MOVE_AARON = 76;
  static constexpr int STATE_FIND_TRIAL_MENU = 77;
  // Sent at a cue in the trial clear scene and repeated in its closing work, so a second request
  // has to leave a crystal that is already on show in place.
  static constexpr int STATE_SHOW_CRYSTAL = 78;
  static constexpr int STATE_HIDE_UNIT = 79;
  // The main dungeon's battle answers with the tap dragon (the player's animal 0).
  static constexpr int STATE_FIND_TAP_DRAGON = 80;
};

}  // namespace vesk::tutorial

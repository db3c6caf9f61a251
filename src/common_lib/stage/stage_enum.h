#pragma once
// The stage ids: the one id space in which every subsystem asks which screen is
// current. Ids not listed (0, 8 to 19, 36 and above) have no stage. Each stage kind registers
// its ids from its own source (stage_registry.h); kinds lists every id with its name, so that an
// id nothing registered is reported by name at start-up.
namespace vesk::common_lib::stage {

struct stage_enum {
  static constexpr unsigned ID_WORLD = 1;
  static constexpr unsigned ID_LOGIN = 2;
  static constexpr unsigned ID_STORY = 3;
  static constexpr unsigned ID_STORY_TALK = 4;
  static constexpr unsigned ID_REBIRTH = 5;
  static constexpr unsigned ID_PURCHASE_ING = 6;
  static constexpr unsigned ID_TEST = 7;
  static constexpr unsigned ID_DUNGEON_STORY = 20;
  static constexpr unsigned ID_DUNGEON_INFINITY = 21;
  static constexpr unsigned ID_DUNGEON_DAY = 22;
  static constexpr unsigned ID_DUNGEON_DRAGON = 23;
  static constexpr unsigned ID_DUNGEON_INFINITY_TOWER = 24;
  static constexpr unsigned ID_DUNGEON_FIRE_MOUNTAIN = 25;
  static constexpr unsigned ID_DUNGEON_TRIAL = 26;
  static constexpr unsigned ID_DUNGEON_BOSS = 27;
  static constexpr unsigned ID_DUNGEON_EXPEDITION_CURSED_DOOR = 28;
  static constexpr unsigned ID_DUNGEON_EXPEDITION_SLIME_CAVE = 29;
  static constexpr unsigned ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM = 30;
  static constexpr unsigned ID_DUNGEON_BOLTERON = 31;
  static constexpr unsigned ID_DUNGEON_EXPEDITION_GOLEM_ROOM = 32;
  static constexpr unsigned ID_DUNGEON_TIME_ATTACK = 33;
  static constexpr unsigned ID_DUNGEON_PVP = 34;
  static constexpr unsigned ID_DUNGEON_PVP_TOWER = 35;

  struct named {
    unsigned id;
    const char* name;
  };
#define VESK_STAGE_NAMED(ID) \
  { ID, #ID }
  static constexpr named kinds[] = {
      VESK_STAGE_NAMED(ID_WORLD),
      VESK_STAGE_NAMED(ID_LOGIN),
      VESK_STAGE_NAMED(ID_STORY),
      VESK_STAGE_NAMED(ID_STORY_TALK),
      VESK_STAGE_NAMED(ID_REBIRTH),
      VESK_STAGE_NAMED(ID_PURCHASE_ING),
      VESK_STAGE_NAMED(ID_TEST),
      VESK_STAGE_NAMED(ID_DUNGEON_STORY),
      VESK_STAGE_NAMED(ID_DUNGEON_INFINITY),
      VESK_STAGE_NAMED(ID_DUNGEON_DAY),
      VESK_STAGE_NAMED(ID_DUNGEON_DRAGON),
      VESK_STAGE_NAMED(ID_DUNGEON_INFINITY_TOWER),
      VESK_STAGE_NAMED(ID_DUNGEON_FIRE_MOUNTAIN),
      VESK_STAGE_NAMED(ID_DUNGEON_TRIAL),
      VESK_STAGE_NAMED(ID_DUNGEON_BOSS),
      VESK_STAGE_NAMED(ID_DUNGEON_EXPEDITION_CURSED_DOOR),
      VESK_STAGE_NAMED(ID_DUNGEON_EXPEDITION_SLIME_CAVE),
      VESK_STAGE_NAMED(ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM),
      VESK_STAGE_NAMED(ID_DUNGEON_BOLTERON),
      VESK_STAGE_NAMED(ID_DUNGEON_EXPEDITION_GOLEM_ROOM),
      VESK_STAGE_NAMED(ID_DUNGEON_TIME_ATTACK),
      VESK_STAGE_NAMED(ID_DUNGEON_PVP),
      VESK_STAGE_NAMED(ID_DUNGEON_PVP_TOWER),
  };
#undef VESK_STAGE_NAMED
};

}  // namespace vesk::common_lib::stage

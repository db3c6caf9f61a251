#include "logic/converter/converter_stage_id_game_type.h"

#include "common_lib/stage/stage_enum.h"
#include "logic/game/game_enum.h"

namespace vesk::logic::converter {

converter_stage_id_game_type& converter_stage_id_game_type::getInstance() {
  static converter_stage_id_game_type instance;
  return instance;
}

void converter_stage_id_game_type::init() {
  using common_lib::stage::stage_enum;
  using logic::game::game_enum;
  converter_abstract::init();
  init_internal(stage_enum::ID_DUNGEON_DRAGON, game_enum::GAME_TYPE_DUNGEON_DRAGON);
  init_internal(stage_enum::ID_DUNGEON_INFINITY, game_enum::GAME_TYPE_DUNGEON_INFINITY);
  init_internal(stage_enum::ID_DUNGEON_INFINITY_TOWER, game_enum::GAME_TYPE_DUNGEON_INFINITY_TOWER);
  init_internal(stage_enum::ID_DUNGEON_FIRE_MOUNTAIN, game_enum::GAME_TYPE_DUNGEON_FIRE_MOUNTAIN);
  init_internal(stage_enum::ID_DUNGEON_TRIAL, game_enum::GAME_TYPE_DUNGEON_TRIAL);
  init_internal(stage_enum::ID_DUNGEON_BOSS, game_enum::GAME_TYPE_DUNGEON_BOSS);
  init_internal(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR, game_enum::GAME_TYPE_DUNGEON_EXPEDITION_CURSED_DOOR);
  init_internal(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE, game_enum::GAME_TYPE_DUNGEON_EXPEDITION_SLIME_CAVE);
  init_internal(stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM,
                game_enum::GAME_TYPE_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM);
  init_internal(stage_enum::ID_DUNGEON_STORY, game_enum::GAME_TYPE_NORMAL);
  init_internal(stage_enum::ID_DUNGEON_BOLTERON, game_enum::GAME_TYPE_DUNGEON_BOLTERON);
  init_internal(stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM, game_enum::GAME_TYPE_DUNGEON_EXPEDITION_GOLEM_ROOM);
  init_internal(stage_enum::ID_DUNGEON_TIME_ATTACK, game_enum::GAME_TYPE_DUNGEON_TIME_ATTACK);
  init_internal(stage_enum::ID_DUNGEON_PVP, game_enum::GAME_TYPE_DUNGEON_PVP);
}

}  // namespace vesk::logic::converter

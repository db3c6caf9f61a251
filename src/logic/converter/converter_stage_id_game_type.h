#pragma once
// The map between battle stage ids (type 1) and game types (type 2, the dungeon kinds
// kept in game_manager::game_type). Each stage kind registers its pairs with its ids
// (common_lib/stage/stage_kind_registry.h); the converter asks the registry at each call,
// so it answers the same whenever it is first used.
namespace vesk::logic::converter {

class converter_stage_id_game_type {
 public:
  static converter_stage_id_game_type& getInstance();
  // -1 for a game type without a stage (and for -1).
  int get_stage_id(int in_game_type) const;
  // -1 for 22, 35 and every non-battle id.
  int get_game_type(int in_stage_id) const;

 private:
  converter_stage_id_game_type() = default;
};

}  // namespace vesk::logic::converter

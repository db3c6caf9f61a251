#pragma once
// The map between battle stage ids (type 1) and game types (type 2, the dungeon kinds
// kept in game_manager::game_type).
#include "logic/converter/converter_abstract.h"

namespace vesk::logic::converter {

class converter_stage_id_game_type : public converter_abstract {
 public:
  static converter_stage_id_game_type& getInstance();
  // -1 for a game type without a stage (and for -1).
  int get_stage_id(int in_game_type) const { return get_type1(in_game_type); }
  // -1 for 22, 35 and every non-battle id.
  int get_game_type(int in_stage_id) const { return get_type2(in_stage_id); }

 protected:
  void init() override;

 private:
  converter_stage_id_game_type() { init(); }
};

}  // namespace vesk::logic::converter

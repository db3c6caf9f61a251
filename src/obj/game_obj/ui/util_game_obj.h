#pragma once
// The one entry that skills, abilities, pets and Irene use to put a field object on a
// side's list, adding the side's summon bonuses and the maker's summon damage
// reduction. Holds no state; process-wide.
#include <any>

#include "obj/game_obj/logic/data/game_obj_make_data.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::game_obj::ui {

class game_obj_list;

class util_game_obj {
 public:
  using stats = logic::data::game_obj_make_data::stats;

  static util_game_obj& getInstance();

  // False for a negative index, a null list or a refused make. A live duration of 0 or
  // less is unlimited. in_need_effect is accepted for the callers but not used.
  bool make_game_obj(int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv, int in_transcedence_lv,
                     int in_star, double in_x, double in_y, game_obj_list* in_list, stats in_unit_stats,
                     double in_live_duration, std::any in_additional_info, stats in_buff_ratios, bool in_need_effect,
                     bool in_use_stat_ratio, const ::vesk::obj::unit::unit* in_maker) const;
  // A summon beside the unit, on its side, with the row's share of its stats.
  bool make_default_game_obj(int in_index, ::vesk::obj::unit::unit* in_unit, double in_y, double in_live_duration,
                             std::any in_additional_info = {}) const;

 private:
  util_game_obj() = default;
};

}  // namespace vesk::obj::game_obj::ui

#pragma once
// What a ghost's maker passes as the build order's additional info: the unit it copies
// (type and index, -1 for the kind's default) and the share of the maker's attack.
namespace vesk::obj::game_obj::logic::data {

struct game_obj_ghost_info {
  int unit_type = -1;
  int unit_index = -1;
  double attack_ratio = 0;
};

}  // namespace vesk::obj::game_obj::logic::data

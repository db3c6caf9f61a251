#pragma once
// Summoned field objects (guards, totems and the like) that other units make, and the
// values a maker hands to them. Provided by the field-object package (installed from its own installer). The null
// stand-in makes nothing.
#include "logic/services/service_slot.h"

namespace vesk::obj::unit {
class unit;
}

namespace vesk::logic::services {

// Five values of a field object's build in this order: attack, skill attack, defence,
// skill defence, hit points (its maker's stats, or the ratios that raise them).
struct game_obj_stats {
  double attack = 0;
  double skill_attack = 0;
  double defence = 0;
  double skill_defence = 0;
  double hp = 0;
};

// What a ghost's maker passes as the build order's additional info: the unit it copies
// (type and index, -1 for the kind's default) and the share of the maker's attack.
struct game_obj_ghost_info {
  int unit_type = -1;
  int unit_index = -1;
  double attack_ratio = 0;
};

// The values a maker hands to the field object it makes.
struct game_obj_make_order {
  int index = -1;
  double x = 0;
  double y = 0;
  int maker_id = -1;
  double live_duration = -1;
  obj::unit::unit* owner = nullptr;
  int lv = 1;
  int reinforcement_lv = 0;
  int star = 1;
  int transcedence_lv = 0;
  double attack = 0;
  double skill_attack = 0;
  double defence = 0;
  double skill_defence = 0;
  double max_hp = 0;
  double attack_buff_ratio = 0;
  double defence_buff_ratio = 0;
  bool is_stat_ratio = false;
};

class game_obj_service {
 public:
  virtual ~game_obj_service() = default;

  // util_game_obj.make_game_obj on the owner's side; the null stand-in makes none.
  virtual bool make_game_obj(const game_obj_make_order& in_order) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_game_obj_service : public game_obj_service {
 public:
  bool make_game_obj(const game_obj_make_order&) override { return false; }
};

VESK_SERVICE_SLOT(game_obj_service, game_objs, "obj/game_obj/game_obj_installer.cpp")

}  // namespace vesk::logic::services

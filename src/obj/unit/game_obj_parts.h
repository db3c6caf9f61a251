#pragma once
// What the unit core asks of the field objects (summons, ghosts, the drum bomb), from the
// share the field-object kind joins from the start-up list's wiring phase (registry::join):
// whether a list is the field objects' list, and making one on it. While none joined,
// null_game_obj_parts answers as the absent kind would: no list is one and nothing is made.
// The share is wiring and stays for the process.
#include <any>
#include <memory>

#include "logic/services/game_obj_service.h"
#include "logic/services/service_slot.h"

namespace vesk::obj::unit {

class unit;
class unit_list;

class game_obj_parts {
 public:
  using stats = ::vesk::logic::services::game_obj_stats;

  virtual ~game_obj_parts() = default;
  virtual bool is_game_obj_list(const unit_list& in_list) = 0;
  // Puts a field object on the list, adding the side's summon bonuses and the maker's
  // summon damage reduction (util_game_obj.make_game_obj); false when none was made.
  virtual bool make_game_obj(int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv, int in_transcedence_lv,
                             int in_star, double in_x, double in_y, unit_list& io_list, stats in_unit_stats,
                             double in_live_duration, std::any in_additional_info, stats in_buff_ratios,
                             bool in_need_effect, bool in_use_stat_ratio, const unit* in_maker) = 0;

  // The battle's field-object list of the side; null without one or when the side's list
  // is no field objects' list.
  static std::shared_ptr<unit_list> list_of_team(int in_team);
};

// The absent field-object kind's answers.
class null_game_obj_parts : public game_obj_parts {
 public:
  bool is_game_obj_list(const unit_list&) override { return false; }
  bool make_game_obj(int, int, int, int, int, int, double, double, unit_list&, stats, double, std::any, stats, bool,
                     bool, const unit*) override {
    return false;
  }
};

}  // namespace vesk::obj::unit

VESK_WIRING_SLOT(vesk::obj::unit, game_obj_parts, joined_game_obj_parts, "obj/game_obj/game_obj_installer.cpp")

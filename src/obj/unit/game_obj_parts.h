#pragma once
// What the unit core asks of the field objects (summons, ghosts, the drum bomb), from the
// share the field-object kind joins when the program starts (join): whether a list is the
// field objects' list, and making one on it. While no share joined, no list is one and
// nothing is made. The share is wiring and stays for the process.
#include <any>
#include <memory>

#include "logic/services/game_obj_service.h"
#include "platform/core/joined_share.h"

namespace vesk::obj::unit {

class unit;
class unit_list;

class game_obj_parts : public ::vesk::platform::joined_share<game_obj_parts> {
 public:
  using stats = ::vesk::logic::services::game_obj_stats;

  // The field-object kind's share; each answer here is the absent kind's.
  class part {
   public:
    virtual ~part() = default;
    virtual bool is_game_obj_list(const unit_list&) { return false; }
    // Puts a field object on the list, adding the side's summon bonuses and the maker's
    // summon damage reduction (util_game_obj.make_game_obj); false when none was made.
    virtual bool make_game_obj(int /*index*/, int /*maker_id*/, int /*lv*/, int /*reinforcement_lv*/,
                               int /*transcedence_lv*/, int /*star*/, double /*x*/, double /*y*/, unit_list&,
                               stats /*unit_stats*/, double /*live_duration*/, std::any /*additional_info*/,
                               stats /*buff_ratios*/, bool /*need_effect*/, bool /*use_stat_ratio*/,
                               const unit* /*maker*/) {
      return false;
    }
  };

  // The battle's field-object list of the side; null without one or when the side's list
  // is no field objects' list.
  static std::shared_ptr<unit_list> list_of_team(int in_team);
};

}  // namespace vesk::obj::unit

/*
 * Keeps the queue of units a side has reserved and turns it into built units on request. add()
 * fills the queue, make() hands the entries to the team's builders, and remove() takes an entry
 * out. check_complete_load() announces the end once the queue is empty, so it belongs after a
 * removal.
 */
#include "obj/team/util/util_reserve_data.h"

#include <algorithm>
#include <string>

#include "conf.h"
#include "logic/game/game_manager.h"
#include "logic/log/log.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/data/unit_reserve_data.h"

namespace vesk::obj::team::util {

util_reserve_data::util_reserve_data() = default;
util_reserve_data::~util_reserve_data() = default;

bool util_reserve_data::add(int in_unit_type, int in_unit_index, int in_lv, int in_reinforcement_lv,
                            int in_transcedence_lv, int in_star, std::any in_additional_info) {
  // Refused input leaves the queue as it was; type 0 and index 0 are valid.
  if (disposed_ || in_unit_type < 0 || in_unit_index < 0) return false;
  if (conf::is_debug()) {
    logic::log::log::getInstance().print_trace(
        TAG, "reserve_item_to_make. unit type : " + std::to_string(in_unit_type) +
                 ", unit index : " + std::to_string(in_unit_index) + ", lv : " + std::to_string(in_lv) +
                 ", reinforcement lv : " + std::to_string(in_reinforcement_lv) +
                 ", transcedence lv : " + std::to_string(in_transcedence_lv) + ", star : " + std::to_string(in_star));
  }
  items_.push_back(std::make_shared<unit::data::unit_reserve_data>(in_unit_type, in_unit_index, in_lv,
                                                                   in_reinforcement_lv, in_transcedence_lv, in_star,
                                                                   std::move(in_additional_info)));
  return true;
}

// Entries stay queued, so a second call before they are removed hands the same ones to the
// builders again.
bool util_reserve_data::make(team_abstract* in_team) {
  if (disposed_ || !in_team || items_.empty()) return false;
  // A builder may change the queue (a unit that loads at once reports back here), so
  // walk a copy.
  const std::vector<entry_ptr> entries = items_;
  for (const auto& entry : entries) {
    // A type outside 0 to 4 is passed over and the rest are still built.
    switch (entry->type()) {
      case 0:
        in_team->make_reserved_hero(*entry);
        break;
      case 1:
        in_team->make_reserved_pet(*entry);
        break;
      case 2:
        in_team->make_reserved_monster(*entry);
        break;
      case 3:
        in_team->make_reserved_game_obj(*entry);
        break;
      case 4:
        in_team->make_reserved_monster_big(*entry);
        break;
      default:
        break;
    }
  }
  // Runs once, after the whole copy has been walked, even if no entry had a known type.
  in_team->add_child_reserved_units();
  return true;
}

bool util_reserve_data::remove(int in_unit_type, int in_unit_index) {
  if (disposed_ || in_unit_type < 0 || in_unit_index < 0) return false;
  // Two entries with the same type and index need two calls, one for each.
  auto it = std::find_if(items_.begin(), items_.end(), [&](const entry_ptr& in_e) {
    return in_e->type() == in_unit_type && in_e->index() == in_unit_index;
  });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

// An empty queue is the only test, so it answers true even when nothing was ever reserved, and
// each such call sends the event again.
bool util_reserve_data::check_complete_load(int in_team_index) {
  if (disposed_ || !items_.empty()) return false;
  logic::game::game_manager::getInstance().dispatch_event(EVENT_ALL_RESERVED_UNIT_LOADED, in_team_index, 1);
  return true;
}

// The queue can be filled again after this, unlike after dispose(), whose flag is not cleared
// anywhere.
void util_reserve_data::reset() { items_.clear(); }

void util_reserve_data::dispose() {
  items_.clear();
  disposed_ = true;
}

}  // namespace vesk::obj::team::util

/*
 * Runs a summoning cast: use_skill passes straight to the virtual make_obj, and derived kinds
 * build their summons with the helpers here. find_home_pos looks up the kind's base stats and asks
 * the side for a free place, and place_column calls it repeatedly to alternate above and below the
 * caster. What gets made is left to the in_make callback, so the same placement serves monsters
 * and game objects.
 */
#include "obj/unit/skill/unit_skill_make_obj.h"

#include <algorithm>
#include <cmath>

#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::skill {

// Targets, notice, effect and type arguments play no part; the result is that of make_obj.
bool unit_skill_make_obj::use_skill(const std::vector<unit_ptr>&, bool, effect_ptr, int, int) { return make_obj(); }

std::optional<logic::util::position> unit_skill_make_obj::find_home_pos(int in_team, int in_unit_type,
                                                                        int in_unit_index, double in_x, double in_y,
                                                                        int in_y_dir) const {
  const auto* record = unit_manager::getInstance().get_unit_local_data(in_unit_type, in_unit_index);
  const auto* side = logic::battle::battle_manager::getInstance().get_util_team(in_team);
  if (!record || !record->base_stat() || !side) return std::nullopt;
  const auto* base = record->base_stat();
  // Rounding down leaves -1 as -1, so the special values for x and y survive it.
  return side->find_home_pos(base->pos_type(), base->range(), base->range_offset(), std::floor(in_x), std::floor(in_y),
                             in_y_dir);
}

int unit_skill_make_obj::pick_uniform(const std::vector<int>& in_pool) {
  if (in_pool.empty()) return -1;
  // With four elements a draw of 0.6 gives 2.4 and so index 2. A value listed twice is twice as
  // likely.
  const auto pick = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(in_pool.size())));
  // The cap keeps the index inside the pool even if the draw were to reach 1.
  return in_pool[std::min(pick, in_pool.size() - 1)];
}

void unit_skill_make_obj::place_column(int in_count, int in_unit_type, int in_unit_index, double in_search_x,
                                       double in_step, const std::function<bool()>& in_stop,
                                       const std::function<void(int, const logic::util::position&)>& in_make) const {
  if (!unit_) return;
  double upper = unit_->y();
  double lower = unit_->y();
  // With the caster at 200, a step of 10 and each asked height free, the summons land at 190, 210,
  // 180 and 220.
  for (int k = 0; k < in_count; ++k) {
    if (in_stop && in_stop()) break;
    const bool up = k % 2 == 0;
    const auto at = find_home_pos(unit_->team(), in_unit_type, in_unit_index, in_search_x,
                                  up ? upper - in_step : lower + in_step, up ? -1 : 1);
    // The height of that side stays as it was, so its next turn asks from the same y, while k
    // still moves on to the other side.
    if (!at) continue;  // no free height: this summon is skipped
    (up ? upper : lower) = at->y;
    in_make(k, *at);
  }
}

}  // namespace vesk::obj::unit::skill

#include "obj/unit/skill/unit_skill_make_obj.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::unit::skill {

bool unit_skill_make_obj::use_skill(const std::vector<unit_ptr>&, bool, effect_ptr, int, int) { return make_obj(); }

std::optional<logic::util::position> unit_skill_make_obj::find_home_pos(int in_team, int in_unit_type,
                                                                        int in_unit_index, double in_x, double in_y,
                                                                        int in_y_dir) const {
  const auto* record = unit_manager::getInstance().get_unit_local_data(in_unit_type, in_unit_index);
  const auto* side = logic::battle::battle_manager::getInstance().get_util_team(in_team);
  if (!record || !record->base_stat() || !side) return std::nullopt;
  const auto* base = record->base_stat();
  return side->find_home_pos(base->pos_type(), base->range(), base->range_offset(), std::floor(in_x), std::floor(in_y),
                             in_y_dir);
}

}  // namespace vesk::obj::unit::skill

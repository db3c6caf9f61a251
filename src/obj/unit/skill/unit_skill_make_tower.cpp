/*
 * Places up to two towers per cast through the shared column placement, which supplies the heights
 * while the x positions are set here. max_count gives the limit to both is_enable_use and the
 * cast, so the two agree. The cast keeps its own running count, so it can stop after one tower
 * when only one more fits.
 */
#include "obj/unit/skill/unit_skill_make_tower.h"

#include <algorithm>
#include <cmath>

#include "logic/ability/ability_container.h"
#include "logic/util/util.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int GAME_OBJ_TOWER = 0;
constexpr int SKILL_AKADI_TOWER_MAX = 69;
constexpr int TOWER_ATK_ADD = 102;
constexpr int TOWER_STAT_ADD = 286;
constexpr int BASE_MAX = 2;
}  // namespace

int unit_skill_make_tower::max_count() const {
  if (!unit_ || !unit_->ability_data()) return BASE_MAX;
  // The ability replaces the base limit instead of adding to it: 3.7 gives 3, while 1 still gives
  // 2.
  return std::max(BASE_MAX,
                  static_cast<int>(std::floor(unit_->ability_data()->get_ratio(SKILL_AKADI_TOWER_MAX, true))));
}

bool unit_skill_make_tower::is_enable_use() const { return unit_ && live_count(GAME_OBJ_TOWER) < max_count(); }

bool unit_skill_make_tower::make_obj() {
  if (!is_enable_use() || !unit_->ability_data()) return false;
  const auto list = game_obj_list_using_team();
  if (!list) return false;
  const auto& abilities = *unit_->ability_data();
  const double all = abilities.get_ratio(TOWER_STAT_ADD, true);
  const summon_buffs buffs{abilities.get_ratio(TOWER_ATK_ADD, true) + all, all, all, all, all};
  const int max = max_count();
  // Read once and then raised by hand in the callback. With a limit of 2 and one tower standing,
  // the first placement brings it to 2 and the second is not tried.
  int live = live_count(GAME_OBJ_TOWER);
  // One spread for the whole cast: the first tower left of the caster, the second right.
  const double d = logic::util::util::rand_int(150, 50);
  const double v = logic::util::util::rand_int(50, 20);
  place_column(
      2, unit_enum::UNIT_TYPE_GAME_OBJ, GAME_OBJ_TOWER, -1, v, [&] { return live >= max; },
      [&](int in_k, const logic::util::position& in_at) {
        // The side follows in_k, not the number made: if the first tower finds no height, the
        // second still goes to the right.
        const double x = std::floor(in_k == 0 ? unit_->x() - d : unit_->x() + d);
        make_obj_internal(GAME_OBJ_TOWER, x, in_at.y, list.get(), -1, {}, buffs, false, true);
        ++live;
      });
  return true;
}

}  // namespace vesk::obj::unit::skill

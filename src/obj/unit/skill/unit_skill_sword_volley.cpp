/*
 * Turns a list of start points and targets into delayed bullet attacks. The caster, its stats and
 * its table record are checked before the loop, so a refused volley has fired nothing, while a
 * missing target inside the loop costs only its own shot.
 */
#include "obj/unit/skill/unit_skill_sword_volley.h"

#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/skill/skill_obj_parts.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_bullet_info.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_manager.h"
#include "obj/unit/util/util_attack.h"
#include "obj/unit/util/util_unit.h"

namespace vesk::obj::unit::skill {

namespace {
constexpr int BULLET_SWORD = 41;
// One frame at 60 per second, about 16.67 ms.
constexpr double FRAME_MS = 1000.0 / 60.0;
}  // namespace

bool unit_skill_sword_volley::fire(const std::vector<std::pair<point, unit_ptr>>& in_shots,
                                   bool in_use_hurt_ani) const {
  if (!unit_ || !unit_->stat() || !unit_->data()) return false;
  const auto* record = unit_manager::getInstance().get_unit_local_data(unit_->unit_type(), unit_->index());
  if (!record || !record->base_stat()) return false;
  const auto* base = record->base_stat();
  const auto* st = unit_->stat();
  auto& attacks = util::util_attack::getInstance();
  int i = 0;
  for (const auto& [at, target] : in_shots) {
    // Counted before the null test, so a missing target leaves a gap: with the second of three
    // missing, the shots get delays of about 16.7 and 50 ms.
    ++i;
    if (!target) continue;
    // The points are measured on the figure, so the record's offset is taken off: x 200 with an
    // offset of 60 gives 140. The width lookup below takes the x without that shift.
    const stat::unit_bullet_info info(BULLET_SWORD, at.first - base->offset_x(), at.second - base->offset_y());
    attacks.attack_using_bullet(
        unit_, target, &info, -1, nullptr, st->skill_attack(), st->origin_skill_attack_add_infinity(),
        joined_skill_obj_parts().get_attack_skill_ratio(unit_, target.get(), unit_->skill_ratio()), 0,
        util::util_unit::getInstance().get_inverse_width(unit_, at.first), 0, in_use_hurt_ani, 0, 0, 0, false,
        FRAME_MS * i, true);
  }
  return true;
}

}  // namespace vesk::obj::unit::skill

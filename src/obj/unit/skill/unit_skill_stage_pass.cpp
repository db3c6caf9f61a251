/*
 * Decides by a series of tests, ending in a random draw, whether the stage skip may go out. The
 * order matters: the use is spent first, then the stage is tested.
 */
#include "obj/unit/skill/unit_skill_stage_pass.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_obj_service.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "platform/core/clock.h"

namespace vesk::obj::unit::skill {

bool unit_skill_stage_pass::is_enable_use() const {
  if (!unit_ || unit_->team() == unit_enum::TEAM_ENEMY || !unit_->data() || !unit_->data()->has_enough_skill_count())
    return false;
  // Spent before the stage tests and the draw, so a refusal further down costs the use too, and so
  // does each further call of this check.
  unit_->data()->set_use_skill_count(unit_->data()->use_skill_count() + 1);
  const auto stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  if (!common_lib::stage::stage_manager::is_dungeon_normal(stage)) return false;
  auto& dungeons = logic::services::dungeons();
  const int current = dungeons.get_current_stage(stage);
  // With a best stage of 250, stage 249 passes, while 250 and 200 are refused.
  if (current >= dungeons.get_max_stage_all_time(stage) || current % 100 == 0) return false;
  const double p = logic::services::skill_objs().get_prob(skill_index_, unit_->ability_data(), unit_->skill_prob());
  return platform::random() <= p;
}

}  // namespace vesk::obj::unit::skill

/*
 * Chooses the scenery for the current stage id, taking fixed values from the registered stage kind
 * and drawing the weather when none is fixed. The lookups are static and keep nothing; refresh
 * stores their results in the fields of the base class.
 */
#include "stages/dungeon_expedition/util/util_bg_manager.h"

#include <vector>

#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "platform/core/clock.h"

namespace vesk::stages::dungeon_expedition::util {

namespace {
// The scenery the id's descriptor fixes; all -1 for an id nothing registered.
common_lib::stage::stage_scenery expedition_scenery_of(int in_stage_id) {
  const auto* kind = common_lib::stage::stage_kind_registry::find(in_stage_id);
  return kind ? kind->scenery : common_lib::stage::stage_scenery{};
}
}  // namespace

int util_bg_manager::bg_type_of(int in_stage_id) { return expedition_scenery_of(in_stage_id).bg_type; }

int util_bg_manager::bg_deco_type_of(int in_stage_id) { return expedition_scenery_of(in_stage_id).bg_deco_type; }

int util_bg_manager::bg_particle_of(int in_stage_id, int in_excluded) {
  // A fixed weather wins even when it equals in_excluded.
  if (const int fixed = expedition_scenery_of(in_stage_id).bg_particle_type; fixed >= 0) return fixed;
  std::vector<int> types;
  for (int t : {0, 3, 1})
    if (t != in_excluded) types.push_back(t);
  // At most one of three types is left out, so the list is never empty. With 3 excluded it holds 0
  // and 1, and the index is drawn from 0 to 1; with -1 all three take part.
  return types[static_cast<std::size_t>(platform::random_int(0, static_cast<int>(types.size()) - 1))];
}

bool util_bg_manager::refresh(int in_stage_lv, bool) {
  const int stage_id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  bg_type_ = bg_type_of(stage_id);
  // Decoration and weather change only with the stage level, so a repeated refresh at the same
  // level does not draw new weather.
  if (in_stage_lv != stage_lv_) {
    bg_deco_type_ = bg_deco_type_of(stage_id);
    bg_effect_type_ = -1;
    // The old weather is passed as the excluded one, so a random draw differs from the last.
    bg_particle_type_ = bg_particle_of(stage_id, bg_particle_type_);
    field_type_ = -1;
  }
  stage_lv_ = in_stage_lv;
  return true;
}

}  // namespace vesk::stages::dungeon_expedition::util

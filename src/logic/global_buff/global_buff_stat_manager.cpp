/*
 * Turns a global ability into a signed ratio filed under the audience it serves, and answers a
 * unit's stat by summing the records that match it. An add resolves the part, the stat and the
 * audience, then stores the ability value beside the ratio. A query walks all ten parts of one
 * dungeon, so the container type matters for adding and resetting but not for reading. Adds,
 * queries and resets reach the store through the same tree and so share its fallback to the main
 * dungeon.
 */
#include "logic/global_buff/global_buff_stat_manager.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "logic/ability/ability_manager.h"
#include "logic/converter/ability/converter_ability_stat_manager.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::global_buff {

namespace {

constexpr auto is_in = &global_buff_audience::is_one_of;
constexpr int32_t UNIT_HERO = 0;
constexpr int32_t UNIT_PET = 1;

}  // namespace

global_buff_stat_manager& global_buff_stat_manager::getInstance() {
  // The callback can name the instance without capturing it because it is static, and the static
  // flag below makes the registration run only once.
  static global_buff_stat_manager instance;
  // A process reset empties both sides' buffs.
  static const bool joined = vesk::platform::reset_registry::join([] {
    (void)instance.reset(global_buff_enum::TEAM_MY);
    (void)instance.reset(global_buff_enum::TEAM_ENEMY);
  });
  (void)joined;
  return instance;
}

// Sets the side, then lets the first matching branch narrow the audience. An id in no list keeps
// the default fields with just the side set. For example, 153 gives pets of position 0 and range
// 0, and 396 gives pets of range 0 and sub type 0.
global_buff_audience global_buff_stat_manager::audience_of(int32_t in_team, int32_t id) {
  global_buff_audience a;
  a.team_type = in_team;
  // Takes position, range and sub type in that order; -1 fills the places an id does not narrow.
  auto pets = [&a](int32_t in_pos, int32_t in_range, int32_t in_sub) {
    a.unit_type = UNIT_PET;
    a.pos_type = in_pos;
    a.range_type = in_range;
    a.sub_type = in_sub;
  };
  auto pet = [&a](int32_t in_index) {
    a.unit_type = UNIT_PET;
    a.unit_index = in_index;
  };
  if (is_in(id, {150, 14, 304, 159, 234, 235, 387, 390, 391, 393}))
    pets(-1, 0, -1);
  else if (is_in(id, {90, 151, 236, 237, 269, 270, 388, 389, 392, 394}))
    pets(-1, 1, -1);
  else if (is_in(id, {194, 313, 195, 196, 230, 231, 232, 233, 70, 305, 293}))
    a.unit_type = UNIT_HERO;
  else if (is_in(id, {206, 212, 218, 224, 332}))
    pets(-1, -1, 0);
  else if (is_in(id, {207, 213, 219, 225, 333}))
    pets(-1, -1, 1);
  else if (is_in(id, {208, 214, 220, 226, 334}))
    pets(-1, -1, 2);
  else if (is_in(id, {209, 215, 221, 227, 335}))
    pets(-1, -1, 3);
  else if (is_in(id, {210, 216, 222, 228, 336, 465}))
    pets(-1, -1, 4);
  else if (is_in(id, {211, 217, 223, 229, 337}))
    pets(-1, -1, 5);
  else if (is_in(id, {238, 239, 240, 241, 248, 250, 255, 261, 263, 266}))
    pets(0, -1, -1);
  else if (is_in(id, {242, 243, 244, 245, 249, 251, 256, 262, 264, 267}))
    pets(1, -1, -1);
  else if (is_in(id, {139, 140, 141, 142, 143, 144, 146, 147, 149, 152}))
    pets(-1, -1, -1);
  else if (is_in(id, {153, 156, 185, 164, 167, 176}))
    pets(0, 0, -1);
  else if (id == 9)
    a.team_type = (in_team == 1 ? 2 : 1);
  else if (id == 190) {
    // Serves the opposing side: side 1 gives 2, and any other value gives 1. The ratio is still
    // kept in the store of in_team, which is why queries take the store's side and the unit's side
    // separately.
    a.team_type = (in_team == 1 ? 2 : 1);
    a.pos_type = 1;
  } else if (id == 272)
    pet(16);
  else if (is_in(id, {276, 302}))
    pet(45);
  else if (id == 298)
    pet(30);
  else if (is_in(id, {316, 377}))
    pet(54);
  else if (id == 330)
    pet(1);
  else if (id == 331)
    pet(11);
  else if (is_in(id, {396, 472}))
    pets(-1, 0, 0);
  else if (is_in(id, {401, 404, 405, 408}))
    pets(-1, -1, global_buff_audience::SUB_TYPE_RACCOON);
  else if (id == 406)
    pet(61);
  return a;
}

// Every early return comes before the first write, so those refusals leave the part untouched. The
// tower test looks at the dungeon as requested, not at the store the tree falls back to.
bool global_buff_stat_manager::add_ratio(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type,
                                         int32_t in_ability_index, double in_ratio) {
  // Null for a side other than 1 and 2, a negative dungeon or a part outside 0..9.
  auto* part = tree_.find_part(in_team, in_dungeon_index, in_container_type);
  if (!part || in_ability_index < 0) return false;
  // The infinity tower's own buffs count only there.
  if (is_in(in_ability_index, {258, 259, 260}) &&
      in_dungeon_index != static_cast<int32_t>(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER))
    return false;
  const int32_t stat =
      converter::ability::converter_ability_stat_manager::getInstance().get_stat_type(in_ability_index);
  if (stat < 0) return false;
  // A subtracting ability is stored negated, so 0.2 becomes -0.2 and queries can simply add
  // everything up.
  const double ratio = ability::ability_manager::is_sub_type(in_ability_index) ? -in_ratio : in_ratio;
  const auto audience = audience_of(in_team, in_ability_index);
  // Written before the slot check at the end, so get_ability finds the id even when this method
  // answers false for a stat without a slot.
  part->ability_vec().emplace_back(in_ability_index, ratio, 1, -1, -1);
  // Ids with equal audiences share a record: 153 and 156 on one side, granting 0.1 and 0.2 to the
  // same stat, leave 0.3. The reference holds only until the part gains another record or is
  // reset.
  auto& record = part->record_of(audience);
  if (conf::is_debug())
    platform::trace("global_buff_stat_add", "stat " + std::to_string(stat) + " ratio " + std::to_string(ratio) +
                                                " side " + std::to_string(audience.team_type) + " unit type " +
                                                std::to_string(audience.unit_type) + " dungeon " +
                                                std::to_string(in_dungeon_index));
  // The several-stats kind has no slot: its value and record stay, no ratio moves.
  return record.add_ratio(stat, ratio);
}

double global_buff_stat_manager::get_ratio_using_data(int32_t in_team, int32_t in_dungeon_index, int32_t in_stat_id,
                                                      int32_t in_team_type, int32_t in_unit_type,
                                                      int32_t in_unit_sub_type, int32_t in_unit_index,
                                                      const services::unit_placement* in_placement) const {
  if (in_dungeon_index < 0 || !in_placement) return 0;
  auto* parts = tree_.find_dungeon(in_team, in_dungeon_index);
  if (!parts) return 0;
  // The values fill the audience by position: the unit index comes before position and range, and
  // the sub type goes last, unlike the parameter order.
  global_buff_audience q{in_team_type,           in_unit_type,        in_unit_index,
                         in_placement->pos_type, in_placement->range, in_unit_sub_type};
  // Matching records add up across parts: 0.1 in one and -0.05 in another give 0.05. A stat id
  // without a slot adds 0 each time.
  double sum = 0;
  for (const auto& part : *parts)
    for (const auto& record : part.items())
      if (record.audience().serves_stat_query(q)) sum += record.get_ratio(in_stat_id);
  if (sum != 0 && conf::is_debug())
    platform::trace("global_buff_stat_manager", "stat " + std::to_string(in_stat_id) + " value " + std::to_string(sum) +
                                                    " store side " + std::to_string(in_team) + " side " +
                                                    std::to_string(in_team_type) + " unit type " +
                                                    std::to_string(in_unit_type));
  return sum;
}

double global_buff_stat_manager::get_ratio(int32_t in_team, int32_t in_dungeon_index, int32_t in_stat_id,
                                           int32_t in_team_type, int32_t in_unit_type, int32_t in_unit_index) const {
  auto& units = services::unit_records();
  // The result stays in this local for the whole call, which keeps the pointer passed on below
  // valid.
  const auto place = units.get_placement(in_unit_type, in_unit_index);
  if (!place) return 0;
  return get_ratio_using_data(in_team, in_dungeon_index, in_stat_id, in_team_type, in_unit_type,
                              units.get_unit_sub_type2(in_unit_type, in_unit_index), in_unit_index, &*place);
}

// Searches from part 0 upwards and returns a pointer into the part's own vector, so a later add to
// that part or a reset can leave it dangling. The value found carries the sign applied by
// add_ratio.
const ability::ability_stat_data* global_buff_stat_manager::get_ability(int32_t in_team, int32_t in_dungeon_index,
                                                                        int32_t in_ability_index) const {
  auto* parts = tree_.find_dungeon(in_team, in_dungeon_index);
  if (!parts) return nullptr;
  for (const auto& part : *parts)
    for (const auto& v : part.ability_vec())
      if (v.index() == in_ability_index) return &v;
  return nullptr;
}

// Empties the parts but keeps the tree's shape; false for a side other than 1 and 2.
bool global_buff_stat_manager::reset(int32_t in_team) { return tree_.reset_side(in_team); }

// A dungeon without its own store empties the main dungeon's part, because the lookup uses the
// same fallback as adding.
bool global_buff_stat_manager::reset_part(int32_t in_team, int32_t in_dungeon_index, int32_t in_container_type) {
  return tree_.reset_part(in_team, in_dungeon_index, in_container_type);
}

}  // namespace vesk::logic::global_buff

/*
 * Answers questions about battle units from their type and table index, and rebuilds the buffs and
 * abilities that depend on the side they fight for. The lookups first filter on unit type, then
 * ask the record services, and give nullptr, -1 or an empty string for a type they don't serve.
 * Buffs flow in two steps: refresh_global_buff_skill and refresh_enemy_global_buff fill the store
 * of a side, while refresh_buff_stat and refresh_global_buff_ability rebuild a single unit's stat
 * or ability container. The lists of remembered skeleton names and the level-up helper are the
 * only members; everything else is read from other managers at each call.
 */
#include "obj/unit/unit_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/ability/ability_container.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/pet_record_service.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "obj/team/util/util_enemy_team.h"
#include "obj/team/util/util_my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/data/unit_reserve_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/stat/buff_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_level_up.h"

namespace vesk::obj::unit {

namespace {

using ::vesk::logic::services::registry;

// Built at each call rather than kept in a static, so the paths follow whatever conf::cdnurl()
// returns at that moment.
std::string image_base() { return conf::cdnurl() + logic::enums::IMG_BASE_PATH; }

}  // namespace

// The function-local static is constructed once, on the first call, even when several threads
// arrive together. It is destroyed at normal program exit, so the destructor of a static object
// built earlier must not call in here.
unit_manager& unit_manager::getInstance() {
  static unit_manager instance;
  return instance;
}

// The helper is made here, where its type is complete; the header only forward-declares it. It is
// set once and not replaced, which lets util_level_up() and level_up_auto() dereference it without
// a null check.
unit_manager::unit_manager() : util_level_up_(std::make_unique<util::util_level_up>()) {}

// --- table records, names, pictures ------------------------------------------------

const data::unit_local_data* unit_manager::get_unit_local_data(int in_unit_type, int in_unit_index) const {
  // Only the listed types reach the record service. Type 6 has a sprite folder below but no
  // record, so it ends in the default and gives nullptr, which callers must handle.
  switch (in_unit_type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
      return ::vesk::logic::services::unit_records().get_unit_local_data(in_unit_type, in_unit_index);
    default:
      return nullptr;
  }
}

std::string unit_manager::get_unit_name(int in_unit_type, int in_unit_index) const {
  const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
  return rec ? rec->name() : "";
}

// A null unit gives the same -1 as a unit that is not of type 1, so the result alone doesn't tell
// the two apart.
int unit_manager::get_unit_sub_type(const unit* in_unit) const {
  return in_unit ? get_unit_sub_type2(in_unit->unit_type(), in_unit->index()) : -1;
}

int unit_manager::get_unit_sub_type2(int in_unit_type, int in_unit_index) const {
  if (in_unit_type != 1) return -1;
  return ::vesk::logic::services::pet_records().get_type(in_unit_index);
}

// Only types 2 and 4 are looked up; -1 stands for a kind without a material.
int unit_manager::get_material_index(int in_unit_type, int in_unit_index) const {
  if (in_unit_type != 2 && in_unit_type != 4) return -1;
  return ::vesk::logic::services::unit_records().get_material_index(in_unit_type, in_unit_index);
}

std::string unit_manager::get_pic_big(int in_unit_type, int in_unit_index) const {
  if (in_unit_type != 0 && in_unit_type != 1 && in_unit_type != 2 && in_unit_type != 4) return "";
  return ::vesk::logic::services::unit_records().get_pic_big(in_unit_type, in_unit_index);
}

// Type 1 is left out here although get_pic_big serves it, so a pet gets an empty string from this
// one.
std::string unit_manager::get_pic(int in_unit_type, int in_unit_index) const {
  if (in_unit_type != 0 && in_unit_type != 2 && in_unit_type != 4) return "";
  return ::vesk::logic::services::unit_records().get_pic(in_unit_type, in_unit_index);
}

// --- log labels ---------------------------------------------------------------------

std::string unit_manager::str_team_type_for_log(int in_team) {
  return in_team == 1 ? "my team" : in_team == 2 ? "enemy team" : "";
}

// 998 and 999 are not unit types but group labels: 999 is the whole team, 998 everyone except the
// kind labelled for type 0. Types 6 and 7 have no label and give an empty string.
std::string unit_manager::str_unit_type_for_log(int in_unit_type) {
  switch (in_unit_type) {
    case 0:
      return "베스크";
    case 1:
      return "용병";
    case 2:
      return "몬스터";
    case 3:
      return "game obj";
    case 4:
      return "monster big";
    case 5:
      return "monster big obj";
    case 999:
      return "team";
    case 998:
      return "베스크 제외";
    default:
      return "";
  }
}

std::string unit_manager::str_pos_type_for_log(int in_pos_type) {
  switch (in_pos_type) {
    case 0:
      return "지상";
    case 1:
      return "공중";
    case 2:
      return "지상/공중 모두";
    case 3:
      return "change";
    default:
      return "";
  }
}

std::string unit_manager::str_range_type_for_log(int in_range_type) {
  return in_range_type == 0 ? "근거리" : in_range_type == 1 ? "원거리" : "";
}

// --- model files ---------------------------------------------------------------------

int unit_manager::get_model_type(int in_unit_type, int in_unit_index) {
  static const std::set<int> sprite_monsters = {0,  1,  2,  6,  7,  8,  9,  10, 11, 12, 13, 19, 20, 21, 22,
                                                25, 26, 27, 45, 46, 51, 52, 53, 56, 57, 60, 61, 62, 66, 69};
  switch (in_unit_type) {
    case 1:
      return in_unit_index == 49 ? 0 : 1;
    case 2:
      return sprite_monsters.count(in_unit_index) ? 1 : 0;
    case 6:
    case 7:
      return 1;
    default:
      return 0;
  }
}

std::string unit_manager::get_file_path(int in_unit_type, int in_unit_index, const std::string& in_file_name) const {
  // Checked before the folder is chosen, so an empty name can't yield a path made of just a folder
  // and ".skel".
  if (in_file_name.empty()) return "";
  std::string folder;
  switch (in_unit_type) {
    case 0:
      folder = "skeleton/hero/";
      break;
    case 1:
      folder = "skeleton/pet/";
      break;
    case 2:
      folder = "skeleton/monster/";
      break;
    case 3:
      // Type 3 is the one case where the index matters: objects that the records mark as pet
      // objects keep their skeletons in the pet folder.
      folder =
          ::vesk::logic::services::unit_records().is_pet_obj(3, in_unit_index) ? "skeleton/pet/" : "skeleton/game_obj/";
      break;
    case 4:
    case 5:
      folder = "skeleton/monster_big/";
      break;
    default:
      return "";
  }
  return image_base() + folder + in_file_name + ".skel";
}

// Type 3 takes its name from the records and ignores in_default; the other known types hand
// in_default back unchanged. An empty result passed on to get_file_path stays empty.
std::string unit_manager::get_file_name(int in_unit_type, int in_unit_index, const std::string& in_default) const {
  switch (in_unit_type) {
    case 3:
      return ::vesk::logic::services::unit_records().get_file_name(3, in_unit_index);
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
      return in_default;
    default:
      return "";
  }
}

// Covers the same four types for which get_model_type can return 1. The index is not seen here, so
// a type 1 or 2 unit that is not a sprite still gets a folder; get_model_type is what tells them
// apart.
std::string unit_manager::get_sprite_model_path(int in_unit_type) {
  switch (in_unit_type) {
    case 1:
      return image_base() + "unit_atlas/pet/";
    case 2:
      return image_base() + "unit_atlas/monster/";
    case 6:
      return image_base() + "unit_atlas/tap_dragon/";
    case 7:
      return image_base() + "unit_atlas/animal/";
    default:
      return "";
  }
}

std::string unit_manager::get_sprite_model_path_ctex(int in_unit_type) {
  switch (in_unit_type) {
    case 1:
      return image_base() + "ctex/unit/pet/";
    case 2:
      return image_base() + "ctex/unit/monster/";
    case 6:
      return image_base() + "ctex/unit/tap_dragon/";
    case 7:
      return image_base() + "ctex/unit/animal/";
    default:
      return "";
  }
}

// --- position, range and kind tests -----------------------------------------------------

double unit_manager::get_range(int in_range_type, bool in_need_add_short_range_offset, double in_offset) {
  // Range type 1 gets the offset whatever the flag says; other types get it only when the flag is
  // set. With an offset of 30, type 0 gives 0 without the flag and 30 with it.
  if (in_range_type == 1) return in_offset;
  return in_need_add_short_range_offset ? in_offset : 0;
}

int unit_manager::calc_range_type_priority(int in_src_unit_type, int in_src_pos_type, int /*in_src_range*/,
                                           int in_src_attack_type, int in_dest_pos_type, int in_dest_range) {
  // Scores a target for an attacker; -1 means it can't be hit, while 0 is still a valid target
  // with the lowest score. For unit type 0 the order is short ground 3, long ground 2, short sky
  // 1, long sky 0, and the attack type is not consulted.
  const bool dest_sky = in_dest_pos_type == 1;
  if (in_src_unit_type == 0) {
    // The heroine scores by the target alone and can hit anything.
    const bool dest_short = in_dest_range == 0;
    if (dest_sky) return dest_short ? 1 : 0;
    return dest_short ? 3 : 2;
  }
  // For the other units, a ground attacker that can hit both gives a short-range sky target 3, a
  // short-range ground target 2, a long-range sky target 1 and a long-range ground target 0. A sky
  // attacker gives sky targets 3 or 2, so any sky target outranks any ground one, which gets at
  // most 1.
  const bool src_sky = in_src_pos_type == 1;
  if (dest_sky) {
    if (in_src_attack_type == 1) return -1;  // ground only
    if (src_sky) return in_dest_range == 0 ? 3 : 2;
    return in_dest_range == 0 ? 3 : 1;
  }
  if (in_src_attack_type == 2) return -1;  // sky only
  // A sky attacker against the ground: only range type 1 counts as long.
  if (src_sky) return in_dest_range == 1 ? 1 : 0;
  return in_dest_range == 0 ? 2 : 0;
}

int unit_manager::get_unit_pos_type(const unit* in_unit) const {
  if (!in_unit) return -1;
  // The unit's own data wins over the table record. Without data, only types 0 to 3 and 7 fall
  // back to the record's base stat; types 4 and 5 then give -1.
  if (const auto* d = in_unit->data()) return d->pos_type();
  const int type = in_unit->unit_type();
  if (type != 0 && type != 1 && type != 2 && type != 3 && type != 7) return -1;
  const auto* rec = get_unit_local_data(type, in_unit->index());
  if (!rec || !rec->base_stat()) return -1;
  return rec->base_stat()->pos_type();
}

// --- levels ------------------------------------------------------------------------------

int unit_manager::get_lv_using_dungeon(int in_origin_lv, int in_dungeon_index) const {
  // -1 stands for the stage being played now; any other value is used as given.
  const int dungeon = in_dungeon_index == -1
                          ? static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id())
                          : in_dungeon_index;
  // The lobby's party fights such a dungeon's first stage at its own levels.
  if (common_lib::stage::stage_manager::party_rule(dungeon) ==
      common_lib::stage::stage_party_rule::lobby_party_on_first_stage) {
    // This exception has to come before the is_dungeon test, which would otherwise flatten the
    // level to 1. A level 80 unit keeps 80 on the first stage of such a dungeon, gets 1 on later
    // stages if is_dungeon holds for it, and keeps 80 outside dungeons.
    if (logic::services::dungeons().get_current_stage(dungeon) == 1) return in_origin_lv;
  }
  if (common_lib::stage::stage_manager::is_dungeon(dungeon)) return 1;
  return in_origin_lv;
}

bool unit_manager::level_up_auto() { return util_level_up_->level_up_auto(); }

// --- sides and spawn x ----------------------------------------------------------------

bool unit_manager::is_in_side(const unit* in_unit, int in_side) const {
  if (!in_unit) return false;
  // Both comparisons include the middle, so a unit centred exactly there is in side 1 and in side
  // 2. A side other than 1 or 2 places no limit and gives true.
  const double mid = logic::enums::WIDTH * 0.5;
  if (in_side == 1) return in_unit->center_x() <= mid;
  if (in_side == 2) return in_unit->center_x() >= mid;
  return true;
}

double unit_manager::new_pos_x_from_start(const unit* in_unit) const {
  if (!in_unit) return 0;
  // While a big enemy monster is present, the x is taken from the unit's own edge instead of the
  // side's fixed start position, for both teams.
  if (logic::battle::battle_manager::getInstance().enemy_monster_big()) return new_pos_x_from_unit(in_unit);
  return in_unit->team() == 1 ? team::util::util_my_team::getInstance().start_pos_x()
                              : team::util::util_enemy_team::getInstance().start_pos_x();
}

// Gives an x behind the unit: team 1 steps towards smaller x, the other team towards larger. A
// team 1 unit with its left edge at 300 gives 200; a team 2 unit with its right edge at 900 gives
// 1000.
double unit_manager::new_pos_x_from_unit(const unit* in_unit) const {
  if (!in_unit) return 0;
  return in_unit->team() == 1 ? in_unit->left() - 100 : in_unit->right() + 100;
}

// The mirror of new_pos_x_from_unit: 50 beyond the leading edge, so a team 1 unit with its right
// edge at 400 gives 450.
double unit_manager::new_pos_x_from_unit_forward(const unit* in_unit) const {
  if (!in_unit) return 0;
  return in_unit->team() == 1 ? in_unit->right() + 50 : in_unit->left() - 50;
}

// --- remembered skeleton names ----------------------------------------------------------

bool unit_manager::add_db_name(const std::string& in_name) {
  if (in_name.empty()) return false;
  // Keeps each name in the list once, which remove_db_names relies on when it erases a single
  // match. False means the name was empty or already known.
  if (std::find(unit_db_names_vec_.begin(), unit_db_names_vec_.end(), in_name) != unit_db_names_vec_.end())
    return false;
  unit_db_names_vec_.push_back(in_name);
  return true;
}

bool unit_manager::remove_db_names(const std::vector<std::string>* in_names) {
  // Don't pass the manager's own list from unit_db_names_vec(): the erase below would shift the
  // elements this loop is walking over. To drop everything, use reset_db_names().
  if (unit_db_names_vec_.empty() || !in_names || in_names->empty()) return false;
  for (const auto& name : *in_names) {
    if (name.empty()) continue;
    auto it = std::find(unit_db_names_vec_.begin(), unit_db_names_vec_.end(), name);
    if (it != unit_db_names_vec_.end()) unit_db_names_vec_.erase(it);
  }
  // True means that there was something to compare, not that a name was found and removed.
  return true;
}

// --- stat and buff refresh ---------------------------------------------------------------

bool unit_manager::refresh_buff_stat(int in_team, int in_dungeon_index, int in_unit_type, int in_unit_index,
                                     stat::unit_stat* in_stat, util::ability_container* in_ability) const {
  if (!in_stat) return false;
  // Reset first: every buff but the permanent and revise ones goes, values wait.
  in_stat->reset_buff(true, false);
#ifndef NDEBUG
  // The global and ability buffs below must land on a stat whose timed buffs are gone.
  for (int id = 0; id < 11; ++id)
    assert(std::abs(in_stat->get_buff_ratio_total(id) -
                    in_stat->get_buff_ratio(id, stat::buff_enum::ID_TYPE_INFINITY)) < 1e-9);
#endif
  // Both steps add onto the stat that was just reset, so running them without the reset would
  // stack the same buffs again at each refresh. The ability container is only read from what it
  // holds now; refreshing it is the separate job of refresh_global_buff_ability.
  const auto& sm = stat::stat_manager::getInstance();
  sm.global_buff(in_dungeon_index, in_team, in_unit_type, in_unit_index, in_stat);
  sm.buff_using_ability(in_stat, in_ability, in_dungeon_index, in_team, in_unit_type, in_unit_index);
  return true;
}

bool unit_manager::refresh_global_buff_ability(unit* in_unit, int in_dungeon_index) const {
  // Abilities are held by the unit's brain, so a unit without one has nothing to refresh. A null
  // ability container is caught by the called method, which also gives false.
  if (!in_unit || !in_unit->brain()) return false;
  return refresh_gloabl_buff_ability_using_data(in_unit->brain()->ability_data(), in_unit->team(), in_unit->unit_type(),
                                                in_unit->index(), in_dungeon_index);
}

bool unit_manager::refresh_gloabl_buff_ability_using_data(util::ability_container* in_ability, int in_team,
                                                          int in_unit_type, int in_unit_index,
                                                          int in_dungeon_index) const {
  if (!in_ability) return false;
  // The player's side store first, then the enemy side's, each for the unit's own side.
  const auto& store = logic::global_buff::global_buff_ability_manager::getInstance();
  store.refresh_unit(1, in_dungeon_index, in_team, in_unit_type, in_unit_index, in_ability);
  store.refresh_unit(2, in_dungeon_index, in_team, in_unit_type, in_unit_index, in_ability);
  return true;
}

bool unit_manager::refresh_global_buff_skill(int in_team, int in_part, const stat::unit_base_stat* in_base_stat,
                                             int in_dungeon_index) const {
  if (!in_base_stat) return false;
  const auto skill =
      ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(in_base_stat->skill_index());
  // A base stat without a skill, or whose skill carries no ability, is a normal case and adds
  // nothing. The next test also leaves out abilities that act on something other than a whole
  // side.
  if (!skill || skill->ability_index() < 0) return false;
  if (!logic::ability::ability_manager::getInstance().is_global_buff(skill->ability_index())) return false;
  // The unit kind's own skill values, not the skill record's.
  const logic::ability::ability_stat_data value(skill->ability_index(), in_base_stat->skill_ratio(),
                                                in_base_stat->skill_probability(), in_base_stat->skill_cooltime(),
                                                in_base_stat->skill_duration());
  // in_part decides which section of the side's store receives the buff, so that it can later be
  // emptied by itself, as refresh_enemy_global_buff does with reset_part.
  return logic::global_buff::global_buff_manager::getInstance().add(in_team, in_dungeon_index, in_part, &value);
}

bool unit_manager::refresh_enemy_global_buff(
    const std::vector<std::shared_ptr<data::unit_reserve_data>>* in_items) const {
  constexpr int PART_ENEMY = 5;
  // The same stage id is used for the reset and for each add, so what is emptied and what is
  // refilled belong together.
  const int stage = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  // The enemy part is emptied first, so that a null or empty list leaves it empty.
  logic::global_buff::global_buff_manager::getInstance().reset_part(2, stage, PART_ENEMY);
  if (!in_items || in_items->empty()) return false;
  auto& store = logic::global_buff::global_buff_manager::getInstance();
  auto& records = ::vesk::logic::services::unit_records();
  // A monster, field object or big boss gives its skill's side buff and its own ability.
  auto add_kind = [&](int in_unit_type, int in_index) {
    const auto* row = records.get_unit_local_data(in_unit_type, in_index);
    if (!row) return;
    // The result is ignored on purpose of the flow: a kind whose skill gives no side buff still
    // has its own ability, item 0, added by the next line.
    refresh_global_buff_skill(2, PART_ENEMY, row->base_stat(), stage);
    store.add(2, stage, PART_ENEMY, records.get_ability_item(in_unit_type, in_index, 0));
  };
  // Null entries and types outside 1 to 4 are skipped. The final true therefore says only that the
  // list wasn't empty, not that a buff was added.
  for (const auto& item : *in_items) {
    if (!item) continue;
    const int index = item->index();
    switch (item->type()) {
      case 1:
        // Star 0: the pet kind's own star. These land in the pet part, which stays.
        ::vesk::logic::services::enemy_side().refresh_pet_global_buff(index, 2, 0, stage, item->lv(),
                                                                      item->reinforcement_lv());
        break;
      case 2:
      case 3:
      case 4:
        add_kind(item->type(), index);
        break;
      default:
        break;
    }
  }
  return true;
}

// The hero is told to refresh whichever pet is named; in_pet_index only narrows the pet part.
bool unit_manager::dispatch_refresh_stat(int in_pet_index) const {
  ::vesk::logic::services::hero().dispatch_refresh();
  ::vesk::logic::services::pet_growth().dispatch_refresh(in_pet_index);
  return true;
}

// Clears the refreshed marks of the same two services that dispatch_refresh_stat calls, here with
// no pet index.
bool unit_manager::reset_did_refresh_stat() const {
  ::vesk::logic::services::hero().reset_did_refresh_stat();
  ::vesk::logic::services::pet_growth().reset_did_refresh_stat();
  return true;
}

}  // namespace vesk::obj::unit

#pragma once
// The process-wide unit service: answers about a unit known by unit type and table
// index (table record, name, portraits, model files and kind), the position, range
// and targeting rules, fighting levels, screen halves and spawn x, remembers the
// skeleton names loaded for the current battle stage, starts the automatic level-up,
// and rebuilds a unit's buff layer and ability container from the global buff stores.
// Made on first use, never destroyed; keeps no state but the name list.
#include <memory>
#include <string>
#include <vector>

namespace vesk::logic::ability {
class ability_container;
class ability_stat_data;
}  // namespace vesk::logic::ability

namespace vesk::obj::unit {
class unit;
namespace data {
class unit_local_data;
class unit_reserve_data;
}  // namespace data
namespace stat {
class unit_stat;
class unit_base_stat;
}  // namespace stat
namespace util {
class util_level_up;
using ::vesk::logic::ability::ability_container;
}  // namespace util
}  // namespace vesk::obj::unit

namespace vesk::obj::unit {

class unit_manager {
 public:
  static unit_manager& getInstance();

  // --- table records, names, pictures ---
  const data::unit_local_data* get_unit_local_data(int in_unit_type, int in_unit_index) const;
  std::string get_unit_name(int in_unit_type, int in_unit_index) const;
  int get_unit_sub_type(const unit* in_unit) const;
  int get_unit_sub_type2(int in_unit_type, int in_unit_index) const;
  int get_material_index(int in_unit_type, int in_unit_index) const;
  std::string get_pic_big(int in_unit_type, int in_unit_index) const;
  std::string get_pic(int in_unit_type, int in_unit_index) const;

  // --- log labels ---
  static std::string str_team_type_for_log(int in_team);
  static std::string str_unit_type_for_log(int in_unit_type);
  static std::string str_pos_type_for_log(int in_pos_type);
  static std::string str_range_type_for_log(int in_range_type);

  // --- model files ---
  static int get_model_type(int in_unit_type, int in_unit_index);
  std::string get_file_path(int in_unit_type, int in_unit_index, const std::string& in_file_name) const;
  std::string get_file_name(int in_unit_type, int in_unit_index, const std::string& in_default) const;
  static std::string get_sprite_model_path(int in_unit_type);
  static std::string get_sprite_model_path_ctex(int in_unit_type);

  // --- position, range and kind tests ---
  int get_unit_pos_type(const unit* in_unit) const;
  static bool is_same_pos_type(int in_a, int in_b) { return in_a == in_b || in_a == 2 || in_b == 2; }
  static bool is_sky_type(int in_pos_type) { return in_pos_type == 1; }
  static bool is_ground_type(int in_pos_type) { return in_pos_type == 0 || in_pos_type == 2; }
  static bool is_enable_attack_sky(int in_attack_type) { return in_attack_type == 0 || in_attack_type == 2; }
  static bool is_near_range(int in_src_range, int in_dest_range) { return in_src_range == 0 && in_dest_range != 0; }
  static double get_range(int in_range_type, bool in_need_add_short_range_offset, double in_offset = 0);
  static bool is_monster_big_kind(int in_unit_type) { return in_unit_type == 4 || in_unit_type == 5; }
  static int calc_range_type_priority(int in_src_unit_type, int in_src_pos_type, int in_src_range,
                                      int in_src_attack_type, int in_dest_pos_type, int in_dest_range);
  static bool is_skill_attack(int in_damage_type) {
    return in_damage_type == 2 || in_damage_type == 3 || in_damage_type == 10;
  }

  // --- levels, sides, spawn positions ---
  int get_lv_using_dungeon(int in_origin_lv, int in_dungeon_index = -1) const;
  bool level_up_auto();
  static int get_opponent_team(int in_team) { return in_team == 1 ? 2 : 1; }
  bool is_in_side(const unit* in_unit, int in_side) const;
  double new_pos_x_from_start(const unit* in_unit) const;
  double new_pos_x_from_unit(const unit* in_unit) const;
  double new_pos_x_from_unit_forward(const unit* in_unit) const;

  // --- remembered skeleton names ---
  bool add_db_name(const std::string& in_name);
  bool remove_db_names(const std::vector<std::string>* in_names);
  void reset_db_names() { unit_db_names_vec_.clear(); }
  const std::vector<std::string>& unit_db_names_vec() const { return unit_db_names_vec_; }

  // --- stat and buff refresh ---
  // Drops every buff but the permanent and revise ones, then adds the global stat
  // buffs and the ability ratios and values; false only for a null stat.
  bool refresh_buff_stat(int in_team, int in_dungeon_index, int in_unit_type, int in_unit_index,
                         stat::unit_stat* in_stat, util::ability_container* in_ability) const;
  bool refresh_global_buff_ability(unit* in_unit, int in_dungeon_index) const;
  bool refresh_gloabl_buff_ability_using_data(util::ability_container* in_ability, int in_team, int in_unit_type,
                                              int in_unit_index, int in_dungeon_index) const;
  bool refresh_global_buff_skill(int in_team, int in_part, const stat::unit_base_stat* in_base_stat,
                                 int in_dungeon_index) const;
  bool refresh_enemy_global_buff(const std::vector<std::shared_ptr<data::unit_reserve_data>>* in_items) const;
  bool dispatch_refresh_stat(int in_pet_index) const;
  bool reset_did_refresh_stat() const;

  util::util_level_up& util_level_up() { return *util_level_up_; }

 private:
  unit_manager();

  std::unique_ptr<util::util_level_up> util_level_up_;
  std::vector<std::string> unit_db_names_vec_;
};

}  // namespace vesk::obj::unit

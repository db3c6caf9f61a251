#pragma once
// Entry to the skill subsystem: table lookups and the fixed skill lists that battle
// code, screens and rewards ask. The answers depend only on the skill tables.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::contents::skill::logic::data {
class skill_data;
}
namespace vesk::contents::skill::logic::skill_hero_data {
class skill_hero_data;
}

namespace vesk::contents::skill::logic {

class skill_manager {
 public:
  static skill_manager& getInstance();

  // None for a negative index or one without a record.
  std::shared_ptr<data::skill_data> get_data(int32_t in_skill_index) const;
  std::shared_ptr<skill_hero_data::skill_hero_data> get_skill_hero_data(int32_t in_row) const;
  std::shared_ptr<skill_hero_data::skill_hero_data> get_skill_hero_data_using_skill_index(int32_t in_skill_index) const;

  // Whether the dimming layer shows while a unit casts the skill.
  bool is_dark_layer_visible_skill(int32_t in_skill_index) const;
  bool is_active_skill(int32_t in_skill_index) const;
  bool is_active_skill_using_data(const data::skill_data* in_data) const;
  bool is_action_type_attack(int32_t in_skill_index) const;
  // Whether the ratio is shown as a percentage.
  bool is_percent_ratio(int32_t in_skill_index) const;
  bool is_revival_type(int32_t in_skill_index) const;
  bool is_not_enable_equip_dual(int32_t in_skill_index) const;
  bool is_active_but_passive(int32_t in_skill_index, bool in_include_105) const;
  bool has_monster_skill_special_ability(int32_t in_skill_index) const;
  int32_t get_target_side(int32_t in_target_type) const;
  int32_t get_pos_type(int32_t in_target_type) const;
  uint32_t get_color(int32_t in_equip_type) const;
  std::string get_empty_img_path(int32_t in_slot) const;
  bool is_set_index_pvp(int32_t in_set_index) const;

  // TODO: rebuilds the skill part of the global buffs from the set in use; the skill
  // global buffs are not built yet, so this only counts the calls (tests read them).
  bool refresh_global_buff(bool in_is_reset);
  int32_t refresh_global_buff_count() const { return refresh_global_buff_count_; }

 private:
  skill_manager() = default;

  int32_t refresh_global_buff_count_ = 0;
};

}  // namespace vesk::contents::skill::logic

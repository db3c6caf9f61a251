#pragma once
// Entry to the skill subsystem and its rule layer: table lookups and fixed skill lists,
// buying, granting, levelling, resetting and equipping skills, the passive slot, and
// the forwarders to the skill texts, monster-skill values and skill global buffs. An
// event source ("take_skill", "equip_skill", "refresh", "buy_passive_slot",
// "refresh_ingame"). Process-wide, made on first use; all game state lives in the
// learned-skill store and the skill sets.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::skill_record {
class skill_data;
}
namespace vesk::obj::unit::skill_record::skill_hero_data {
class skill_hero_data;
}
namespace vesk::contents::skill::logic::info {
class skill_info;
}
namespace vesk::contents::skill::logic::util {
class util_buff;
class util_str;
class util_monster_skill;
}  // namespace vesk::contents::skill::logic::util
namespace vesk::logic::buy_condition {
class buy_condition_data;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::contents::skill::logic {

class skill_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_TAKE_SKILL = "take_skill";
  static constexpr const char* EVENT_EQUIP_SKILL = "equip_skill";
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr const char* EVENT_BUY_PASSIVE_SLOT = "buy_passive_slot";
  static constexpr const char* EVENT_REFRESH_INGAME = "refresh_ingame";
  // Purchase results of buy.
  static constexpr int32_t BUY_OK = 99;
  static constexpr int32_t BUY_ALREADY = 6;
  static constexpr int32_t BUY_FAIL = 7;
  static constexpr int32_t BUY_COST_SHORT = 11;
  static constexpr int32_t BUY_CONDITION = 12;
  static constexpr int32_t BUY_MATERIAL_SHORT = 13;
  // Shop goods: the passive slot and the reset fees (ruby skills, all others).
  static constexpr int32_t GOODS_PASSIVE_SLOT = 47;
  static constexpr int32_t GOODS_RESET = 51;
  static constexpr int32_t GOODS_RESET_RUBY = 57;

  static skill_manager& getInstance();
  ~skill_manager() override;

  // --- purchase and grants ---
  [[nodiscard]] int32_t buy(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row);
  bool take(int32_t in_skill_index);
  bool add_basic_skill();
  bool has_enough_material(int32_t in_material_index, int32_t in_count) const;
  bool sub_material(int32_t in_material_index, int32_t in_count) const;

  // --- levels ---
  bool level_up(int32_t in_skill_index);
  double get_level_up_cost(const info::skill_info* in_info,
                           const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row) const;
  int32_t get_need_material_count(
      const info::skill_info* in_info,
      const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row) const;
  double get_all_cost(const info::skill_info* in_info) const;
  std::shared_ptr<::vesk::logic::buy_condition::buy_condition_data> get_all_material_info(
      const info::skill_info* in_info) const;

  // --- reset ---
  bool reset(int32_t in_skill_index);
  bool reset_using_info(const info::skill_info* in_info);
  // Goods 57 for pay type 4 (rubies), 51 otherwise: {pay type, price}, or false.
  bool get_skill_reset_shop_data(int32_t in_pay_type, int32_t& out_pay_type, double& out_price) const;
  // Login repairs: skill 68 and a shield above level 10 are refunded in star stones.
  bool check_exception();

  // --- sets and slots (set -1: the set in use) ---
  bool set_equip(int32_t in_slot, int32_t in_skill_index, int32_t in_set, bool in_need_save, bool in_need_dispatch,
                 bool in_need_notice);
  // The slot an equip with slot -1 goes to; -1 when the skill cannot be equipped.
  int32_t get_auto_slot(int32_t in_skill_index, int32_t in_set) const;
  int32_t get_equip_slot_index(int32_t in_skill_index, int32_t in_set) const;
  int32_t get_equip_index(int32_t in_slot, int32_t in_set) const;
  int32_t get_equip_index_enemy(int32_t in_slot) const;
  bool is_equipped(int32_t in_skill_index) const;
  bool show_passive_slot_buy_popup();
  // The purchase behind the passive-slot question.
  void buy_passive_slot();
  bool show_home_pvp(int32_t in_set_index);
  void dispatch_refresh_ingame(int32_t in_unit_type, int32_t in_unit_index);

  // None for a negative index or one without a record.
  std::shared_ptr<::vesk::obj::unit::skill_record::skill_data> get_data(int32_t in_skill_index) const;
  std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data> get_skill_hero_data(
      int32_t in_row) const;
  std::shared_ptr<::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data>
  get_skill_hero_data_using_skill_index(int32_t in_skill_index) const;

  // Whether the dimming layer shows while a unit casts the skill.
  bool is_dark_layer_visible_skill(int32_t in_skill_index) const;
  bool is_active_skill(int32_t in_skill_index) const;
  bool is_active_skill_using_data(const ::vesk::obj::unit::skill_record::skill_data* in_data) const;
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

  // --- forwarders ---
  std::string str_name(int32_t in_skill_index) const;
  std::string str_desc_skill_hero(int32_t in_skill_index) const;
  std::string str_desc(int32_t in_skill_index, double in_ratio, double in_probability, double in_cooltime,
                       double in_duration, int32_t in_target_type) const;
  std::string str_desc_using_data(const ::vesk::obj::unit::skill_record::skill_data* in_data, double in_ratio,
                                  double in_probability, double in_cooltime, double in_duration,
                                  int32_t in_target_type) const;
  std::string str_cooltime(double in_seconds) const;
  std::string str_target_type(int32_t in_target_type, int32_t in_target_team, int32_t in_use_type) const;
  std::unique_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat_using_data(
      const ::vesk::obj::unit::skill_record::skill_data* in_data, int32_t in_team, int32_t in_set_index) const;
  std::unique_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat(int32_t in_skill_index, int32_t in_team,
                                                                      int32_t in_set_index) const;
  bool is_monster_skill(int32_t in_skill_index) const;
  bool refresh_global_buff(bool in_need_dispatch);
  bool refresh_global_buff_enemy();

 private:
  skill_manager();
  // Refunds a learned skill in star stones and shows the restore popup; false when its
  // total is 0 (the skill then stays).
  bool restore(int32_t in_skill_index);
  void notice(const char* in_key, const std::string& in_name) const;

  std::unique_ptr<util::util_str> util_str_;
  std::unique_ptr<util::util_buff> util_buff_;
  std::unique_ptr<util::util_monster_skill> util_monster_skill_;
};

}  // namespace vesk::contents::skill::logic

#pragma once
// Test doubles of the services in logic/services: each method runs its std::function when
// one is set and otherwise answers as the null service does; a double with a base member
// (the unit kinds' services) passes such calls to the service installed before it instead. fake<F>() installs a double
// on first use; the harness's reset_all() takes it out again.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/services/app_state_service.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/bullet_service.h"
#include "logic/services/common_atlas_service.h"
#include "logic/services/crafting_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/enemy_side_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/monster_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/pet_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/reward_service.h"
#include "logic/services/save_load_service.h"
#include "logic/services/shell_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/skill_service.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/services/unit_record_service.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"

namespace vesk::test {

struct fake_shop : logic::services::null_shop_service {
  using service = logic::services::shop_service;
  using null = logic::services::null_shop_service;
  std::function<bool(int32_t)> on_show_cost_shortage_popup;
  bool show_cost_shortage_popup(int32_t in_pay_type) override {
    return on_show_cost_shortage_popup ? on_show_cost_shortage_popup(in_pay_type)
                                       : null::show_cost_shortage_popup(in_pay_type);
  }
  std::function<bool(const std::string&, bool)> on_buy_cash_item_complete;
  bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) override {
    return on_buy_cash_item_complete ? on_buy_cash_item_complete(in_product_id, in_do_after_process)
                                     : null::buy_cash_item_complete(in_product_id, in_do_after_process);
  }
  std::function<void()> on_process_after_purchase_complete;
  void process_after_purchase_complete() override {
    return on_process_after_purchase_complete ? on_process_after_purchase_complete()
                                              : null::process_after_purchase_complete();
  }
  std::function<std::vector<std::string>()> on_cash_goods_product_ids;
  std::vector<std::string> cash_goods_product_ids() override {
    return on_cash_goods_product_ids ? on_cash_goods_product_ids() : null::cash_goods_product_ids();
  }
  std::function<int32_t(int32_t, const std::string&)> on_sub_cost_using_goods_type;
  int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) override {
    return on_sub_cost_using_goods_type ? on_sub_cost_using_goods_type(in_goods_type, in_reason)
                                        : null::sub_cost_using_goods_type(in_goods_type, in_reason);
  }
  std::function<std::optional<std::pair<int32_t, double>>(int32_t)> on_calc_product_cost_info;
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) override {
    return on_calc_product_cost_info ? on_calc_product_cost_info(in_goods_type)
                                     : null::calc_product_cost_info(in_goods_type);
  }
  std::function<std::string(int32_t)> on_cash_goods_product_id;
  std::string cash_goods_product_id(int32_t in_goods_type) override {
    return on_cash_goods_product_id ? on_cash_goods_product_id(in_goods_type)
                                    : null::cash_goods_product_id(in_goods_type);
  }
  std::function<bool()> on_purchase_goods_get;
  bool purchase_goods_get() override {
    return on_purchase_goods_get ? on_purchase_goods_get() : null::purchase_goods_get();
  }
};

struct fake_reward : logic::services::null_reward_service {
  using service = logic::services::reward_service;
  using null = logic::services::null_reward_service;
  std::function<bool(int32_t, int32_t, double, bool)> on_take;
  bool take(int32_t in_type, int32_t in_index, double in_value, bool in_is_force) override {
    return on_take ? on_take(in_type, in_index, in_value, in_is_force)
                   : null::take(in_type, in_index, in_value, in_is_force);
  }
  std::function<double(int32_t)> on_get_earn_gold_using_stage;
  double get_earn_gold_using_stage(int32_t in_stage) override {
    return on_get_earn_gold_using_stage ? on_get_earn_gold_using_stage(in_stage)
                                        : null::get_earn_gold_using_stage(in_stage);
  }
};

struct fake_rebirth : logic::services::null_rebirth_service {
  using service = logic::services::rebirth_service;
  using null = logic::services::null_rebirth_service;
  std::function<void(double)> on_set_buff_ratio;
  void set_buff_ratio(double in_ratio) override {
    return on_set_buff_ratio ? on_set_buff_ratio(in_ratio) : null::set_buff_ratio(in_ratio);
  }
  std::function<int32_t()> on_hero_max_lv_add;
  int32_t hero_max_lv_add() override { return on_hero_max_lv_add ? on_hero_max_lv_add() : null::hero_max_lv_add(); }
  std::function<int()> on_rebirth_count;
  int rebirth_count() override { return on_rebirth_count ? on_rebirth_count() : null::rebirth_count(); }
};

struct fake_hero : logic::services::null_hero_service {
  using service = logic::services::hero_service;
  using null = logic::services::null_hero_service;
  std::function<double(int, bool)> on_get_skill_cooltime;
  double get_skill_cooltime(int in_slot, bool in_is_half) override {
    return on_get_skill_cooltime ? on_get_skill_cooltime(in_slot, in_is_half)
                                 : null::get_skill_cooltime(in_slot, in_is_half);
  }
  std::function<bool(int, bool, bool)> on_check_use_skill_using_skill_index;
  bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_manual, bool in_is_force) override {
    return on_check_use_skill_using_skill_index
               ? on_check_use_skill_using_skill_index(in_skill_index, in_is_manual, in_is_force)
               : null::check_use_skill_using_skill_index(in_skill_index, in_is_manual, in_is_force);
  }
  std::function<bool()> on_reinforcement_lv_reset;
  bool reinforcement_lv_reset() override {
    return on_reinforcement_lv_reset ? on_reinforcement_lv_reset() : null::reinforcement_lv_reset();
  }
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : null::get_dps(in_dungeon_index);
  }
  std::function<std::optional<logic::services::unit_level_record>()> on_get_level_record;
  std::optional<logic::services::unit_level_record> get_level_record() override {
    return on_get_level_record ? on_get_level_record() : null::get_level_record();
  }
  std::function<bool(const obj::unit::util::unit_level_up_data&)> on_level_up_auto;
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return on_level_up_auto ? on_level_up_auto(in_data) : null::level_up_auto(in_data);
  }
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  std::function<void()> on_dispatch_refresh;
  void dispatch_refresh() override { return on_dispatch_refresh ? on_dispatch_refresh() : null::dispatch_refresh(); }
  std::function<bool()> on_reset_did_refresh_stat;
  bool reset_did_refresh_stat() override {
    return on_reset_did_refresh_stat ? on_reset_did_refresh_stat() : null::reset_did_refresh_stat();
  }
};

struct fake_pet : logic::services::null_pet_service {
  using service = logic::services::pet_service;
  using null = logic::services::null_pet_service;
  std::function<int32_t()> on_data_length;
  int32_t data_length() override { return on_data_length ? on_data_length() : null::data_length(); }
  std::function<bool(const nlohmann::json*)> on_check_exception_save;
  bool check_exception_save(const nlohmann::json* in_records) override {
    return on_check_exception_save ? on_check_exception_save(in_records) : null::check_exception_save(in_records);
  }
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : null::get_dps(in_dungeon_index);
  }
  std::function<std::vector<int32_t>(int32_t)> on_get_party_data_vec;
  std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) override {
    return on_get_party_data_vec ? on_get_party_data_vec(in_stage_id) : null::get_party_data_vec(in_stage_id);
  }
  std::function<int32_t(int32_t)> on_get_type;
  int32_t get_type(int32_t in_pet_index) override {
    return on_get_type ? on_get_type(in_pet_index) : null::get_type(in_pet_index);
  }
  std::function<bool(int32_t)> on_is_raccoon_type;
  bool is_raccoon_type(int32_t in_pet_index) override {
    return on_is_raccoon_type ? on_is_raccoon_type(in_pet_index) : null::is_raccoon_type(in_pet_index);
  }
  std::function<std::string(int32_t)> on_file_name;
  std::string file_name(int32_t in_pet_index) override {
    return on_file_name ? on_file_name(in_pet_index) : null::file_name(in_pet_index);
  }
  std::function<bool(int32_t, int32_t)> on_check_is_party;
  bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) override {
    return on_check_is_party ? on_check_is_party(in_pet_index, in_dungeon_index)
                             : null::check_is_party(in_pet_index, in_dungeon_index);
  }
  std::function<const obj::unit::stat::unit_stat*(int32_t, int32_t, int32_t, bool)> on_get_stat;
  const obj::unit::stat::unit_stat* get_stat(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_team,
                                             bool in_is_enemy) override {
    return on_get_stat ? on_get_stat(in_pet_index, in_dungeon_index, in_team, in_is_enemy)
                       : null::get_stat(in_pet_index, in_dungeon_index, in_team, in_is_enemy);
  }
  std::function<std::optional<logic::services::unit_level_record>(int32_t)> on_get_level_record;
  std::optional<logic::services::unit_level_record> get_level_record(int32_t in_pet_index) override {
    return on_get_level_record ? on_get_level_record(in_pet_index) : null::get_level_record(in_pet_index);
  }
  std::function<bool(const obj::unit::util::unit_level_up_data&)> on_level_up_auto;
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return on_level_up_auto ? on_level_up_auto(in_data) : null::level_up_auto(in_data);
  }
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  std::function<void(int32_t)> on_dispatch_refresh;
  void dispatch_refresh(int32_t in_pet_index) override {
    return on_dispatch_refresh ? on_dispatch_refresh(in_pet_index) : null::dispatch_refresh(in_pet_index);
  }
  std::function<bool()> on_reset_did_refresh_stat;
  bool reset_did_refresh_stat() override {
    return on_reset_did_refresh_stat ? on_reset_did_refresh_stat() : null::reset_did_refresh_stat();
  }
};

struct fake_pet_deck : logic::services::null_pet_deck_service {
  using service = logic::services::pet_deck_service;
  using null = logic::services::null_pet_deck_service;
  std::function<bool()> on_refund;
  bool refund() override { return on_refund ? on_refund() : null::refund(); }
};

struct fake_dungeon : logic::services::null_dungeon_service {
  using service = logic::services::dungeon_service;
  using null = logic::services::null_dungeon_service;
  std::function<std::vector<int32_t>()> on_index_vec;
  std::vector<int32_t> index_vec() override { return on_index_vec ? on_index_vec() : null::index_vec(); }
  std::function<int32_t()> on_get_normal_dungeon_index;
  int32_t get_normal_dungeon_index() override {
    return on_get_normal_dungeon_index ? on_get_normal_dungeon_index() : null::get_normal_dungeon_index();
  }
  std::function<int32_t(int32_t)> on_get_current_stage;
  int32_t get_current_stage(int32_t in_index) override {
    return on_get_current_stage ? on_get_current_stage(in_index) : null::get_current_stage(in_index);
  }
  std::function<int32_t(int32_t)> on_get_max_stage_all_time;
  int32_t get_max_stage_all_time(int32_t in_0) override {
    return on_get_max_stage_all_time ? on_get_max_stage_all_time(in_0) : null::get_max_stage_all_time(in_0);
  }
  std::function<int32_t(int32_t)> on_get_max_stage_this_time;
  int32_t get_max_stage_this_time(int32_t in_0) override {
    return on_get_max_stage_this_time ? on_get_max_stage_this_time(in_0) : null::get_max_stage_this_time(in_0);
  }
  std::function<bool(int32_t, int32_t, bool)> on_set_current_stage;
  bool set_current_stage(int32_t in_0, int32_t in_1, bool in_2) override {
    return on_set_current_stage ? on_set_current_stage(in_0, in_1, in_2) : null::set_current_stage(in_0, in_1, in_2);
  }
  std::function<bool()> on_infinity_tower_restore;
  bool infinity_tower_restore() override {
    return on_infinity_tower_restore ? on_infinity_tower_restore() : null::infinity_tower_restore();
  }
  std::function<bool(int32_t)> on_add_reserved_soul_stone;
  bool add_reserved_soul_stone(int32_t in_count) override {
    return on_add_reserved_soul_stone ? on_add_reserved_soul_stone(in_count) : null::add_reserved_soul_stone(in_count);
  }
  std::function<int32_t()> on_take_soul_stone;
  int32_t take_soul_stone() override { return on_take_soul_stone ? on_take_soul_stone() : null::take_soul_stone(); }
  std::function<void(int32_t)> on_set_take_soul_stone;
  void set_take_soul_stone(int32_t in_count) override {
    if (on_set_take_soul_stone) on_set_take_soul_stone(in_count);
  }
  std::function<std::vector<int32_t>(int32_t)> on_get_party_data_enemy;
  std::vector<int32_t> get_party_data_enemy(int32_t in_dungeon_index) override {
    return on_get_party_data_enemy ? on_get_party_data_enemy(in_dungeon_index)
                                   : null::get_party_data_enemy(in_dungeon_index);
  }
};

struct fake_buff_doll : logic::services::null_buff_doll_service {
  using service = logic::services::buff_doll_service;
  using null = logic::services::null_buff_doll_service;
  std::function<bool(int32_t)> on_add_item;
  bool add_item(int32_t in_type) override { return on_add_item ? on_add_item(in_type) : null::add_item(in_type); }
};

struct fake_mission : logic::services::null_mission_service {
  using service = logic::services::mission_service;
  using null = logic::services::null_mission_service;
  std::function<void()> on_daily_mission_reset_req;
  void daily_mission_reset_req() override {
    return on_daily_mission_reset_req ? on_daily_mission_reset_req() : null::daily_mission_reset_req();
  }
  std::function<void(int32_t, int32_t)> on_add_value;
  void add_value(int32_t in_index, int32_t in_value) override {
    return on_add_value ? on_add_value(in_index, in_value) : null::add_value(in_index, in_value);
  }
  std::function<void(double)> on_add_play_time;
  void add_play_time(double in_seconds) override {
    return on_add_play_time ? on_add_play_time(in_seconds) : null::add_play_time(in_seconds);
  }
  std::function<void(int32_t, int32_t, bool)> on_set_value;
  void set_value(int32_t in_index, int32_t in_value, bool in_is_save) override {
    return on_set_value ? on_set_value(in_index, in_value, in_is_save)
                        : null::set_value(in_index, in_value, in_is_save);
  }
  std::function<bool(int32_t, int32_t, bool, bool)> on_add_mission_value;
  bool add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) override {
    return on_add_mission_value ? on_add_mission_value(in_index, in_value, in_is_save, in_need_refresh)
                                : null::add_value(in_index, in_value, in_is_save, in_need_refresh);
  }
  std::function<void(int32_t, int32_t)> on_add_monster_hunt_mission;
  void add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count) override {
    return on_add_monster_hunt_mission ? on_add_monster_hunt_mission(in_monster_index, in_count)
                                       : null::add_monster_hunt_mission(in_monster_index, in_count);
  }
  std::function<void()> on_daily_mission_save;
  void daily_mission_save() override {
    return on_daily_mission_save ? on_daily_mission_save() : null::daily_mission_save();
  }
  std::function<void()> on_save;
  void save() override { return on_save ? on_save() : null::save(); }
  std::function<bool(int32_t)> on_add_pet_star_add_mission;
  bool add_pet_star_add_mission(int32_t in_star) override {
    return on_add_pet_star_add_mission ? on_add_pet_star_add_mission(in_star) : null::add_pet_star_add_mission(in_star);
  }
};

struct fake_reward_box : logic::services::null_reward_box_service {
  using service = logic::services::reward_box_service;
  using null = logic::services::null_reward_box_service;
  std::function<bool(int32_t)> on_cooltime_reduce_after_ad;
  bool cooltime_reduce_after_ad(int32_t in_box_index) override {
    return on_cooltime_reduce_after_ad ? on_cooltime_reduce_after_ad(in_box_index)
                                       : null::cooltime_reduce_after_ad(in_box_index);
  }
  std::function<int32_t()> on_remain_count;
  int32_t remain_count() override { return on_remain_count ? on_remain_count() : null::remain_count(); }
  std::function<bool(int32_t, int32_t, bool)> on_add;
  bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) override {
    return on_add ? on_add(in_grade, in_count, in_is_offline_reward)
                  : null::add(in_grade, in_count, in_is_offline_reward);
  }
};

struct fake_expedition : logic::services::null_expedition_service {
  using service = logic::services::expedition_service;
  using null = logic::services::null_expedition_service;
  std::function<bool()> on_play_background;
  bool play_background() override { return on_play_background ? on_play_background() : null::play_background(); }
  std::function<bool(double)> on_start_timer;
  bool start_timer(double in_period_sec = 60) override {
    return on_start_timer ? on_start_timer(in_period_sec) : null::start_timer(in_period_sec);
  }
};

struct fake_crafting : logic::services::null_crafting_service {
  using service = logic::services::crafting_service;
  using null = logic::services::null_crafting_service;
  std::function<std::vector<logic::services::berry_entry>()> on_berry_store;
  std::vector<logic::services::berry_entry> berry_store() override {
    return on_berry_store ? on_berry_store() : null::berry_store();
  }
  std::function<bool()> on_berry_take_all;
  bool berry_take_all() override { return on_berry_take_all ? on_berry_take_all() : null::berry_take_all(); }
  // The berry store's sender; a test dispatches on it as the store does.
  platform::event_dispatcher berry_sender;
  platform::event_dispatcher& berry_events() override { return berry_sender; }
};

struct fake_tutorial : logic::services::null_tutorial_service {
  using service = logic::services::tutorial_service;
  using null = logic::services::null_tutorial_service;
  std::function<bool(int)> on_is_playing;
  bool is_playing(int in_type) override { return on_is_playing ? on_is_playing(in_type) : null::is_playing(in_type); }
  std::function<bool()> on_end;
  bool end() override { return on_end ? on_end() : null::end(); }
  std::function<bool(int)> on_is_exist;
  bool is_exist(int in_id) override { return on_is_exist ? on_is_exist(in_id) : null::is_exist(in_id); }
  std::function<int()> on_current_type;
  int current_type() override { return on_current_type ? on_current_type() : null::current_type(); }
  std::function<bool(int)> on_start;
  bool start(int in_type) override { return on_start ? on_start(in_type) : null::start(in_type); }
  std::function<bool()> on_is_tutorial_loaded;
  bool is_tutorial_loaded() override {
    return on_is_tutorial_loaded ? on_is_tutorial_loaded() : null::is_tutorial_loaded();
  }
  std::function<bool(int, int)> on_next_step_if_playing;
  bool next_step_if_playing(int in_type_a, int in_type_b) override {
    return on_next_step_if_playing ? on_next_step_if_playing(in_type_a, in_type_b)
                                   : null::next_step_if_playing(in_type_a, in_type_b);
  }
  std::function<bool(std::any)> on_next_step_when_loaded;
  bool next_step_when_loaded(std::any in_data) override {
    return on_next_step_when_loaded ? on_next_step_when_loaded(std::move(in_data))
                                    : null::next_step_when_loaded(std::move(in_data));
  }
  std::function<bool(double, std::any)> on_next_step;
  bool next_step(double in_delay_ms, std::any in_data) override {
    return on_next_step ? on_next_step(in_delay_ms, std::move(in_data))
                        : null::next_step(in_delay_ms, std::move(in_data));
  }
};

struct fake_loading : logic::services::null_loading_service {
  using service = logic::services::loading_service;
  using null = logic::services::null_loading_service;
  std::function<void()> on_show_circle;
  void show_circle() override { return on_show_circle ? on_show_circle() : null::show_circle(); }
  std::function<void()> on_hide_circle;
  void hide_circle() override { return on_hide_circle ? on_hide_circle() : null::hide_circle(); }
  std::function<void(std::function<void()>, double, uint32_t, const std::string&)> on_show_curtain;
  void show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                    const std::string& in_picture) override {
    if (on_show_curtain) return on_show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
    null::show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
  }
};

struct fake_stage : logic::services::null_stage_service {
  using service = logic::services::stage_service;
  using null = logic::services::null_stage_service;
  std::function<int32_t()> on_current_stage_id;
  int32_t current_stage_id() override { return on_current_stage_id ? on_current_stage_id() : null::current_stage_id(); }
  std::function<bool(int32_t)> on_change_stage;
  bool change_stage(int32_t in_stage_id) override {
    return on_change_stage ? on_change_stage(in_stage_id) : null::change_stage(in_stage_id);
  }
};

struct fake_popup : logic::services::null_popup_service {
  using service = logic::services::popup_service;
  using null = logic::services::null_popup_service;
  std::function<bool(int, const std::string&, const std::string&, std::function<void()>)> on_show_popup;
  bool show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                  std::function<void()> in_on_confirm) override {
    return on_show_popup ? on_show_popup(in_kind, in_text_key, in_text, std::move(in_on_confirm))
                         : null::show_popup(in_kind, in_text_key, in_text, std::move(in_on_confirm));
  }
  std::function<bool(int, const nlohmann::json&)> on_show;
  bool show(int in_kind, const nlohmann::json& in_record) override {
    return on_show ? on_show(in_kind, in_record) : null::show(in_kind, in_record);
  }
  std::function<bool(int)> on_is_show;
  bool is_show(int in_kind) override { return on_is_show ? on_is_show(in_kind) : null::is_show(in_kind); }
  std::function<void(int)> on_hide;
  void hide(int in_kind) override { return on_hide ? on_hide(in_kind) : null::hide(in_kind); }
  std::function<void()> on_hide_all;
  void hide_all() override { return on_hide_all ? on_hide_all() : null::hide_all(); }
  std::function<bool(const std::string&)> on_show_notice;
  bool show_notice(const std::string& in_text) override {
    return on_show_notice ? on_show_notice(in_text) : null::show_notice(in_text);
  }
  std::function<bool()> on_show_data_error;
  bool show_data_error() override { return on_show_data_error ? on_show_data_error() : null::show_data_error(); }
};

struct fake_shell : logic::services::null_shell_service {
  using service = logic::services::shell_service;
  using null = logic::services::null_shell_service;
  std::function<bool(double)> on_set_tween_clock_speed;
  bool set_tween_clock_speed(double in_speed) override {
    return on_set_tween_clock_speed ? on_set_tween_clock_speed(in_speed) : null::set_tween_clock_speed(in_speed);
  }
};

struct fake_save_load : logic::services::null_save_load_service {
  using service = logic::services::save_load_service;
  using null = logic::services::null_save_load_service;
  std::function<void(std::function<void(std::vector<std::string>)>)> on_load_local;
  void load_local(std::function<void(std::vector<std::string>)> in_done) override {
    return on_load_local ? on_load_local(std::move(in_done)) : null::load_local(std::move(in_done));
  }
};

struct fake_common_atlas : logic::services::null_common_atlas_service {
  using service = logic::services::common_atlas_service;
  using null = logic::services::null_common_atlas_service;
  std::function<bool(std::function<void()>)> on_load_common_atlases;
  bool load_common_atlases(std::function<void()> in_done) override {
    return on_load_common_atlases ? on_load_common_atlases(std::move(in_done))
                                  : null::load_common_atlases(std::move(in_done));
  }
};

struct fake_app_state : logic::services::null_app_state_service {
  using service = logic::services::app_state_service;
  using null = logic::services::null_app_state_service;
  std::function<bool()> on_is_gpu_started;
  bool is_gpu_started() override { return on_is_gpu_started ? on_is_gpu_started() : null::is_gpu_started(); }
};

struct fake_offline_mode : logic::services::null_offline_mode_service {
  using service = logic::services::offline_mode_service;
  using null = logic::services::null_offline_mode_service;
  std::function<void(bool)> on_set_check_take_reward_when_comback_from_background;
  void set_check_take_reward_when_comback_from_background(bool in_on) override {
    if (on_set_check_take_reward_when_comback_from_background)
      return on_set_check_take_reward_when_comback_from_background(in_on);
  }
  std::function<bool()> on_need_take_reward;
  bool need_take_reward() override { return on_need_take_reward ? on_need_take_reward() : false; }
  std::function<bool()> on_check_take_reward;
  bool check_take_reward() override { return on_check_take_reward ? on_check_take_reward() : false; }
  std::function<bool()> on_game_end_time_update;
  bool game_end_time_update() override { return on_game_end_time_update ? on_game_end_time_update() : false; }
};

struct fake_unit_record : logic::services::null_unit_record_service {
  using service = logic::services::unit_record_service;
  using null = logic::services::null_unit_record_service;
  std::shared_ptr<service> base;  // the service installed before the fake
  std::function<const obj::unit::data::unit_local_data*(int, int)> on_get_unit_local_data;
  const obj::unit::data::unit_local_data* get_unit_local_data(int in_unit_type, int in_unit_index) override {
    return on_get_unit_local_data ? on_get_unit_local_data(in_unit_type, in_unit_index)
                                  : (base ? base->get_unit_local_data(in_unit_type, in_unit_index)
                                          : null::get_unit_local_data(in_unit_type, in_unit_index));
  }
  // A record given through on_get_unit_local_data also answers its name, ratios and
  // placement, as the real service reads them from the record.
  std::string get_unit_name(int in_unit_type, int in_unit_index) override {
    if (!on_get_unit_local_data) return base ? base->get_unit_name(in_unit_type, in_unit_index) : std::string();
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    return rec ? rec->name() : std::string();
  }
  int get_unit_sub_type2(int in_unit_type, int in_unit_index) override {
    return base ? base->get_unit_sub_type2(in_unit_type, in_unit_index)
                : null::get_unit_sub_type2(in_unit_type, in_unit_index);
  }
  std::optional<logic::services::unit_record_ratios> get_ratios(int in_unit_type, int in_unit_index) override {
    if (!on_get_unit_local_data) return base ? base->get_ratios(in_unit_type, in_unit_index) : std::nullopt;
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    if (!rec) return std::nullopt;
    return logic::services::unit_record_ratios{rec->attack_ratio(), rec->defence_ratio(), rec->skill_attack_ratio(),
                                               rec->skill_defence_ratio(), rec->hp_ratio()};
  }
  std::optional<logic::services::unit_placement> get_placement(int in_unit_type, int in_unit_index) override {
    if (!on_get_unit_local_data) return base ? base->get_placement(in_unit_type, in_unit_index) : std::nullopt;
    const auto* rec = get_unit_local_data(in_unit_type, in_unit_index);
    if (!rec || !rec->base_stat()) return std::nullopt;
    return logic::services::unit_placement{rec->base_stat()->pos_type(), rec->base_stat()->range()};
  }
  std::function<std::string(int, int)> on_get_pic_big;
  std::string get_pic_big(int in_unit_type, int in_unit_index) override {
    return on_get_pic_big ? on_get_pic_big(in_unit_type, in_unit_index)
                          : (base ? base->get_pic_big(in_unit_type, in_unit_index)
                                  : null::get_pic_big(in_unit_type, in_unit_index));
  }
  std::function<std::string(int, int)> on_get_pic;
  std::string get_pic(int in_unit_type, int in_unit_index) override {
    return on_get_pic
               ? on_get_pic(in_unit_type, in_unit_index)
               : (base ? base->get_pic(in_unit_type, in_unit_index) : null::get_pic(in_unit_type, in_unit_index));
  }
  std::function<int(int, int)> on_get_material_index;
  int get_material_index(int in_unit_type, int in_unit_index) override {
    return on_get_material_index ? on_get_material_index(in_unit_type, in_unit_index)
                                 : (base ? base->get_material_index(in_unit_type, in_unit_index)
                                         : null::get_material_index(in_unit_type, in_unit_index));
  }
  std::function<const logic::ability::ability_stat_data*(int, int, int)> on_get_ability_item;
  const logic::ability::ability_stat_data* get_ability_item(int in_unit_type, int in_unit_index,
                                                            int in_grade) override {
    return on_get_ability_item ? on_get_ability_item(in_unit_type, in_unit_index, in_grade)
                               : (base ? base->get_ability_item(in_unit_type, in_unit_index, in_grade)
                                       : null::get_ability_item(in_unit_type, in_unit_index, in_grade));
  }
  std::function<std::string(int, int)> on_get_file_name;
  std::string get_file_name(int in_unit_type, int in_unit_index) override {
    return on_get_file_name ? on_get_file_name(in_unit_type, in_unit_index)
                            : (base ? base->get_file_name(in_unit_type, in_unit_index)
                                    : null::get_file_name(in_unit_type, in_unit_index));
  }
  std::function<bool(int, int)> on_is_pet_obj;
  bool is_pet_obj(int in_unit_type, int in_unit_index) override {
    return on_is_pet_obj
               ? on_is_pet_obj(in_unit_type, in_unit_index)
               : (base ? base->is_pet_obj(in_unit_type, in_unit_index) : null::is_pet_obj(in_unit_type, in_unit_index));
  }
  std::function<bool(int, int)> on_is_obstacle_obj;
  bool is_obstacle_obj(int in_unit_type, int in_unit_index) override {
    return on_is_obstacle_obj ? on_is_obstacle_obj(in_unit_type, in_unit_index)
                              : (base ? base->is_obstacle_obj(in_unit_type, in_unit_index)
                                      : null::is_obstacle_obj(in_unit_type, in_unit_index));
  }
  std::function<std::vector<int>(int)> on_get_all_index_vec;
  std::vector<int> get_all_index_vec(int in_unit_type) override {
    return on_get_all_index_vec
               ? on_get_all_index_vec(in_unit_type)
               : (base ? base->get_all_index_vec(in_unit_type) : null::get_all_index_vec(in_unit_type));
  }
};

struct fake_monster : logic::services::null_monster_service {
  using service = logic::services::monster_service;
  using null = logic::services::null_monster_service;
  std::shared_ptr<service> base;  // the service installed before the fake
  std::function<bool(int, int, bool)> on_add_count;
  bool add_count(int in_index, int in_count, bool in_need_save) override {
    return on_add_count ? on_add_count(in_index, in_count, in_need_save)
                        : (base ? base->add_count(in_index, in_count, in_need_save)
                                : null::add_count(in_index, in_count, in_need_save));
  }
  std::function<int(const obj::unit::unit&)> on_get_monster_type;
  int get_monster_type(const obj::unit::unit& in_unit) override {
    return on_get_monster_type ? on_get_monster_type(in_unit)
                               : (base ? base->get_monster_type(in_unit) : null::get_monster_type(in_unit));
  }
  std::function<bool(const logic::services::summon_order&)> on_make_monster_using_summon;
  bool make_monster_using_summon(const logic::services::summon_order& in_order) override {
    return on_make_monster_using_summon
               ? on_make_monster_using_summon(in_order)
               : (base ? base->make_monster_using_summon(in_order) : null::make_monster_using_summon(in_order));
  }
  std::function<std::vector<int>()> on_get_boss_index_vec_for_summon;
  std::vector<int> get_boss_index_vec_for_summon() override {
    return on_get_boss_index_vec_for_summon
               ? on_get_boss_index_vec_for_summon()
               : (base ? base->get_boss_index_vec_for_summon() : null::get_boss_index_vec_for_summon());
  }
  std::function<std::vector<int>()> on_get_normal_index_vec_for_summon;
  std::vector<int> get_normal_index_vec_for_summon() override {
    return on_get_normal_index_vec_for_summon
               ? on_get_normal_index_vec_for_summon()
               : (base ? base->get_normal_index_vec_for_summon() : null::get_normal_index_vec_for_summon());
  }
  std::function<int(const obj::unit::unit&)> on_get_change_unit_index;
  int get_change_unit_index(const obj::unit::unit& in_unit) override {
    return on_get_change_unit_index
               ? on_get_change_unit_index(in_unit)
               : (base ? base->get_change_unit_index(in_unit) : null::get_change_unit_index(in_unit));
  }
  std::function<bool(int, int)> on_is_boom_type;
  bool is_boom_type(int in_unit_type, int in_unit_index) override {
    return on_is_boom_type ? on_is_boom_type(in_unit_type, in_unit_index)
                           : (base ? base->is_boom_type(in_unit_type, in_unit_index)
                                   : null::is_boom_type(in_unit_type, in_unit_index));
  }
};

struct fake_bullet : logic::services::null_bullet_service {
  using service = logic::services::bullet_service;
  using null = logic::services::null_bullet_service;
  std::shared_ptr<service> base;  // the service installed before the fake
  std::function<bool(const obj::unit::attack::attack_shot&)> on_make_bullet;
  bool make_bullet(const obj::unit::attack::attack_shot& in_shot) override {
    return on_make_bullet ? on_make_bullet(in_shot) : (base ? base->make_bullet(in_shot) : null::make_bullet(in_shot));
  }
};

struct fake_enemy_side : logic::services::null_enemy_side_service {
  using service = logic::services::enemy_side_service;
  using null = logic::services::null_enemy_side_service;
  std::shared_ptr<service> base;  // the service installed before the fake
  using unit_ptr = std::shared_ptr<obj::unit::unit>;
  using layer_ptr = std::shared_ptr<platform::display_object_container>;
  std::function<std::shared_ptr<obj::unit::unit_list>(int, layer_ptr, layer_ptr, int, int)> on_make_unit_list;
  std::shared_ptr<obj::unit::unit_list> make_unit_list(int in_unit_type, layer_ptr in_layer_sky,
                                                       layer_ptr in_layer_ground, int in_team,
                                                       int in_first_id) override {
    if (on_make_unit_list) return on_make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
    if (base) return base->make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
    return null::make_unit_list(in_unit_type, in_layer_sky, in_layer_ground, in_team, in_first_id);
  }
  std::function<bool(obj::unit::unit_list&, const obj::unit::data::unit_reserve_data&)> on_make_reserved_item;
  bool make_reserved_item(obj::unit::unit_list& in_list, const obj::unit::data::unit_reserve_data& in_entry) override {
    return on_make_reserved_item
               ? on_make_reserved_item(in_list, in_entry)
               : (base ? base->make_reserved_item(in_list, in_entry) : null::make_reserved_item(in_list, in_entry));
  }
  std::function<unit_ptr(const obj::unit::data::unit_reserve_data&, int)> on_make_hero;
  unit_ptr make_hero(const obj::unit::data::unit_reserve_data& in_entry, int in_team) override {
    return on_make_hero ? on_make_hero(in_entry, in_team)
                        : (base ? base->make_hero(in_entry, in_team) : null::make_hero(in_entry, in_team));
  }
  std::function<unit_ptr(const obj::unit::data::unit_reserve_data&)> on_make_monster_big;
  unit_ptr make_monster_big(const obj::unit::data::unit_reserve_data& in_entry) override {
    return on_make_monster_big ? on_make_monster_big(in_entry)
                               : (base ? base->make_monster_big(in_entry) : null::make_monster_big(in_entry));
  }
  std::function<std::vector<unit_ptr>(const obj::unit::unit&)> on_monster_big_items;
  std::vector<unit_ptr> monster_big_items(const obj::unit::unit& in_monster_big) override {
    return on_monster_big_items
               ? on_monster_big_items(in_monster_big)
               : (base ? base->monster_big_items(in_monster_big) : null::monster_big_items(in_monster_big));
  }
  std::function<bool(const obj::unit::unit&)> on_monster_big_need_dispose;
  bool monster_big_need_dispose(const obj::unit::unit& in_monster_big) override {
    return on_monster_big_need_dispose ? on_monster_big_need_dispose(in_monster_big)
                                       : (base ? base->monster_big_need_dispose(in_monster_big)
                                               : null::monster_big_need_dispose(in_monster_big));
  }
  std::function<bool(obj::unit::unit&)> on_monster_big_add_child;
  bool monster_big_add_child(obj::unit::unit& in_monster_big) override {
    return on_monster_big_add_child
               ? on_monster_big_add_child(in_monster_big)
               : (base ? base->monster_big_add_child(in_monster_big) : null::monster_big_add_child(in_monster_big));
  }
  std::function<bool(int, int, int, int, int, int)> on_refresh_pet_global_buff;
  bool refresh_pet_global_buff(int in_pet_index, int in_team, int in_star, int in_dungeon_index, int in_lv,
                               int in_reinforcement_lv) override {
    if (on_refresh_pet_global_buff)
      return on_refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv, in_reinforcement_lv);
    if (base)
      return base->refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv,
                                           in_reinforcement_lv);
    return null::refresh_pet_global_buff(in_pet_index, in_team, in_star, in_dungeon_index, in_lv, in_reinforcement_lv);
  }
  std::function<bool(obj::unit::unit&, double)> on_monster_big_add_pos_x;
  bool monster_big_add_pos_x(obj::unit::unit& in_monster_big, double in_dx) override {
    return on_monster_big_add_pos_x ? on_monster_big_add_pos_x(in_monster_big, in_dx)
                                    : (base ? base->monster_big_add_pos_x(in_monster_big, in_dx)
                                            : null::monster_big_add_pos_x(in_monster_big, in_dx));
  }
  std::function<bool(obj::unit::unit&, double)> on_monster_big_move;
  bool monster_big_move(obj::unit::unit& in_monster_big, double in_dx) override {
    return on_monster_big_move
               ? on_monster_big_move(in_monster_big, in_dx)
               : (base ? base->monster_big_move(in_monster_big, in_dx) : null::monster_big_move(in_monster_big, in_dx));
  }
  std::function<unit_ptr(const obj::unit::unit&)> on_monster_big_owner;
  unit_ptr monster_big_owner(const obj::unit::unit& in_part) override {
    return on_monster_big_owner ? on_monster_big_owner(in_part)
                                : (base ? base->monster_big_owner(in_part) : null::monster_big_owner(in_part));
  }
  std::function<bool(const obj::unit::unit&, int, double, double, int)> on_make_pet_using_summon;
  bool make_pet_using_summon(const obj::unit::unit& in_maker, int in_pet_index, double in_x, double in_y,
                             int in_make_type) override {
    if (on_make_pet_using_summon) return on_make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
    if (base) return base->make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
    return null::make_pet_using_summon(in_maker, in_pet_index, in_x, in_y, in_make_type);
  }
};

struct fake_skill : logic::services::null_skill_service {
  using service = logic::services::skill_service;
  using null = logic::services::null_skill_service;
  std::shared_ptr<service> base;  // the service installed before the fake
  std::function<bool(int)> on_is_skill_learned;
  bool is_skill_learned(int in_skill_index) override {
    return on_is_skill_learned
               ? on_is_skill_learned(in_skill_index)
               : (base ? base->is_skill_learned(in_skill_index) : null::is_skill_learned(in_skill_index));
  }
  std::function<std::optional<int>(int)> on_get_use_type;
  std::optional<int> get_use_type(int in_skill_index) override {
    return on_get_use_type ? on_get_use_type(in_skill_index)
                           : (base ? base->get_use_type(in_skill_index) : null::get_use_type(in_skill_index));
  }
  std::function<bool(obj::unit::unit&, double, double)> on_berserker_mode_start;
  bool berserker_mode_start(obj::unit::unit& in_unit, double in_prob, double in_duration) override {
    return on_berserker_mode_start ? on_berserker_mode_start(in_unit, in_prob, in_duration)
                                   : (base ? base->berserker_mode_start(in_unit, in_prob, in_duration)
                                           : null::berserker_mode_start(in_unit, in_prob, in_duration));
  }
  bool berserker_mode_end(obj::unit::unit& in_unit, int in_skill_index) override {
    return base ? base->berserker_mode_end(in_unit, in_skill_index) : null::berserker_mode_end(in_unit, in_skill_index);
  }
  bool invincible_after_revival(obj::unit::unit& in_unit) override {
    return base ? base->invincible_after_revival(in_unit) : null::invincible_after_revival(in_unit);
  }
  std::function<bool(obj::unit::unit&, const std::vector<std::shared_ptr<obj::unit::unit>>&)> on_use_iron_ball;
  bool use_iron_ball(obj::unit::unit& in_unit,
                     const std::vector<std::shared_ptr<obj::unit::unit>>& in_targets) override {
    return on_use_iron_ball
               ? on_use_iron_ball(in_unit, in_targets)
               : (base ? base->use_iron_ball(in_unit, in_targets) : null::use_iron_ball(in_unit, in_targets));
  }
  int get_equipped_skill_index(bool in_is_enemy, int in_set, int in_slot) override {
    return base ? base->get_equipped_skill_index(in_is_enemy, in_set, in_slot)
                : null::get_equipped_skill_index(in_is_enemy, in_set, in_slot);
  }
  bool is_skill_equipped(bool in_is_enemy, int in_set, int in_skill_index) override {
    return base ? base->is_skill_equipped(in_is_enemy, in_set, in_skill_index)
                : null::is_skill_equipped(in_is_enemy, in_set, in_skill_index);
  }
  std::optional<logic::services::learned_skill> get_learned_skill(bool in_is_enemy, int in_skill_index) override {
    return base ? base->get_learned_skill(in_is_enemy, in_skill_index)
                : null::get_learned_skill(in_is_enemy, in_skill_index);
  }
  bool add_basic_skill() override { return base ? base->add_basic_skill() : null::add_basic_skill(); }
  std::shared_ptr<obj::unit::stat::unit_stat> make_monster_skill_stat(int in_skill_index, int in_team) override {
    return base ? base->make_monster_skill_stat(in_skill_index, in_team)
                : null::make_monster_skill_stat(in_skill_index, in_team);
  }
};

// The double of F's service: the one installed, or a fresh one installed now. It stays
// installed (and the reference valid) until the registry is reset.
template <class F>
F& fake() {
  auto& current = logic::services::registry::get<typename F::service>();
  if (auto* installed = dynamic_cast<F*>(&current)) return *installed;
  auto made = std::make_shared<F>();
  if constexpr (requires { made->base; }) made->base = logic::services::registry::installed<typename F::service>();
  logic::services::registry::install<typename F::service>(made);
  return *made;
}

}  // namespace vesk::test

#pragma once
// Test doubles of the services in logic/services: each method runs its std::function when
// one is set and otherwise answers as the null service does. fake<F>() installs a double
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

#include "logic/services/buff_doll_service.h"
#include "logic/services/crafting_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/expedition_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/pet_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/services/reward_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"

namespace vesk::test {

struct fake_shop : logic::services::shop_service {
  using service = logic::services::shop_service;
  std::function<bool(int32_t)> on_show_cost_shortage_popup;
  bool show_cost_shortage_popup(int32_t in_pay_type) override {
    return on_show_cost_shortage_popup ? on_show_cost_shortage_popup(in_pay_type)
                                       : service::show_cost_shortage_popup(in_pay_type);
  }
  std::function<bool(const std::string&, bool)> on_buy_cash_item_complete;
  bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) override {
    return on_buy_cash_item_complete ? on_buy_cash_item_complete(in_product_id, in_do_after_process)
                                     : service::buy_cash_item_complete(in_product_id, in_do_after_process);
  }
  std::function<void()> on_process_after_purchase_complete;
  void process_after_purchase_complete() override {
    return on_process_after_purchase_complete ? on_process_after_purchase_complete()
                                              : service::process_after_purchase_complete();
  }
  std::function<std::vector<std::string>()> on_cash_goods_product_ids;
  std::vector<std::string> cash_goods_product_ids() override {
    return on_cash_goods_product_ids ? on_cash_goods_product_ids() : service::cash_goods_product_ids();
  }
  std::function<int32_t(int32_t, const std::string&)> on_sub_cost_using_goods_type;
  int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) override {
    return on_sub_cost_using_goods_type ? on_sub_cost_using_goods_type(in_goods_type, in_reason)
                                        : service::sub_cost_using_goods_type(in_goods_type, in_reason);
  }
  std::function<std::optional<std::pair<int32_t, double>>(int32_t)> on_calc_product_cost_info;
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) override {
    return on_calc_product_cost_info ? on_calc_product_cost_info(in_goods_type)
                                     : service::calc_product_cost_info(in_goods_type);
  }
  std::function<std::string(int32_t)> on_cash_goods_product_id;
  std::string cash_goods_product_id(int32_t in_goods_type) override {
    return on_cash_goods_product_id ? on_cash_goods_product_id(in_goods_type)
                                    : service::cash_goods_product_id(in_goods_type);
  }
};

struct fake_reward : logic::services::reward_service {
  using service = logic::services::reward_service;
  std::function<bool(int32_t, int32_t, double, bool)> on_take;
  bool take(int32_t in_type, int32_t in_index, double in_value, bool in_is_force) override {
    return on_take ? on_take(in_type, in_index, in_value, in_is_force)
                   : service::take(in_type, in_index, in_value, in_is_force);
  }
  std::function<double(int32_t)> on_get_earn_gold_using_stage;
  double get_earn_gold_using_stage(int32_t in_stage) override {
    return on_get_earn_gold_using_stage ? on_get_earn_gold_using_stage(in_stage)
                                        : service::get_earn_gold_using_stage(in_stage);
  }
};

struct fake_rebirth : logic::services::rebirth_service {
  using service = logic::services::rebirth_service;
  std::function<void(double)> on_set_buff_ratio;
  void set_buff_ratio(double in_ratio) override {
    return on_set_buff_ratio ? on_set_buff_ratio(in_ratio) : service::set_buff_ratio(in_ratio);
  }
  std::function<int32_t()> on_hero_max_lv_add;
  int32_t hero_max_lv_add() override { return on_hero_max_lv_add ? on_hero_max_lv_add() : service::hero_max_lv_add(); }
};

struct fake_hero : logic::services::hero_service {
  using service = logic::services::hero_service;
  std::function<bool()> on_reinforcement_lv_reset;
  bool reinforcement_lv_reset() override {
    return on_reinforcement_lv_reset ? on_reinforcement_lv_reset() : service::reinforcement_lv_reset();
  }
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : service::get_dps(in_dungeon_index);
  }
};

struct fake_pet : logic::services::pet_service {
  using service = logic::services::pet_service;
  std::function<int32_t()> on_data_length;
  int32_t data_length() override { return on_data_length ? on_data_length() : service::data_length(); }
  std::function<bool(const nlohmann::json*)> on_check_exception_save;
  bool check_exception_save(const nlohmann::json* in_records) override {
    return on_check_exception_save ? on_check_exception_save(in_records) : service::check_exception_save(in_records);
  }
  std::function<double(int32_t)> on_get_dps;
  double get_dps(int32_t in_dungeon_index) override {
    return on_get_dps ? on_get_dps(in_dungeon_index) : service::get_dps(in_dungeon_index);
  }
};

struct fake_pet_deck : logic::services::pet_deck_service {
  using service = logic::services::pet_deck_service;
  std::function<bool()> on_refund;
  bool refund() override { return on_refund ? on_refund() : service::refund(); }
};

struct fake_dungeon : logic::services::dungeon_service {
  using service = logic::services::dungeon_service;
  std::function<int32_t()> on_get_normal_dungeon_index;
  int32_t get_normal_dungeon_index() override {
    return on_get_normal_dungeon_index ? on_get_normal_dungeon_index() : service::get_normal_dungeon_index();
  }
  std::function<int32_t(int32_t)> on_get_current_stage;
  int32_t get_current_stage(int32_t in_index) override {
    return on_get_current_stage ? on_get_current_stage(in_index) : service::get_current_stage(in_index);
  }
  std::function<int32_t(int32_t)> on_get_max_stage_all_time;
  int32_t get_max_stage_all_time(int32_t in_0) override {
    return on_get_max_stage_all_time ? on_get_max_stage_all_time(in_0) : service::get_max_stage_all_time(in_0);
  }
  std::function<int32_t(int32_t)> on_get_max_stage_this_time;
  int32_t get_max_stage_this_time(int32_t in_0) override {
    return on_get_max_stage_this_time ? on_get_max_stage_this_time(in_0) : service::get_max_stage_this_time(in_0);
  }
  std::function<bool(int32_t, int32_t, bool)> on_set_current_stage;
  bool set_current_stage(int32_t in_0, int32_t in_1, bool in_2) override {
    return on_set_current_stage ? on_set_current_stage(in_0, in_1, in_2) : service::set_current_stage(in_0, in_1, in_2);
  }
  std::function<bool()> on_infinity_tower_restore;
  bool infinity_tower_restore() override {
    return on_infinity_tower_restore ? on_infinity_tower_restore() : service::infinity_tower_restore();
  }
  std::function<int32_t()> on_take_soul_stone;
  int32_t take_soul_stone() override { return on_take_soul_stone ? on_take_soul_stone() : service::take_soul_stone(); }
  std::function<void(int32_t)> on_set_take_soul_stone;
  void set_take_soul_stone(int32_t in_count) override {
    if (on_set_take_soul_stone) on_set_take_soul_stone(in_count);
  }
};

struct fake_buff_doll : logic::services::buff_doll_service {
  using service = logic::services::buff_doll_service;
  std::function<bool(int32_t)> on_add_item;
  bool add_item(int32_t in_type) override { return on_add_item ? on_add_item(in_type) : service::add_item(in_type); }
};

struct fake_mission : logic::services::mission_service {
  using service = logic::services::mission_service;
  std::function<void(int32_t, int32_t)> on_add_value;
  void add_value(int32_t in_index, int32_t in_value) override {
    return on_add_value ? on_add_value(in_index, in_value) : service::add_value(in_index, in_value);
  }
  std::function<void(double)> on_add_play_time;
  void add_play_time(double in_seconds) override {
    return on_add_play_time ? on_add_play_time(in_seconds) : service::add_play_time(in_seconds);
  }
  std::function<void(int32_t, int32_t, bool)> on_set_value;
  void set_value(int32_t in_index, int32_t in_value, bool in_is_save) override {
    return on_set_value ? on_set_value(in_index, in_value, in_is_save)
                        : service::set_value(in_index, in_value, in_is_save);
  }
  std::function<bool(int32_t, int32_t, bool, bool)> on_add_mission_value;
  bool add_value(int32_t in_index, int32_t in_value, bool in_is_save, bool in_need_refresh) override {
    return on_add_mission_value ? on_add_mission_value(in_index, in_value, in_is_save, in_need_refresh)
                                : service::add_value(in_index, in_value, in_is_save, in_need_refresh);
  }
  std::function<bool(int32_t)> on_add_pet_star_add_mission;
  bool add_pet_star_add_mission(int32_t in_star) override {
    return on_add_pet_star_add_mission ? on_add_pet_star_add_mission(in_star)
                                       : service::add_pet_star_add_mission(in_star);
  }
};

struct fake_reward_box : logic::services::reward_box_service {
  using service = logic::services::reward_box_service;
  std::function<bool(int32_t)> on_cooltime_reduce_after_ad;
  bool cooltime_reduce_after_ad(int32_t in_box_index) override {
    return on_cooltime_reduce_after_ad ? on_cooltime_reduce_after_ad(in_box_index)
                                       : service::cooltime_reduce_after_ad(in_box_index);
  }
  std::function<int32_t()> on_remain_count;
  int32_t remain_count() override { return on_remain_count ? on_remain_count() : service::remain_count(); }
  std::function<bool(int32_t, int32_t, bool)> on_add;
  bool add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) override {
    return on_add ? on_add(in_grade, in_count, in_is_offline_reward)
                  : service::add(in_grade, in_count, in_is_offline_reward);
  }
};

struct fake_expedition : logic::services::expedition_service {
  using service = logic::services::expedition_service;
  std::function<bool()> on_play_background;
  bool play_background() override { return on_play_background ? on_play_background() : service::play_background(); }
  std::function<bool(double)> on_start_timer;
  bool start_timer(double in_period_sec = 60) override {
    return on_start_timer ? on_start_timer(in_period_sec) : service::start_timer(in_period_sec);
  }
};

struct fake_crafting : logic::services::crafting_service {
  using service = logic::services::crafting_service;
  std::function<std::vector<std::pair<int, double>>()> on_berry_store;
  std::vector<std::pair<int, double>> berry_store() override {
    return on_berry_store ? on_berry_store() : service::berry_store();
  }
  std::function<bool()> on_berry_take_all;
  bool berry_take_all() override { return on_berry_take_all ? on_berry_take_all() : service::berry_take_all(); }
};

struct fake_tutorial : logic::services::tutorial_service {
  using service = logic::services::tutorial_service;
  std::function<bool(int)> on_is_playing;
  bool is_playing(int in_type) override {
    return on_is_playing ? on_is_playing(in_type) : service::is_playing(in_type);
  }
  std::function<bool()> on_end;
  bool end() override { return on_end ? on_end() : service::end(); }
  std::function<bool(int)> on_is_exist;
  bool is_exist(int in_id) override { return on_is_exist ? on_is_exist(in_id) : service::is_exist(in_id); }
  std::function<int()> on_current_type;
  int current_type() override { return on_current_type ? on_current_type() : service::current_type(); }
  std::function<bool(int)> on_start;
  bool start(int in_type) override { return on_start ? on_start(in_type) : service::start(in_type); }
  std::function<bool()> on_is_tutorial_loaded;
  bool is_tutorial_loaded() override {
    return on_is_tutorial_loaded ? on_is_tutorial_loaded() : service::is_tutorial_loaded();
  }
  std::function<bool(int, int)> on_next_step_if_playing;
  bool next_step_if_playing(int in_type_a, int in_type_b) override {
    return on_next_step_if_playing ? on_next_step_if_playing(in_type_a, in_type_b)
                                   : service::next_step_if_playing(in_type_a, in_type_b);
  }
  std::function<bool(double, std::any)> on_next_step;
  bool next_step(double in_delay_ms, std::any in_data) override {
    return on_next_step ? on_next_step(in_delay_ms, std::move(in_data))
                        : service::next_step(in_delay_ms, std::move(in_data));
  }
};

struct fake_loading : logic::services::loading_service {
  using service = logic::services::loading_service;
  std::function<void()> on_show_circle;
  void show_circle() override { return on_show_circle ? on_show_circle() : service::show_circle(); }
  std::function<void()> on_hide_circle;
  void hide_circle() override { return on_hide_circle ? on_hide_circle() : service::hide_circle(); }
  std::function<void(std::function<void()>, double, uint32_t, const std::string&)> on_show_curtain;
  void show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                    const std::string& in_picture) override {
    if (on_show_curtain) return on_show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
    service::show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
  }
};

struct fake_stage : logic::services::stage_service {
  using service = logic::services::stage_service;
  std::function<int32_t()> on_current_stage_id;
  int32_t current_stage_id() override {
    return on_current_stage_id ? on_current_stage_id() : service::current_stage_id();
  }
  std::function<bool(int32_t)> on_change_stage;
  bool change_stage(int32_t in_stage_id) override {
    return on_change_stage ? on_change_stage(in_stage_id) : service::change_stage(in_stage_id);
  }
};

struct fake_popup : logic::services::popup_service {
  using service = logic::services::popup_service;
  std::function<bool(int, const std::string&, const std::string&, std::function<void()>)> on_show_popup;
  bool show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                  std::function<void()> in_on_confirm) override {
    return on_show_popup ? on_show_popup(in_kind, in_text_key, in_text, std::move(in_on_confirm))
                         : service::show_popup(in_kind, in_text_key, in_text, std::move(in_on_confirm));
  }
  std::function<bool(int, const nlohmann::json&)> on_show;
  bool show(int in_kind, const nlohmann::json& in_record) override {
    return on_show ? on_show(in_kind, in_record) : service::show(in_kind, in_record);
  }
  std::function<bool(int)> on_is_show;
  bool is_show(int in_kind) override { return on_is_show ? on_is_show(in_kind) : service::is_show(in_kind); }
  std::function<void(int)> on_hide;
  void hide(int in_kind) override { return on_hide ? on_hide(in_kind) : service::hide(in_kind); }
  std::function<void()> on_hide_all;
  void hide_all() override { return on_hide_all ? on_hide_all() : service::hide_all(); }
  std::function<bool(const std::string&)> on_show_notice;
  bool show_notice(const std::string& in_text) override {
    return on_show_notice ? on_show_notice(in_text) : service::show_notice(in_text);
  }
};

struct fake_offline_mode : logic::services::offline_mode_service {
  using service = logic::services::offline_mode_service;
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

// The double of F's service: the one installed, or a fresh one installed now. It stays
// installed (and the reference valid) until the registry is reset.
template <class F>
F& fake() {
  auto& current = logic::services::registry::get<typename F::service>();
  if (auto* installed = dynamic_cast<F*>(&current)) return *installed;
  auto made = std::make_shared<F>();
  logic::services::registry::install<typename F::service>(made);
  return *made;
}

}  // namespace vesk::test

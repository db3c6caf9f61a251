#include "service_installer.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/dungeon_installer.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/offline_mode/logic/offline_mode_connect_manager.h"
#include "contents/offline_mode/logic/offline_mode_manager.h"
#include "contents/offline_mode/offline_mode_installer.h"
#include "contents/shop/logic/shop_goods_service.h"
#include "contents/skill/skill_installer.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/formula/formula_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/equipment_service.h"
#include "logic/services/game_obj_service.h"
#include "logic/services/hero_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/pet_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/services/skill_obj_service.h"
#include "logic/services/skill_target_service.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/animal/animal_installer.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/game_obj/ui/util_game_obj.h"
#include "obj/hero/hero_installer.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/monster/monster_installer.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/pet_installer.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill_target.h"
#include "obj_service_installer.h"
#include "platform/core/event_dispatcher.h"
#include "stages/world/world_installer.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_installer.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_layer_service.h"
#include "ui/popups/popups_installer.h"

namespace vesk {

namespace {

using logic::services::registry;

struct shell_stages : logic::services::stage_service {
  int32_t current_stage_id() override {
    return static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  }
  bool change_stage(int32_t in_stage_id) override {
    return in_stage_id >= 0 &&
           common_lib::stage::stage_manager::getInstance().change_stage(static_cast<unsigned>(in_stage_id));
  }
};

struct shell_loading : logic::services::loading_service {
  void show_circle() override { loading::loading_manager::getInstance().show_circle(); }
  void hide_circle() override { loading::loading_manager::getInstance().hide_circle(); }
  void show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                    const std::string& in_picture) override {
    loading::loading_manager::getInstance().show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
  }
};

struct shell_tutorial : logic::services::tutorial_service {
  bool is_playing(int in_type) override { return tutorial::tutorial_manager::getInstance().is_playing(in_type); }
  bool end() override { return tutorial::tutorial_manager::getInstance().end(); }
  int current_type() override { return tutorial::tutorial_manager::getInstance().current_type(); }
  bool start(int in_type) override { return tutorial::tutorial_manager::getInstance().start(in_type); }
  bool is_tutorial_loaded() override { return tutorial::tutorial_manager::getInstance().is_tutorial_loaded(); }
  bool is_exist(int in_id) override { return tutorial::tutorial_data_manager::getInstance().is_exist(in_id); }
  bool next_step(double in_delay_ms, std::any in_data) override {
    return tutorial::tutorial_manager::getInstance().next_step(in_delay_ms, std::move(in_data));
  }
  bool next_step_if_playing(int in_type_a, int in_type_b) override {
    return tutorial::tutorial_manager::getInstance().next_step_if_playing({in_type_a, in_type_b});
  }
};

struct offline_mode : logic::services::offline_mode_service {
  static contents::offline_mode::logic::offline_mode_manager& manager() {
    return contents::offline_mode::logic::offline_mode_manager::getInstance();
  }
  void set_check_take_reward_when_comback_from_background(bool in_on) override {
    manager().set_check_take_reward_when_comback_from_background(in_on);
  }
  bool need_take_reward() override { return manager().need_take_reward(); }
  bool check_take_reward() override { return manager().check_take_reward(); }
  bool game_end_time_update() override {
    return contents::offline_mode::logic::offline_mode_connect_manager::getInstance().game_end_time_update();
  }
};

struct equipment : logic::services::equipment_service {
  static contents::equipment::logic::equipment_manager& manager() {
    return contents::equipment::logic::equipment_manager::getInstance();
  }
  std::shared_ptr<platform::texture> get_pic_bg_tex() override { return manager().get_pic_bg_tex(); }
  std::shared_ptr<platform::texture> get_pic_tex(int32_t in_base_index) override {
    return manager().get_pic_tex(in_base_index);
  }
  std::string get_symbol_armor_path(int32_t in_equipment_index) override {
    return manager().get_symbol_armor_path(in_equipment_index);
  }
  // TODO: equipment_manager.refresh_global_buff once the equipment sets exist.
  bool refresh_global_buff(bool, int32_t, bool) override { return false; }
  // TODO: the weapon companion of an equipment record ("e_s_i"), which the records do not read yet.
  int32_t get_equipment_sub_index(int32_t) override { return -1; }
  // TODO: equipment_set_info_manager.get_inventory_index (and _enemy).
  int32_t get_inventory_index(int32_t, int32_t, int32_t) override { return -1; }
  // TODO: equipment_info_manager.get_info_using_inventory_index with the base record's dress.
  int32_t get_dress_index_using_inventory_index(int32_t, int32_t) override { return -1; }
  // TODO: styling_manager.get_data of the styling room.
  int32_t get_styling_dress_index(int32_t) override { return -1; }
  // TODO: stat_obj_manager.inventory_obj_count and inventory_max_count.
  int32_t inventory_obj_count() override { return 0; }
  int32_t inventory_max_count() override { return 0; }
  // TODO: equipment_card_info_manager.is_exist of the equipment pick cards.
  bool is_exist_card() override { return false; }
  // TODO: the equipment pick cards send "refresh_free_count" from equipment_manager.
  platform::event_dispatcher& events() override { return events_; }

 private:
  platform::event_dispatcher events_;
};

struct rewards : logic::services::reward_service {
  bool take(int32_t in_type, int32_t in_index, double in_value, bool in_is_force) override {
    return obj::reward::logic::reward_manager::getInstance().take(in_type, in_index, in_value, {}, in_is_force);
  }
  std::string str_reward(int32_t in_type, int32_t in_index, double in_value) override {
    return obj::reward::logic::reward_manager::getInstance().str_reward(in_type, in_index, in_value);
  }
  double get_earn_gold_using_stage(int32_t in_stage) override {
    return logic::formula::formula_manager::getInstance().get_earn_gold_using_stage(in_stage);
  }
};

struct heroine : logic::services::hero_service {
  // The player's heroine on the battle field, if one fights now.
  static obj::hero::ui::hero* battle_hero() {
    auto side = logic::battle::battle_manager::getInstance().get_team(1);
    auto unit = side ? side->hero() : nullptr;
    return dynamic_cast<obj::hero::ui::hero*>(unit.get());
  }
  bool reinforcement_lv_reset() override {
    return obj::hero::logic::hero_manager::getInstance().reinforcement_lv_reset();
  }
  double get_skill_cooltime(int in_slot, bool in_is_half) override {
    auto* h = battle_hero();
    return h ? h->get_skill_cooltime(in_slot, in_is_half) : -1;
  }
  bool check_use_skill_using_skill_index(int in_skill_index, bool in_is_manual, bool in_is_force) override {
    auto* h = battle_hero();
    return h && h->check_use_skill_using_skill_index(in_skill_index, in_is_manual, in_is_force);
  }
  double get_dps(int32_t in_dungeon_index) override {
    return obj::hero::logic::hero_manager::getInstance().get_dps(in_dungeon_index);
  }
  std::optional<logic::services::unit_level_record> get_level_record() override {
    const auto* info = obj::hero::logic::info::hero_info_manager::getInstance().info();
    if (!info) return std::nullopt;
    return logic::services::unit_level_record{info->level(), info->lv_max(),
                                              obj::hero::logic::hero_manager::STAR_FOR_LEVEL_UP_COST,
                                              info->is_level_up_lock()};
  }
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return obj::hero::logic::hero_manager::getInstance().level_up_auto(&in_data);
  }
  void save() override { obj::hero::logic::hero_manager::getInstance().save(); }
  void dispatch_refresh() override { obj::hero::logic::hero_manager::getInstance().dispatch_refresh(); }
  bool reset_did_refresh_stat() override {
    return obj::hero::logic::info::hero_info_manager::getInstance().reset_did_refresh_stat();
  }
};

struct dungeons : logic::services::dungeon_service {
  static contents::dungeon::logic::dungeon_info_manager& records() {
    return contents::dungeon::logic::dungeon_info_manager::getInstance();
  }
  int32_t get_normal_dungeon_index() override { return records().get_normal_dungeon_index(); }
  int32_t get_current_stage(int32_t in_index) override { return records().get_current_stage(in_index); }
  int32_t get_max_stage_all_time(int32_t in_index) override { return records().get_max_stage_all_time(in_index); }
  int32_t get_max_stage_this_time(int32_t in_index) override { return records().get_max_stage_this_time(in_index); }
  bool set_current_stage(int32_t in_index, int32_t in_stage, bool in_is_save) override {
    return records().set_current_stage(in_index, in_stage, in_is_save);
  }
  bool infinity_tower_restore() override {
    return contents::dungeon::logic::dungeon_manager::getInstance().infinity_tower_restore();
  }
  // TODO: dungeon_story_cooltime_info_manager.get_remain_sec of the dragon hunt and trial.
  double get_remain_sec(int32_t) override { return -1; }
  // TODO: dungeon_bolteron_info_manager.reserved_soul_stone, take_soul_stone and
  // set_take_soul_stone of the bolteron records.
  int32_t reserved_soul_stone() override { return 0; }
  int32_t take_soul_stone() override { return 0; }
  void set_take_soul_stone(int32_t) override {}
  bool dungeon_time_attack_reset() override {
    return contents::dungeon::logic::dungeon_connect_manager::getInstance().dungeon_time_attack_reset();
  }
  // TODO: dungeon_time_attack_manager.update_reset_req_time of the time-attack records.
  void time_attack_update_reset_req_time(double) override {}
  std::vector<int32_t> get_party_data_enemy(int32_t in_dungeon_index) override {
    const auto* slots = records().get_party_data_enemy(in_dungeon_index);
    return slots ? *slots : std::vector<int32_t>{};
  }
};

struct pets : logic::services::pet_service {
  static obj::pet::logic::info::pet_info_manager& manager() {
    return obj::pet::logic::info::pet_info_manager::getInstance();
  }
  int32_t data_length() override { return manager().data_length(); }
  bool check_exception_save(const nlohmann::json* in_records) override {
    return manager().check_exception_save(in_records);
  }
  std::vector<int32_t> get_party_data_vec(int32_t in_stage_id) override {
    const auto* slots = obj::pet::logic::pet_manager::getInstance().get_party_data_vec(in_stage_id);
    return slots ? *slots : std::vector<int32_t>{};
  }
  double get_level_up_cost_using_info(int32_t in_pet_index) override {
    return obj::pet::logic::pet_manager::getInstance().get_level_up_cost(in_pet_index);
  }
  double get_dps(int32_t in_dungeon_index) override {
    return obj::pet::logic::pet_manager::getInstance().get_dps(in_dungeon_index);
  }
  int32_t get_type(int32_t in_pet_index) override {
    auto row = obj::pet::logic::pet_manager::getInstance().get_data(in_pet_index);
    return row ? row->type() : -1;
  }
  bool check_is_party(int32_t in_pet_index, int32_t in_dungeon_index) override {
    return obj::pet::logic::pet_manager::getInstance().check_is_party(in_pet_index, in_dungeon_index, -1);
  }
  // TODO: get_stat, the pet's stat refreshed for a dungeon and side (and the PvP
  // opponent's copy), is not answered yet: the party abilities that add a pet's attack
  // or hit points count nothing.
  const obj::unit::stat::unit_stat* get_stat(int32_t, int32_t, int32_t, bool) override { return nullptr; }
  std::optional<logic::services::unit_level_record> get_level_record(int32_t in_pet_index) override {
    const auto* info = manager().get_item(in_pet_index);
    if (!info) return std::nullopt;
    return logic::services::unit_level_record{info->level(), info->lv_max(), info->star(), info->is_level_up_lock()};
  }
  bool level_up_auto(const obj::unit::util::unit_level_up_data& in_data) override {
    return obj::pet::logic::pet_manager::getInstance().level_up_auto(&in_data);
  }
  void save() override { manager().save(); }
  void dispatch_refresh(int32_t in_pet_index) override {
    obj::pet::logic::pet_manager::getInstance().dispatch_refresh(in_pet_index);
  }
  bool reset_did_refresh_stat() override { return manager().reset_did_refresh_stat(); }
};

struct skill_targets : logic::services::skill_target_service {
  std::vector<unit_ptr> find_target(int in_team, obj::unit::unit* in_from, int in_skill_index, int in_action_type,
                                    int in_target_type, int in_target_team, bool in_is_for_use) override {
    return obj::unit::util::util_skill_target::getInstance().find_target(
        in_team, in_from, in_skill_index, in_action_type, in_target_type, in_target_team, in_is_for_use);
  }
  bool use_bleeding_when_skill_use(obj::unit::unit* in_from, const std::vector<unit_ptr>& in_targets,
                                   int in_ability_index) override {
    return obj::unit::util::util_ability::getInstance().use_bleeding_when_skill_use(in_from, in_targets,
                                                                                    in_ability_index);
  }
};

struct skill_objs : logic::services::skill_obj_service {
  double get_prob(int in_skill_index, const logic::ability::ability_container* in_ability,
                  double in_base_prob) override {
    return obj::skill_obj::skill_obj_manager::getInstance().get_prob(in_skill_index, in_ability, in_base_prob);
  }
};

// Field objects other units make (a pet's guards): on the maker's side's list.
struct game_objs : logic::services::game_obj_service {
  bool make_game_obj(const logic::services::game_obj_make_order& in_order) override {
    if (!in_order.owner) return false;
    auto list = std::dynamic_pointer_cast<obj::game_obj::ui::game_obj_list>(
        logic::battle::battle_manager::getInstance().get_game_obj_list_using_team(in_order.owner->team()));
    if (!list) return false;
    return obj::game_obj::ui::util_game_obj::getInstance().make_game_obj(
        in_order.index, in_order.maker_id, in_order.lv, in_order.reinforcement_lv, in_order.transcedence_lv,
        in_order.star, in_order.x, in_order.y, list.get(),
        {in_order.attack, in_order.skill_attack, in_order.defence, in_order.skill_defence, in_order.max_hp},
        in_order.live_duration, {}, {in_order.attack_buff_ratio, 0, in_order.defence_buff_ratio, 0, 0}, false,
        in_order.is_stat_ratio, in_order.owner);
  }
};

}  // namespace

void service_installer::install() {
  registry::install<logic::services::stage_service>(std::make_shared<shell_stages>());
  registry::install<logic::services::loading_service>(std::make_shared<shell_loading>());
  registry::install<logic::services::tutorial_service>(std::make_shared<shell_tutorial>());
  registry::install<logic::services::offline_mode_service>(std::make_shared<offline_mode>());
  registry::install<logic::services::equipment_service>(std::make_shared<equipment>());
  registry::install<logic::services::reward_service>(std::make_shared<rewards>());
  registry::install<logic::services::hero_service>(std::make_shared<heroine>());
  registry::install<logic::services::pet_service>(std::make_shared<pets>());
  registry::install<logic::services::dungeon_service>(std::make_shared<dungeons>());
  registry::install<logic::services::skill_target_service>(std::make_shared<skill_targets>());
  registry::install<logic::services::skill_obj_service>(std::make_shared<skill_objs>());
  registry::install<logic::services::game_obj_service>(std::make_shared<game_objs>());
  contents::shop::logic::shop_goods_service::install();
  obj_service_installer::install();
  install_features();
  // The popups the server, save and wallet packages ask for, and the data error popup.
  ui::popup::gpu::popup_layer_service::install();
}

void service_installer::install_features() {
  // Each feature adds its own windows, save groups and resets.
  ui::popups::popups_installer::install();
  tutorial::tutorial_installer::install();
  stages::world::world_installer::install();
  contents::dungeon::dungeon_installer::install();
  contents::offline_mode::offline_mode_installer::install();
  contents::skill::skill_installer::install();
  obj::hero::hero_installer::install();
  obj::pet::pet_installer::install();
  obj::monster::monster_installer::install();
  obj::animal::animal_installer::install();
}

}  // namespace vesk

#include "service_installer.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/stage/stage_manager.h"
#include "contents/album/album_installer.h"
#include "contents/animal/animal_home_installer.h"
#include "contents/artifact/artifact_installer.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/berry/berry_installer.h"
#include "contents/berry/logic/berry_info_manager.h"
#include "contents/buff_doll/buff_doll_installer.h"
#include "contents/dungeon/dungeon_installer.h"
#include "contents/equipment/equipment_installer.h"
#include "contents/equipment/ring_pet_installer.h"
#include "contents/game_note/game_note_installer.h"
#include "contents/guide/guide_installer.h"
#include "contents/ingredient/ingredient_installer.h"
#include "contents/material/material_installer.h"
#include "contents/monster/monster_card_installer.h"
#include "contents/offline_mode/offline_mode_installer.h"
#include "contents/pet/pet_screens_installer.h"
#include "contents/pet_deck/pet_deck_installer.h"
#include "contents/rebirth/rebirth_installer.h"
#include "contents/shop/shop_installer.h"
#include "contents/skill/skill_installer.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "contents/soul_stone/logic/soul_stone_manager.h"
#include "contents/soul_stone/soul_stone_installer.h"
#include "contents/story/story_installer.h"
#include "contents/styling/styling_installer.h"
#include "loading/loading_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/crafting_service.h"
#include "logic/services/game_obj_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_obj_service.h"
#include "logic/services/skill_target_service.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "obj/animal/animal_installer.h"
#include "obj/game_obj/ui/game_obj_list.h"
#include "obj/game_obj/ui/util_game_obj.h"
#include "obj/hero/hero_installer.h"
#include "obj/monster/monster_installer.h"
#include "obj/pet/pet_installer.h"
#include "obj/reward/reward_installer.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "obj/team/team_abstract.h"
#include "obj/team/team_installer.h"
#include "obj/unit/unit.h"
#include "obj/unit/util/util_ability.h"
#include "obj/unit/util/util_skill_target.h"
#include "obj_service_installer.h"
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
  bool next_step_when_loaded(std::any in_data) override {
    return tutorial::tutorial_manager::getInstance().next_step_when_loaded(std::move(in_data));
  }
  bool next_step_if_playing(int in_type_a, int in_type_b) override {
    return tutorial::tutorial_manager::getInstance().next_step_if_playing({in_type_a, in_type_b});
  }
  bool next_step_using_obj(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    return tutorial::tutorial_manager::getInstance().next_step_using_obj(in_obj, in_x, in_y, in_w, in_h);
  }
  platform::event_dispatcher& events() override { return tutorial::tutorial_manager::getInstance(); }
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

// The crafting resources' service spans three features: the soul stone counts, the berry
// inventory and the artifacts.
struct crafting_resources : logic::services::crafting_service {
  static contents::soul_stone::logic::soul_stone_info_manager& stones() {
    return contents::soul_stone::logic::soul_stone_info_manager::getInstance();
  }
  static contents::berry::logic::berry_info_manager& berries() {
    return contents::berry::logic::berry_info_manager::getInstance();
  }
  bool soul_stone_add(int in_type, int in_count, bool in_need_save) override {
    return stones().add(in_type, in_count, in_need_save);
  }
  bool soul_stone_sub(int in_type, int in_count) override { return stones().sub(in_type, in_count); }
  std::pair<double, double> soul_stone_ui_pos() override {
    const auto pos = contents::soul_stone::logic::soul_stone_manager::getInstance().get_ui_pos();
    return {pos.x, pos.y};
  }
  int soul_stone_count(int in_type) override { return stones().get_count(in_type); }
  platform::event_dispatcher& soul_stone_events() override { return stones(); }
  std::shared_ptr<platform::texture> soul_stone_texture() override {
    return contents::soul_stone::logic::soul_stone_manager::getInstance().get_pic_tex();
  }
  bool berry_add(int in_type, double in_value) override { return berries().add(in_type, in_value); }
  std::vector<logic::services::berry_entry> berry_store() override {
    std::vector<logic::services::berry_entry> out;
    for (int32_t index : berries().index_vec())
      if (const auto item = berries().get_item(index)) out.push_back({item->index, item->type, item->value});
    return out;
  }
  bool berry_take_all() override { return berries().take_all(); }
  platform::event_dispatcher& berry_events() override { return berries(); }
  bool is_artifact_owned(int in_index) override {
    return contents::artifact::logic::info::artifact_info_manager::getInstance().get_item(in_index) != nullptr;
  }
  std::optional<artifact_look> get_artifact_look(int in_index) override {
    const auto row = contents::artifact::logic::artifact_manager::getInstance().get_data(in_index);
    if (!row) return std::nullopt;
    return artifact_look{row->star(), row->cost_type(), row->icon_file_path()};
  }
};

}  // namespace

void service_installer::install() {
  registry::install<logic::services::stage_service>(std::make_shared<shell_stages>());
  registry::install<logic::services::loading_service>(std::make_shared<shell_loading>());
  registry::install<logic::services::tutorial_service>(std::make_shared<shell_tutorial>());
  registry::install<logic::services::skill_target_service>(std::make_shared<skill_targets>());
  registry::install<logic::services::skill_obj_service>(std::make_shared<skill_objs>());
  registry::install<logic::services::game_obj_service>(std::make_shared<game_objs>());
  contents::shop::shop_installer::install();
  obj_service_installer::install();
  // The providers each feature owns.
  contents::offline_mode::offline_mode_installer::install_providers();
  contents::rebirth::rebirth_installer::install_providers();
  contents::buff_doll::buff_doll_installer::install_providers();
  contents::story::story_installer::install_providers();
  contents::equipment::equipment_installer::install_providers();
  contents::equipment::ring_pet_installer::install_providers();
  contents::styling::styling_installer::install_providers();
  contents::game_note::game_note_installer::install_providers();
  obj::reward::reward_installer::install_providers();
  obj::hero::hero_installer::install_providers();
  contents::dungeon::dungeon_installer::install_providers();
  contents::pet_deck::pet_deck_installer::install_providers();
  obj::pet::pet_installer::install_providers();
  contents::ingredient::ingredient_installer::install_providers();
  contents::material::material_installer::install_providers();
  install_crafting_provider();
  install_features();
  // The popups the server, save and wallet packages ask for, and the data error popup.
  ui::popup::gpu::popup_layer_service::install();
}

void service_installer::install_crafting_provider() {
  registry::install<logic::services::crafting_service>(std::make_shared<crafting_resources>());
}

void service_installer::install_features() {
  // Each feature adds its own windows, save groups and resets; the sides hand the battle
  // registry their utilities.
  ui::popups::popups_installer::install();
  tutorial::tutorial_installer::install();
  stages::world::world_installer::install();
  contents::album::album_installer::install();
  contents::animal::animal_home_installer::install();
  contents::guide::guide_installer::install();
  contents::dungeon::dungeon_installer::install();
  contents::equipment::equipment_installer::install();
  contents::equipment::ring_pet_installer::install();
  contents::styling::styling_installer::install();
  contents::pet_deck::pet_deck_installer::install();
  contents::pet::pet_screens_installer::install();
  contents::monster::monster_card_installer::install();
  contents::offline_mode::offline_mode_installer::install();
  contents::rebirth::rebirth_installer::install();
  contents::buff_doll::buff_doll_installer::install();
  contents::story::story_installer::install();
  contents::skill::skill_installer::install();
  obj::hero::hero_installer::install();
  obj::pet::pet_installer::install();
  obj::monster::monster_installer::install();
  obj::animal::animal_installer::install();
  obj::team::team_installer::install();
  contents::ingredient::ingredient_installer::install();
  contents::material::material_installer::install();
  contents::soul_stone::soul_stone_installer::install();
  contents::berry::berry_installer::install();
  contents::artifact::artifact_installer::install();
}

}  // namespace vesk

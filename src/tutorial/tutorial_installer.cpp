/*
 * Connects the tutorials to the rest of the game in two separate start-up steps.
 * install_providers() puts an adapter into the service registry, so code that knows only
 * tutorial_service reaches the run manager and the done set. install() ties in the saved data and
 * fills the kind factory with a creator for each id. Nothing is played here: a creator makes its
 * kind only when the factory calls it, and is handed the overlay that kind will work with.
 */
#include "tutorial/tutorial_installer.h"

#include <any>
#include <memory>

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/tutorial_service.h"
#include "tutorial/logic/data/save_data.h"
#include "tutorial/logic/type/feature/type_artifact.h"
#include "tutorial/logic/type/feature/type_equipment.h"
#include "tutorial/logic/type/feature/type_level_up.h"
#include "tutorial/logic/type/feature/type_mission.h"
#include "tutorial/logic/type/feature/type_pet_take.h"
#include "tutorial/logic/type/feature/type_rebirth.h"
#include "tutorial/logic/type/feature/type_reinforcement.h"
#include "tutorial/logic/type/feature/type_reward_box.h"
#include "tutorial/logic/type/feature/type_skill.h"
#include "tutorial/logic/type/feature/type_speed_buff.h"
#include "tutorial/logic/type/story/story_scenes.h"
#include "tutorial/logic/type/story/type_stage_scene.h"
#include "tutorial/logic/type/story/type_trial_2nd_start.h"
#include "tutorial/logic/type/story/type_trial_3rd_start.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial {

void tutorial_installer::install() {
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("tuto",
                                                                          logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("tutorial", [] {
    // The running tutorial is ended (and so recorded) before the set is emptied.
    tutorial_manager::getInstance().end();
    // Must come second: in the other order the id recorded by end() would land in the freshly
    // emptied set, and start() would refuse that tutorial as done.
    tutorial_data_manager::getInstance().reset();
  });
  add_kinds();
}

namespace {

// Registers a kind whose constructor needs nothing but the overlay pointer. Kinds that also need
// an id or a script are registered by hand in add_kinds(), since this creator captures nothing.
// Each call makes a new object owned by the caller, so no state is carried from one run to the
// next.
template <class K>
void add(int in_id) {
  logic::type::type_factory::getInstance().add_kind(
      in_id, [](ui::tutorial* in_tutorial) { return std::make_unique<K>(in_tutorial); });
}

}  // namespace

void tutorial_installer::add_kinds() {
  namespace story = logic::type::story;
  // The story scenes that list their steps in code, each from its script.
  for (int id : story::story_scene::ids()) {
    // The id is captured by value because the creator outlives the loop variable.
    logic::type::type_factory::getInstance().add_kind(
        id, [id](ui::tutorial* in_tutorial) { return std::make_unique<story::story_scene>(id, in_tutorial); });
  }
  add<story::type_trial_2nd_start>(tutorial_enum::TYPE_TRIAL_2ND_START);
  add<story::type_trial_3rd_start>(tutorial_enum::TYPE_TRIAL_3RD_START);
  // The feature tutorials.
  namespace feature = logic::type::feature;
  add<feature::type_pet_take_1>(tutorial_enum::TYPE_PET_TAKE_1);
  add<feature::type_pet_card>(tutorial_enum::TYPE_PET_CARD);
  add<feature::type_equipment>(tutorial_enum::TYPE_EQUIPMENT);
  add<feature::type_reinforcement>(tutorial_enum::TYPE_REINFORCEMENT);
  add<feature::type_level_up>(tutorial_enum::TYPE_LEVEL_UP);
  add<feature::type_speed_buff>(tutorial_enum::TYPE_SPEED_BUFF);
  add<feature::type_tap_dragon>(tutorial_enum::TYPE_TAP_DRAGON);
  add<feature::type_rebirth>(tutorial_enum::TYPE_REBIRTH);
  add<feature::type_skill>(tutorial_enum::TYPE_SKILL);
  add<feature::type_monster_skill>(tutorial_enum::TYPE_MONSTER_SKILL);
  add<feature::type_artifact>(tutorial_enum::TYPE_ARTIFACT);
  add<feature::type_pet_take_2>(tutorial_enum::TYPE_PET_TAKE_2);
  add<feature::type_reward_box>(tutorial_enum::TYPE_REWARD_BOX);
  add<feature::type_mission>(tutorial_enum::TYPE_MISSION);
  // The boss stages' scenes play from their scripts.
  for (const auto& script : story::stage_scene_scripts()) {
    // The creator keeps a reference to the script, not a copy, and runs long after this loop.
    // stage_scene_scripts() must therefore return a container that lives as long as the factory
    // and whose elements do not move.
    logic::type::type_factory::getInstance().add_kind(script.id, [&script](ui::tutorial* in_tutorial) {
      return std::make_unique<story::type_stage_scene>(script, in_tutorial);
    });
  }
}

namespace {

// The running tutorial as the layers below reach it.
struct running_tutorial : ::vesk::logic::services::tutorial_service {
  bool is_playing(int in_type) override { return tutorial_manager::getInstance().is_playing(in_type); }
  bool end() override { return tutorial_manager::getInstance().end(); }
  int current_type() override { return tutorial_manager::getInstance().current_type(); }
  // The service's start takes an id only, so the manager's additional info stays an empty std::any
  // on this path.
  bool start(int in_type) override { return tutorial_manager::getInstance().start(in_type); }
  bool is_tutorial_loaded() override { return tutorial_manager::getInstance().is_tutorial_loaded(); }
  bool is_exist(int in_id) override { return tutorial_data_manager::getInstance().is_exist(in_id); }
  bool push_data(int in_id, bool in_need_save) override {
    return tutorial_data_manager::getInstance().push_data(in_id, in_need_save);
  }
  bool next_step(double in_delay_ms, std::any in_data) override {
    return tutorial_manager::getInstance().next_step(in_delay_ms, std::move(in_data));
  }
  bool next_step_when_loaded(std::any in_data) override {
    return tutorial_manager::getInstance().next_step_when_loaded(std::move(in_data));
  }
  // Pass 0 as the second id when only one matters; the manager skips zeros in the list.
  bool next_step_if_playing(int in_type_a, int in_type_b) override {
    return tutorial_manager::getInstance().next_step_if_playing({in_type_a, in_type_b});
  }
  bool next_step_using_obj(const platform::display_object* in_obj, double in_x, double in_y, double in_w,
                           double in_h) override {
    return tutorial_manager::getInstance().next_step_using_obj(in_obj, in_x, in_y, in_w, in_h);
  }
  // The manager is itself the dispatcher, so listeners added here hear its state-change requests.
  // The end of a run is not among them: that event goes out on game_manager.
  platform::event_dispatcher& events() override { return tutorial_manager::getInstance(); }
};

}  // namespace

void tutorial_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::tutorial_service>(
      std::make_shared<running_tutorial>());
}

VESK_START_UP(providers, tutorial, &tutorial_installer::install_providers)
VESK_START_UP(features, tutorial, &tutorial_installer::install)

}  // namespace vesk::tutorial

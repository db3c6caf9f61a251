#include "support/harness.h"

#include <gtest/gtest.h>

#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "gpu_main.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/buff/logic/data/local_data.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/pet/logic/data/local_data.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/application.h"
#include "platform/display/display_object.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "sound/sound_output.h"
#include "stages/login/boot_services.h"
#include "support/test_save_group.h"
#include "ui/popups/data_save/data_save.h"
#include "ui/popups/option/obj/account_reset.h"
#include "update/data_update.h"

namespace vesk::test {

void reset_all() {
  logic::services::registry::reset();
  // The saves are refused from here on, as before a boot load: a manager whose reset saves
  // its records writes nothing, and the store keeps what the process left in it, as a kill
  // of the process would.
  logic::game::boot_loader::getInstance().clear();
  platform::reset_registry::getInstance().reset_all();
  // Slots and settings that are not managers of the registry.
  common_lib::stage::stage_manager::clear();
  common_lib::layer::gpu::layer_manager::clear();
  common_lib::layer::layer_manager::clear();
  for (const auto& item : logic::save_data::info::save_obj_info_manager::getInstance().items()) {
    if (!item.instance()) continue;  // bound by the features below
    item.instance()->clear_unreadable();
    if (auto* own = dynamic_cast<test_save_group*>(item.instance())) own->clear();
  }
  common_lib::file_loader::particle::particle_loader::getInstance().dispose();
  // The tables stay loaded for the process, but three of them answer by how they were
  // loaded: the battle's asset loader asks for the skeleton of each buff of the buff table
  // as loaded so far, and the pet table merges its unlock lists and the monster table its
  // special abilities only when it loads itself (a test loading it directly leaves them
  // out). All unloaded, as in a new process, a test sees the same rows and assets whatever
  // ran before it.
  obj::buff::logic::data::local_data::getInstance().clear();
  obj::pet::logic::data::local_data::getInstance().clear();
  obj::monster::logic::data::local_data::getInstance().clear();
  platform::placeholder::clear();
  stages::login::boot_services::reset();
  update::data_update::set_server_url("");
  sound::sound_output::set_current(nullptr);
  ui::popups::data_save::data_save::set_uploader(nullptr);
  ui::popups::option::obj::account_reset::clear();
  conf::clear();
  logic::enums::reset_metrics();
  logic::game::game_enum::DEACTIVATE_NOT_PAUSE = false;
  platform::juggler::reset_defaults();
  platform::event_loop::getInstance().clear();
  platform::display_object::collect_disposed();
  // The hub loads the text table when it is first made; a process reset has to load
  // it again, or every later text of the process reads as empty.
  logic::lang::lang_manager::getInstance().set_lang(logic::lang::lang_enum::LANG_KOR);
  // The features bind their save groups and join their resets as the game does at start, so
  // a test finds the real group of every built feature (the windows registered as the
  // program started); the binds refused since are those of this start.
  logic::save_data::info::save_obj_info_manager::getInstance().forget_refused_binds();
  service_installer::install_features();
}

void install_providers_of(std::initializer_list<const char*> in_owners) {
  for (const char* owner : in_owners)
    EXPECT_TRUE(logic::services::start_up_list::run(logic::services::start_up_phase::providers, owner))
        << owner << " joined no provider step";
}

void install_unit_providers() { install_providers_of({"unit", "team", "monster", "bullet", "skill"}); }

void start_clocks() {
  // The frame clocks count from now, so that the first frame is a whole frame.
  logic::game::game_manager::getInstance().reset_time();
  platform::juggler::real_time().advance_by_clock();
}

void frame(platform::display_stage* in_stage, double in_ms, bool in_game_clock) {
  if (auto* fake = dynamic_cast<platform::fake_clock*>(&platform::current_clock())) fake->advance(in_ms);
  static const std::function<void(double)> game_clock = [](double) { gpu_main::frame_clock(); };
  platform::application::frame_step(in_stage, in_ms / 1000, false, in_game_clock ? game_clock : nullptr);
}

void run_for(platform::display_stage* in_stage, double in_ms, double in_step_ms, bool in_game_clock) {
  for (double left = in_ms; left > 0; left -= in_step_ms)
    frame(in_stage, left < in_step_ms ? left : in_step_ms, in_game_clock);
}

bool frames_until(platform::display_stage* in_stage, const std::function<bool()>& in_done, double in_max_ms,
                  double in_step_ms, bool in_game_clock) {
  for (double t = 0; t < in_max_ms; t += in_step_ms) {
    if (in_done()) return true;
    frame(in_stage, in_step_ms, in_game_clock);
  }
  return in_done();
}

bool frames_until(platform::display_stage* in_stage, const std::function<bool()>& in_done, int in_max_frames,
                  double in_step_ms, bool in_game_clock) {
  for (int i = 0; i < in_max_frames; ++i) {
    if (in_done()) return true;
    frame(in_stage, in_step_ms, in_game_clock);
  }
  return in_done();
}

}  // namespace vesk::test

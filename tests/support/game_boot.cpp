/*
 * Brings the whole game up for a test and takes it down again. The steps build on each other:
 * boot_process resets the process and opens the store, boot_display then creates the layers and
 * loads the saved data, and boot_stages hangs the stages on those layers. Nearly all of the state
 * sits in process-wide singletons, so one booted game can exist at a time.
 */
#include "support/game_boot.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/clock.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "support/harness.h"

namespace vesk::test {

std::shared_ptr<platform::fake_clock> boot_process(const std::filesystem::path& in_db) {
  auto clock = platform::install_fake_clock();
  // Has to precede the setup below, because the reset drops the installed services and restores
  // the screen metrics.
  reset_all();
  platform::seed_random(7);
  logic::enums::set_screen_metrics(1360, 768, 768, 60);
  service_installer::install();
  logic::lang::lang_manager::getInstance().set_lang(0);
  std::filesystem::create_directories(in_db.parent_path());
  std::filesystem::remove(in_db);
  if (!platform::local_storage::getInstance().open(in_db.string())) return nullptr;
  return clock;
}

std::shared_ptr<platform::display_stage> boot_display() {
  auto display = platform::display_stage::create(1360, 768);
  auto& layers = common_lib::layer::gpu::layer_manager::getInstance();
  layers.init_layer();
  display->add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
  auto& boot = logic::game::boot_loader::getInstance();
  boot.set_state_data_load_complete();
  boot.load_saved_data();
  logic::game::game_manager::getInstance().set_gpu_root(common_lib::layer::gpu::layer_manager::instance_ptr());
  common_lib::image::image_manager::getInstance().asset_store().add_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, platform::placeholder::make_atlas("common"));
  return display;
}

void boot_stages(stage_factory in_factory) {
  auto& stages = common_lib::stage::stage_manager::getInstance();
  // The factory must be set before build_stages, which runs last, when the registry is already on
  // its layer.
  stages.set_stage_factory(std::move(in_factory));
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(common_lib::layer::layer_enum::LAYER_STAGE,
                                                               common_lib::stage::stage_manager::instance_ptr());
  stages.build_stages();
}

void shut_down(std::shared_ptr<platform::display_stage>& io_display) {
  // The reset comes before the store is emptied and refuses saves, so a manager that saves while
  // resetting cannot refill it. The clock goes last, so the earlier steps still run on the fake
  // one.
  reset_all();
  platform::local_storage::getInstance().clear();
  io_display.reset();
  platform::set_clock(nullptr);
}

}  // namespace vesk::test

/*
 * Connects the buff dolls to saving, resetting, booting and the service registry. The start-up
 * list runs two functions from here: one installs the service through which other code reaches the
 * dolls, the other binds the save group and joins the boot steps. Each callback fetches the
 * singleton it needs when it runs, so nothing here holds a pointer to one.
 */
#include "contents/buff_doll/buff_doll_installer.h"

#include <memory>

#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "contents/buff_doll/logic/data/save_data.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::buff_doll {

namespace {

// A stateless adapter: each call is passed on to the inventory, the timer or the doll rules, and
// their answer is returned unchanged.
struct buff_dolls : ::vesk::logic::services::buff_doll_service {
  static logic::buff_doll_info_manager& store() { return logic::buff_doll_info_manager::getInstance(); }
  static logic::buff_doll_time_manager& clock() { return logic::buff_doll_time_manager::getInstance(); }
  bool add_item(int32_t in_type) override { return store().add_item(in_type); }
  // Ownership is the presence of a record; the remaining time is not looked at.
  bool has_item(int32_t in_type) override { return store().get_item(in_type) != nullptr; }
  bool start_timer() override { return clock().start_timer(); }
  bool stop_timer() override { return clock().stop_timer(); }
  bool sub_remain_time() override { return clock().sub_remain_time(); }
  bool buy_period(int32_t in_seconds) override {
    return logic::buff_doll_manager::getInstance().buy_period(in_seconds);
  }
  // Charges the period marker and the gold and knight dolls. A magic doll keeps its time, because
  // the inventory skips it in this kind of charge.
  bool sub_remain_time_all(int32_t in_seconds) override { return store().sub_remain_time_period(in_seconds); }
};

}  // namespace

// Makes three kinds of connection: the save group under its key, the reset of saved data, and two
// steps on entering the game.
void buff_doll_installer::install() {
  (void)::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "buff_doll", logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "buff_doll", [] { (void)logic::buff_doll_info_manager::getInstance().reset(); });
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  boot.join_enter_game_step(14, "buff_doll",
                            [] { (void)logic::buff_doll_manager::getInstance().refresh_global_buff(false); });
  // Under a period the gold and knight dolls carry the period ratio; a doll put back on it
  // rebuilds the doll part, which step 14 filled from the old ratio.
  boot.join_enter_game_step(
      19, "buff_doll",
      [] {
        // Most starts find nothing to repair, and the buff is then not built a second time.
        if (logic::buff_doll_info_manager::getInstance().repair_period_ratio())
          (void)logic::buff_doll_manager::getInstance().refresh_global_buff(false);
      },
      1);
}

void buff_doll_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::buff_doll_service>(
      std::make_shared<buff_dolls>());
}

// The service and the features are registered in separate lists, providers and features.
VESK_START_UP(providers, buff_doll, &buff_doll_installer::install_providers)
VESK_START_UP(features, buff_doll, &buff_doll_installer::install)

}  // namespace vesk::contents::buff_doll

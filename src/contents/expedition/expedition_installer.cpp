/*
 * Connects the expedition manager to the rest of the program at start-up, in two steps. The
 * providers step puts a forwarding object into the service registry, so code in lower layers can
 * drive the expeditions without including the manager. The features step registers the expedition
 * table's loader and has the timer checked again whenever saved data is loaded or reset.
 */
#include "contents/expedition/expedition_installer.h"

#include <memory>

#include "contents/expedition/logic/data/local_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::expedition {

namespace {

logic::expedition_manager& manager() { return logic::expedition_manager::getInstance(); }

struct expeditions : ::vesk::logic::services::expedition_service {
  bool play_background() override { return manager().play_background(false); }
  bool check_stop_timer() override { return manager().check_stop_timer(); }
  bool start_timer(double in_period_sec) override { return manager().start_timer(in_period_sec); }
  bool stop_timer() override { return manager().stop_timer(); }
  bool gold_withdraw(int32_t in_dungeon_index) override { return manager().gold_withdraw(in_dungeon_index); }
  // The manager is itself the dispatcher, so a listener added through the service receives the
  // refresh event that dispatch_refresh() sends.
  platform::event_dispatcher& events() override { return manager(); }
};

}  // namespace

void expedition_installer::install() {
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  boot.register_table_loader_of<logic::data::local_data>("expedition");
  // The timer follows the loaded or reset records: it stops when none of them runs.
  boot.join_saved_data_reset("expedition", [] { (void)manager().check_stop_timer(); });
  // The static local is initialised on the first call alone, so a repeated install() adds no
  // second listener, and the handle is held until the process ends.
  static platform::listener_handle loaded = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(), ::vesk::logic::game::game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE,
      [](const platform::common_event&) { (void)manager().check_stop_timer(); });
}

void expedition_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::expedition_service>(
      std::make_shared<expeditions>());
}

VESK_START_UP(providers, expedition, &expedition_installer::install_providers)
VESK_START_UP(features, expedition, &expedition_installer::install)

}  // namespace vesk::contents::expedition

/*
 * Connects the berry feature to the program through two start-up steps. One registers a store that
 * forwards berry_store calls to the berry manager; the other binds the berry save data and joins
 * the reset of saved data. The store keeps no state of its own, so the manager remains the single
 * holder of the berries.
 */
#include "contents/berry/berry_installer.h"

#include <memory>
#include <utility>
#include <vector>

#include "contents/berry/api/berry_store.h"
#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/data/save_data.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::berry {

namespace {

// The berry store of the infinity tower.
struct store final : api::berry_store {
  static logic::berry_info_manager& berries() { return logic::berry_info_manager::getInstance(); }
  bool add(int in_type, double in_value) override { return berries().add(in_type, in_value); }
  // Builds a new list in the manager's index order and skips indexes without an item. It is a
  // snapshot: later changes to the store do not show in it.
  std::vector<api::berry_entry> entries() override {
    std::vector<api::berry_entry> out;
    for (int32_t index : berries().index_vec())
      if (const auto item = berries().get_item(index)) out.push_back({item->index, item->type, item->value});
    return out;
  }
  bool take_all() override { return berries().take_all(); }
  // The manager itself is the dispatcher, so listeners attach to it and not to the store object.
  platform::event_dispatcher& events() override { return berries(); }
};

}  // namespace

// Save data and reset are both registered under "berry". The reset callback captures nothing and
// fetches the manager when it runs.
void berry_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("berry",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "berry", [] { logic::berry_info_manager::getInstance().reset(); });
}

void berry_installer::install_providers() {
  ::vesk::logic::services::registry::install<api::berry_store>(std::make_shared<store>());
}

VESK_START_UP(providers, berry, &berry_installer::install_providers)
VESK_START_UP(features, berry, &berry_installer::install)

}  // namespace vesk::contents::berry

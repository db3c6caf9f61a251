/*
 * Connects the material code to the service registry, the save system and the saved-data reset.
 * Other code reaches materials through the service interface, whose adapter holds no state and
 * forwards to the two process-wide managers. Two start-up entries at the end run the two install
 * steps.
 */
#include "contents/material/material_installer.h"

#include <memory>

#include "contents/material/logic/data/material_data.h"
#include "contents/material/logic/data/save_data.h"
#include "contents/material/logic/material_info_manager.h"
#include "contents/material/logic/material_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::material {

namespace {

logic::material_info_manager& counts() { return logic::material_info_manager::getInstance(); }

// Questions about the table go to material_manager, and those about held counts to
// material_info_manager.
struct materials : ::vesk::logic::services::material_service {
  // The first call with a valid index also loads the table.
  bool has_data(int in_index) override { return logic::material_manager::getInstance().get_data(in_index) != nullptr; }
  void dispatch_slot_count_add(int in_index, int in_count) override {
    logic::material_manager::getInstance().dispatch_slot_count_add(in_index, in_count);
  }
  int32_t get_count(int32_t in_index) override { return counts().get_count(in_index); }
  bool use_item(int32_t in_index, int32_t in_count) override { return counts().use_item(in_index, in_count); }
  bool take_item(int32_t in_index, int32_t in_count, bool in_need_save) override {
    return counts().take_item(in_index, in_count, in_need_save);
  }
  std::string get_name(int32_t in_index) override {
    const auto row = logic::material_manager::getInstance().get_data(in_index);
    // An unknown index gives an empty name, which the reward text replaces with "#" and the index.
    return row ? row->name : "";
  }
  std::string get_pic_path(int32_t in_index) override {
    return logic::material_manager::getInstance().get_pic_path(in_index);
  }
  bool shake(int32_t in_index) override { return logic::material_manager::getInstance().shake(in_index); }
};

}  // namespace

// Binds the counts to the "material" save key. The reset joined here calls reset(), which empties
// the counts and also writes the empty state, unlike the clear() joined to the reset registry.
void material_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("material",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("material", [] { counts().reset(); });
}

void material_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::material_service>(std::make_shared<materials>());
}

// The service and the save wiring are registered under separate start-up groups, providers and
// features.
VESK_START_UP(providers, material, &material_installer::install_providers)
VESK_START_UP(features, material, &material_installer::install)

}  // namespace vesk::contents::material

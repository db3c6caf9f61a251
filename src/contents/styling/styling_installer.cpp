/*
 * Joins the styling package to the boot loader, the save manager and the service registry.
 * install() binds the save group, adds its reset, registers both table loaders and joins the dress
 * lookup; install_providers() publishes the styling service. The adapters hold no data: ownership
 * questions go to the info manager, costume and dress questions to the table lookups.
 */
#include "contents/styling/styling_installer.h"

#include <memory>

#include "contents/styling/logic/data/local_data.h"
#include "contents/styling/logic/data/styling_data.h"
#include "contents/styling/logic/info/save_data.h"
#include "contents/styling/logic/info/styling_info_manager.h"
#include "contents/styling/logic/styling_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/services/styling_service.h"
#include "obj/unit/model/dress_lookup.h"

namespace vesk::contents::styling {

namespace {

logic::info::styling_info_manager& owned() { return logic::info::styling_info_manager::getInstance(); }

struct costumes : ::vesk::logic::services::styling_service {
  bool add_item(int32_t in_index, bool in_need_save) override { return owned().add_item(in_index, in_need_save); }
  bool has_item(int32_t in_index) override { return owned().get_item(in_index).has_value(); }
  // -1 covers both an unknown costume and one whose dress has no record, so any other result names
  // a dress that the table holds.
  int32_t get_dress_index(int32_t in_index) override {
    const auto record = logic::styling_manager::getInstance().get_data(in_index);
    if (!record || !logic::dress_manager::getInstance().get_data(record->dress_index())) return -1;
    return record->dress_index();
  }
  // Returns a copy, or an empty string for an unknown costume, so the caller holds no reference
  // into the record.
  std::string get_name(int32_t in_index) override {
    const auto record = logic::styling_manager::getInstance().get_data(in_index);
    return record ? record->name() : std::string();
  }
};

// The heroine's dresses: the dress table's record of an index.
struct dresses : obj::unit::model::dress_lookup {
  const obj::unit::model::dress_data* dress(int in_dress_index) override {
    return logic::dress_manager::getInstance().get_data(in_dress_index);
  }
};

}  // namespace

void styling_installer::install() {
  auto& tables = ::vesk::logic::game::boot_loader::getInstance();
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("styling",
                                                                            logic::info::save_data::getInstance());
  // reset() empties the list and also saves it, so the old costumes do not return with the next
  // load.
  tables.join_saved_data_reset("styling", [] { (void)owned().reset(); });
  // The names match those the loaders pass to their base constructor.
  tables.register_table_loader_of<logic::data::dress_local_data>("dress");
  tables.register_table_loader_of<logic::data::local_data>("styling");
  // Here, not in a wiring step: a program that leaves the feature out has no dresses.
  ::vesk::logic::services::registry::join<obj::unit::model::dress_lookup>(std::make_shared<dresses>());
}

void styling_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::styling_service>(std::make_shared<costumes>());
}

VESK_START_UP(providers, styling, &styling_installer::install_providers)
VESK_START_UP(features, styling, &styling_installer::install)

}  // namespace vesk::contents::styling

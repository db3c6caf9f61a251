/*
 * Connects the ingredient singletons to the save system, the reset of saved data and the service
 * registry. Callers of the service reach a thin adapter that keeps no state and passes each call
 * on: counts and saving go to the inventory, while names, pictures, slot positions and the shake
 * signal go to the ingredient manager. Both install steps are registered at the bottom with the
 * start-up macro, each under its own phase.
 */
#include "contents/ingredient/ingredient_installer.h"

#include <memory>

#include "contents/ingredient/logic/data/save_data.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/logic/ingredient_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::ingredient {

namespace {

// Fetches the singleton at each use, so neither the adapter nor the reset callback stores a
// reference to it.
logic::ingredient_info_manager& inventory() { return logic::ingredient_info_manager::getInstance(); }

struct ingredients : ::vesk::logic::services::ingredient_service {
  bool take_item(int32_t in_type, int32_t in_count, bool in_need_save) override {
    return inventory().take_item(in_type, in_count, in_need_save);
  }
  bool use_item(int32_t in_type, int32_t in_count, bool in_need_save) override {
    return inventory().use_item(in_type, in_count, in_need_save);
  }
  bool save() override { return inventory().save(); }
  int32_t get_count(int32_t in_type) override { return inventory().get_count(in_type); }
  std::string get_name(int32_t in_type) override { return logic::ingredient_manager::getInstance().get_name(in_type); }
  // Turns the position struct into a plain x, y pair. Only a type outside 0 to 3 gives nullopt; a
  // known type whose slot was not laid out yet gives its initial position.
  std::optional<std::pair<double, double>> get_pos_info(int32_t in_type) override {
    const auto pos = logic::ingredient_manager::getInstance().get_pos_info(in_type);
    if (!pos) return std::nullopt;
    return std::pair{pos->x, pos->y};
  }
  bool shake(int32_t in_type) override { return logic::ingredient_manager::getInstance().shake(in_type); }
  std::shared_ptr<platform::texture> get_tex(int32_t in_type) override {
    return logic::ingredient_manager::getInstance().get_tex(in_type);
  }
  std::shared_ptr<platform::texture> get_slot_tex() override {
    return logic::ingredient_manager::getInstance().get_slot_tex();
  }
};

}  // namespace

// The name "ingredient" is used for both the save group and the reset entry. The reset callback
// empties the inventory and also saves it, so the emptied list replaces the stored one.
void ingredient_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("ingredient",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("ingredient", [] { inventory().reset(); });
}

void ingredient_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::ingredient_service>(
      std::make_shared<ingredients>());
}

// The service and the save wiring are registered separately: the adapter under providers, the save
// group and reset under features.
VESK_START_UP(providers, ingredient, &ingredient_installer::install_providers)
VESK_START_UP(features, ingredient, &ingredient_installer::install)

}  // namespace vesk::contents::ingredient

#include "contents/pet_deck/pet_deck_installer.h"

#include <memory>

#include "contents/pet_deck/logic/data/save_data.h"
#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"
#include "contents/pet_deck/logic/pet_deck_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/pet_deck_service.h"
#include "logic/services/registry.h"

namespace vesk::contents::pet_deck {

namespace {

struct pet_decks : ::vesk::logic::services::pet_deck_service {
  static logic::pet_deck_manager& manager() { return logic::pet_deck_manager::getInstance(); }
  bool refund() override { return manager().refund(); }
  bool refresh_global_buff(bool in_need_dispatch) override { return manager().refresh_global_buff(in_need_dispatch); }
  bool refresh_global_buff_enemy() override { return manager().refresh_global_buff_enemy(); }
};

}  // namespace

void pet_deck_installer::install() {
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("pet_deck",
                                                                          logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "pet_deck", [] { (void)logic::info::pet_deck_info_manager::getInstance().reset(); });
}

void pet_deck_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::pet_deck_service>(std::make_shared<pet_decks>());
}

}  // namespace vesk::contents::pet_deck

#include "obj/animal/animal_installer.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/mission/api/new_day.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/animal_service.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/data/local_data.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/data/save_data_shop.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/animal/ui/my_animal_list.h"
#include "obj/team/my_side_parts.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::animal {

namespace {

// The animals' records (unit type 7).
struct animal_records : ::vesk::logic::services::null_unit_record_service {
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    return logic::util::animal_manager::getInstance().get_data(in_unit_index).get();
  }
};

// The player's animals: their list and its refresh after the player placed them.
struct my_animals : ::vesk::logic::services::null_my_side_service {
  std::shared_ptr<::vesk::obj::unit::unit_list> make_unit_list(
      int in_unit_type, std::shared_ptr<platform::display_object_container> in_sky,
      std::shared_ptr<platform::display_object_container> in_ground, int in_team) override {
    if (in_unit_type != ::vesk::obj::unit::unit_enum::UNIT_TYPE_ANIMAL) return nullptr;
    return std::make_shared<ui::my_animal_list>(std::move(in_sky), std::move(in_ground), in_team);
  }
  bool refresh_animal_list(::vesk::obj::unit::unit_list& in_list) override {
    auto* list = dynamic_cast<ui::my_animal_list*>(&in_list);
    return list && list->refresh();
  }
};

// The opponent's animal buffs for a PvP battle.
struct animals final : ::vesk::logic::services::animal_service {
  bool refresh_global_buff_enemy() override {
    return logic::util::animal_manager::getInstance().refresh_global_buff_enemy();
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::unit::unit_record_parts>(7, std::make_shared<animal_records>());
  ::vesk::logic::services::registry::join<::vesk::obj::team::my_side_parts>("animal", std::make_shared<my_animals>());
}
VESK_START_UP(wiring, animal, &join_shares)

}  // namespace

namespace {

// Grants animal 0 and the animals earned free in the infinity dungeon (every animal in
// test builds); saves once when any was new, then rebuilds the animal global buffs.
void check_animal_take() {
  const auto positions = logic::data::local_data::getInstance().index_vec();
  if (positions.empty()) return;
  const int best =
      ::vesk::logic::services::dungeons().get_max_stage_all_time(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY);
  auto& owned = logic::info::animal_info_manager::getInstance();
  bool added = false;
  for (int p : positions) {
    auto row = p < 0 ? nullptr : logic::util::animal_manager::getInstance().get_data(p);
    if (!row) continue;
    if (!::vesk::conf::is_test() && (row->take_stage() < 1 || row->buy_cost() > 0 || best <= row->take_stage()))
      continue;
    added = owned.add_item(p, false, false) || added;
  }
  added = owned.add_item(logic::data::animal_enum::INDEX_SPI, false, false) || added;
  if (added) owned.save();
  logic::util::animal_manager::getInstance().refresh_global_buff(false);
}

}  // namespace

void animal_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("animal", logic::data::save_data::getInstance());
  groups.bind("animal_shop", logic::data::save_data_shop::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("animal", [] {
    logic::info::animal_info_manager::getInstance().reset();
    logic::info::animal_shop_info_manager::getInstance().reset();
  });
  ::vesk::logic::game::boot_loader::getInstance().join_enter_game_step(17, "animal", &check_animal_take);
  // A new day draws a new set of piece offers.
  ::vesk::contents::mission::api::new_day::getInstance().join(
      "animal_shop", [] { (void)logic::info::animal_shop_info_manager::getInstance().reset(); },
      ::vesk::contents::mission::api::new_day_order_animal_shop,
      [] { return nlohmann::json(logic::info::animal_shop_info_manager::getInstance().bought()); },
      [](const nlohmann::json& in_seen) {
        (void)logic::info::animal_shop_info_manager::getInstance().reset_again(in_seen);
      });
}

void animal_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::animal_service>(std::make_shared<animals>());
}

VESK_START_UP(providers, animal, &animal_installer::install_providers)
VESK_START_UP(features, animal, &animal_installer::install)

}  // namespace vesk::obj::animal

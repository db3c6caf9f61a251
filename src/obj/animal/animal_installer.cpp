#include "obj/animal/animal_installer.h"

#include <memory>

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/start_up.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/save_data.h"
#include "obj/animal/logic/data/save_data_shop.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/unit/unit_record_parts.h"

namespace vesk::obj::animal {

namespace {

// The animals' records (unit type 7).
struct animal_records : ::vesk::obj::unit::unit_record_parts::part {
  const ::vesk::obj::unit::data::unit_local_data* get_unit_local_data(int, int in_unit_index) override {
    return logic::util::animal_manager::getInstance().get_data(in_unit_index).get();
  }
};

// The kind's shares join when the program starts: they are wiring, and a test that
// installs the unit core's or crafting services finds them whatever it installs itself.
[[maybe_unused]] const bool shares_joined = [] {
  ::vesk::obj::unit::unit_record_parts::join(7, std::make_shared<animal_records>());
  return true;
}();

}  // namespace

void animal_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("animal", logic::data::save_data::getInstance());
  groups.bind("animal_shop", logic::data::save_data_shop::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("animal", [] {
    logic::info::animal_info_manager::getInstance().reset();
    logic::info::animal_shop_info_manager::getInstance().reset();
  });
}

VESK_START_UP(features, animal, &animal_installer::install)

}  // namespace vesk::obj::animal

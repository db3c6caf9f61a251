#include "obj/pet/pet_installer.h"

#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/pet/logic/data/save_data.h"
#include "obj/pet/logic/data/save_fix_free_data.h"
#include "obj/pet/logic/data/save_free_data.h"
#include "obj/pet/logic/data/save_party_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_fix_free/pet_fix_free_info_manager.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"

namespace vesk::obj::pet {

void pet_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("pet_v2", logic::data::save_data::getInstance());
  groups.bind("pet_free", logic::data::save_free_data::getInstance());
  groups.bind("pet_party", logic::data::save_party_data::getInstance());
  groups.bind("pet_fix_free", logic::data::save_fix_free_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("pet", [] {
    logic::info::pet_info_manager::getInstance().reset();
    logic::pet_free::pet_free_info_manager::getInstance().reset();
    logic::party_info::pet_party_info_manager::getInstance().reset();
    logic::pet_fix_free::pet_fix_free_info_manager::getInstance().reset(true);
  });
}

}  // namespace vesk::obj::pet

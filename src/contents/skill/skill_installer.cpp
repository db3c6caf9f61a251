#include "contents/skill/skill_installer.h"

#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"

namespace vesk::contents::skill {

void skill_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("skill", logic::data::save_data::getInstance());
  groups.bind("skill_etc", logic::data::save_data_etc::getInstance());
  groups.bind("skill_set", logic::data::save_data_set::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("skill", [] {
    logic::info::skill_info_manager::getInstance().reset();
    logic::set_info::skill_set_info_manager::getInstance().reset();
  });
}

}  // namespace vesk::contents::skill

#include "contents/skill/skill_installer.h"

#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "logic/save_data/info/save_obj_info_manager.h"

namespace vesk::contents::skill {

void skill_installer::install() {
  auto& groups = vesk::logic::save_data::info::save_obj_info_manager::getInstance();
  groups.bind("skill", logic::data::save_data::getInstance());
  groups.bind("skill_etc", logic::data::save_data_etc::getInstance());
  groups.bind("skill_set", logic::data::save_data_set::getInstance());
}

}  // namespace vesk::contents::skill

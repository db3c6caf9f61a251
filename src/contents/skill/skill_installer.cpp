#include "contents/skill/skill_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/skill/logic/active_data/local_data.h"
#include "contents/skill/logic/data/local_data.h"
#include "contents/skill/logic/data/save_data.h"
#include "contents/skill/logic/data/save_data_etc.h"
#include "contents/skill/logic/data/save_data_set.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/passive_data/local_data.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_hero_data/local_data.h"
#include "contents/skill/logic/skill_monster_data/local_data.h"
#include "contents/skill/ui/monster_skill_card/monster_skill_card.h"
#include "contents/skill/ui/monster_skill_special_ability/monster_skill_special_ability.h"
#include "contents/skill/ui/skill_detail/skill_detail.h"
#include "contents/skill/ui/skill_home/skill_home.h"
#include "contents/skill/ui/skill_reset_confirm/skill_reset_confirm.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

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
  // The skill tables load with the boot's tables, the use rows before the skill rows that
  // read them and the shop rows last; without them no skill casts and the shop is empty.
  auto& tables = vesk::logic::game::boot_loader::getInstance();
  tables.register_table_loader_of<logic::active_data::local_data>("skill_active");
  tables.register_table_loader_of<logic::passive_data::local_data>("skill_passive");
  tables.register_table_loader_of<logic::skill_monster_data::local_data>("skill_monster");
  tables.register_table_loader_of<logic::data::local_data>("skill");
  tables.register_table_loader_of<logic::skill_hero_data::local_data>("skill_hero");
  using common_lib::popup::popup_enums;
  auto& kinds = vesk::ui::popup::gpu::popup_factory::getInstance();
  kinds.add_kind<ui::skill_home::skill_home>(popup_enums::POPUP_SKILL_HOME);
  kinds.add_kind<ui::skill_home::skill_home_pvp>(popup_enums::POPUP_SKILL_HOME_PVP);
  kinds.add_kind<ui::skill_detail::skill_detail>(popup_enums::POPUP_SKILL_DETAIL);
  kinds.add_kind<ui::skill_reset_confirm::skill_reset_confirm>(popup_enums::POPUP_SKILL_RESET_CONFIRM);
  kinds.add_kind<ui::monster_skill_card::monster_skill_card>(popup_enums::POPUP_MONSTER_SKILL_CARD);
  kinds.add_kind<ui::monster_skill_special_ability::monster_skill_special_ability>(
      popup_enums::POPUP_MONSTER_SKILL_SPECIAL_ABILITY);
}

}  // namespace vesk::contents::skill

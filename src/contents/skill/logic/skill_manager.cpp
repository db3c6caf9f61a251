#include "contents/skill/logic/skill_manager.h"

#include "conf.h"
#include "contents/skill/logic/data/local_data.h"
#include "contents/skill/logic/data/skill_data.h"
#include "contents/skill/logic/skill_enum.h"
#include "contents/skill/logic/skill_hero_data/local_data.h"
#include "contents/skill/logic/skill_hero_data/skill_hero_data.h"
#include "contents/skill/logic/skill_monster_data/skill_monster_data.h"
#include "contents/skill/logic/skill_neighbour_hooks.h"

namespace vesk::contents::skill::logic {

skill_manager& skill_manager::getInstance() {
  static skill_manager instance;
  return instance;
}

std::shared_ptr<data::skill_data> skill_manager::get_data(int32_t in_skill_index) const {
  return data::local_data::getInstance().get_data_using_index(in_skill_index);
}

std::shared_ptr<skill_hero_data::skill_hero_data> skill_manager::get_skill_hero_data(int32_t in_row) const {
  if (in_row < 0) return nullptr;
  return skill_hero_data::local_data::getInstance().get_data_using_index(in_row);
}

std::shared_ptr<skill_hero_data::skill_hero_data> skill_manager::get_skill_hero_data_using_skill_index(
    int32_t in_skill_index) const {
  if (in_skill_index < 0) return nullptr;
  return skill_hero_data::local_data::getInstance().get_data_using_skill_index(in_skill_index);
}

bool skill_manager::is_dark_layer_visible_skill(int32_t in_skill_index) const {
  if (in_skill_index < 0) return false;
  switch (in_skill_index) {
    case 4:
    case 13:
    case 20:
    case 53:
    case 54:
    case 75:
    case 78:
    case 79:
      return false;
    default:
      return true;
  }
}

bool skill_manager::is_active_skill(int32_t in_skill_index) const {
  return is_active_skill_using_data(get_data(in_skill_index).get());
}

bool skill_manager::is_active_skill_using_data(const data::skill_data* in_data) const {
  return in_data && in_data->use_type() == skill_enum::USE_TYPE_ACTIVE;
}

bool skill_manager::is_action_type_attack(int32_t in_skill_index) const {
  const auto row = get_data(in_skill_index);
  return row && row->action_type() == skill_enum::ACTION_TYPE_ATTACK;
}

bool skill_manager::is_percent_ratio(int32_t in_skill_index) const {
  return in_skill_index != 45 && in_skill_index != 113;
}

bool skill_manager::is_revival_type(int32_t in_skill_index) const {
  return in_skill_index == static_cast<int32_t>(skill_enum::INDEX_REVIVAL) ||
         in_skill_index == static_cast<int32_t>(skill_enum::INDEX_REVIVAL_HERO);
}

bool skill_manager::is_not_enable_equip_dual(int32_t in_skill_index) const {
  return in_skill_index == static_cast<int32_t>(skill_enum::INDEX_SHIELD) ||
         in_skill_index == static_cast<int32_t>(skill_enum::INDEX_CLOCKING_ALL);
}

bool skill_manager::is_active_but_passive(int32_t in_skill_index, bool in_include_105) const {
  if (in_skill_index == 45 || in_skill_index == 113) return true;
  return in_skill_index == 105 && in_include_105;
}

bool skill_manager::has_monster_skill_special_ability(int32_t in_skill_index) const {
  const auto row = get_data(in_skill_index);
  if (!row || !row->monster_data()) return false;
  const auto monster = skill_neighbour_hooks::monster_of()(row->monster_data()->monster_index());
  return monster && monster->has_special_ability;
}

int32_t skill_manager::get_target_side(int32_t in_target_type) const {
  switch (in_target_type) {
    case skill_enum::TARGET_TYPE_ALL_LEFT:
    case skill_enum::TARGET_TYPE_GROUND_LEFT:
    case skill_enum::TARGET_TYPE_SKY_LEFT:
      return skill_enum::TARGET_SIDE_LEFT;
    case skill_enum::TARGET_TYPE_ALL_RIGHT:
    case skill_enum::TARGET_TYPE_GROUND_RIGHT:
    case skill_enum::TARGET_TYPE_SKY_RIGHT:
      return skill_enum::TARGET_SIDE_RIGHT;
    default:
      return skill_enum::TARGET_SIDE_NONE;
  }
}

int32_t skill_manager::get_pos_type(int32_t in_target_type) const {
  switch (in_target_type) {
    case skill_enum::TARGET_TYPE_GROUND_LEFT:
    case skill_enum::TARGET_TYPE_GROUND_RIGHT:
      return 0;
    case skill_enum::TARGET_TYPE_SKY_LEFT:
    case skill_enum::TARGET_TYPE_SKY_RIGHT:
      return 1;
    default:
      return -1;
  }
}

uint32_t skill_manager::get_color(int32_t in_equip_type) const {
  return in_equip_type == skill_enum::EQUIP_TYPE_MONSTER_SKILL ? skill_enum::TXT_COLOR_MONSTER_SKILL
                                                               : skill_enum::TXT_COLOR_SKILL;
}

std::string skill_manager::get_empty_img_path(int32_t in_slot) const {
  return conf::cdnurl() + "images/" +
         (in_slot == skill_enum::SLOT_MONSTER_SKILL ? "overview_img/skill/empty_monster.png"
                                                    : "overview_img/skill/empty.png");
}

bool skill_manager::is_set_index_pvp(int32_t in_set_index) const { return in_set_index == skill_enum::SET_INDEX_PVP; }

bool skill_manager::refresh_global_buff(bool /*in_is_reset*/) {
  ++refresh_global_buff_count_;
  return true;
}

}  // namespace vesk::contents::skill::logic

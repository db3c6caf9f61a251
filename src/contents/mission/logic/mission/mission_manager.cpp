/*
 * Answers questions about missions by joining three sources: the table of levels, the table of
 * lines, and the player's progress in mission_info_manager. A level row names its line through
 * base_index(), and the same index reaches the line's base record and its progress info. The hunt
 * and pet star hooks translate a game event into a line index and hand the counting to
 * mission_info_manager::add_value.
 */
#include "contents/mission/logic/mission/mission_manager.h"

#include "contents/mission/logic/converter/converter_monster_mission_manager.h"
#include "contents/mission/logic/mission/data/local_data.h"
#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/mission_enum.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::mission::logic::mission {

using vesk::logic::lang::lang_manager;

mission_manager& mission_manager::getInstance() {
  static mission_manager instance;
  return instance;
}

std::shared_ptr<data::mission_data> mission_manager::get_data(int32_t in_row) {
  return data::local_data::getInstance().get_data(in_row);
}

// Scans the level rows in table order and returns the first that matches both line and level, so
// the cost grows with the table. A level the table does not have gives nullptr, which callers must
// expect.
std::shared_ptr<data::mission_data> mission_manager::get_data_using_lv(int32_t in_index, int32_t in_level) {
  if (in_index < 0) return nullptr;
  auto& levels = data::local_data::getInstance();
  for (int32_t row : levels.rows()) {
    auto found = levels.get_data(row);
    if (found && found->base_index() == in_index && found->level() == in_level) return found;
  }
  return nullptr;
}

std::shared_ptr<data::mission_base_data> mission_manager::get_base_data(int32_t in_index) {
  return data::base_local_data::getInstance().get_data(in_index);
}

std::string mission_manager::str_name(const data::mission_base_data* in_data) {
  if (!in_data) return {};
  return lang_manager::fill("<{0}>", {in_data->name()});
}

std::string mission_manager::str_desc(const data::mission_data* in_data) {
  if (!in_data) return {};
  const auto base = get_base_data(in_data->base_index());
  if (!base) return {};
  // The goal number goes into the line's own description first; the finished sentence then becomes
  // {1} of the outer text.
  const std::string goal =
      lang_manager::fill(base->desc(), {vesk::logic::game::UserCurrency::thousandsSeperate(in_data->clear_value())});
  return lang_manager::fill("- {0} : {1}",
                            {lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::GOAL), goal});
}

// A count below 1 or a monster whose lookup gives a negative index changes nothing and returns
// false. The two false flags ask for neither a save nor a refresh, unlike the pet star hook below,
// which asks for both.
bool mission_manager::add_monster_hunt_mission(int32_t in_monster_index, int32_t in_count) {
  if (in_count < 1) return false;
  const int line = converter::converter_monster_mission_manager::getInstance().get_mission_index(in_monster_index);
  if (line < 0) return false;
  return mission_info_manager::getInstance().add_value(line, in_count, false, false);
}

// Stars 3, 4 and 5 each have their own line; for example, reaching star 4 adds 1 to
// INDEX_PET_STAR_ADD_2 alone. Other star values count nowhere.
bool mission_manager::add_pet_star_add_mission(int32_t in_star) {
  int32_t line = -1;
  switch (in_star) {
    case 3:
      line = mission_enum::INDEX_PET_STAR_ADD_1;
      break;
    case 4:
      line = mission_enum::INDEX_PET_STAR_ADD_2;
      break;
    case 5:
      line = mission_enum::INDEX_PET_STAR_ADD_3;
      break;
    default:
      return false;
  }
  return mission_info_manager::getInstance().add_value(line, 1, true, true);
}

bool mission_manager::is_complete_mission(const data::mission_data* in_data) {
  if (!in_data) return false;
  const auto info = mission_info_manager::getInstance().get_info(in_data->base_index());
  if (!info) return false;
  // A line standing at level 4 has levels 1 to 3 behind it, so those are complete, while level 4
  // itself counts only once did_complete() holds for the line.
  return info->did_complete() || info->level() > in_data->level();
}

int32_t mission_manager::total_count() { return static_cast<int32_t>(data::local_data::getInstance().rows().size()); }

int32_t mission_manager::complete_count() {
  int32_t count = 0;
  for (int32_t row : data::local_data::getInstance().rows()) {
    if (row < 0) continue;
    const auto found = get_data(row);
    if (found && is_complete_mission(found.get())) ++count;
  }
  return count;
}

}  // namespace vesk::contents::mission::logic::mission

/*
 * Holds the fixed table of picture stories and decides whether clearing a main dungeon stage
 * starts one. The constructor turns the rows into story_data items, which the lookups search by
 * index or by stage. check_start passes a stage through the test, tutorial and watched checks,
 * then stores the story's index and changes to the story stage. Whether a story was watched is
 * asked of story_data_manager; nothing here marks it as watched.
 */
#include "contents/story/logic/story_manager.h"

#include <array>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/story/logic/story_data_manager.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::story::logic {

namespace {
// One table row without its index, which comes from the row's place; literal types let the table
// be constexpr.
struct story_row {
  const char* folder;
  int img_count;
  int stage_id;
  int show_stage_lv;
};

// In index order from 1: the intro, then one story per hundred stages.
constexpr std::array<story_row, 21> rows{{
    {"intro", 8, common_lib::stage::stage_enum::ID_DUNGEON_STORY, -1},
    {"stage_100", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 100},
    {"stage_200", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 200},
    {"stage_300", 6, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 300},
    {"stage_400", 6, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 400},
    {"stage_500", 6, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 500},
    {"stage_600", 8, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 600},
    {"stage_700", 7, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 700},
    {"stage_800", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 800},
    {"stage_900", 3, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 900},
    {"stage_1000", 6, common_lib::stage::stage_enum::ID_WORLD, 1000},
    {"stage_1100", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1100},
    {"stage_1200", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1200},
    {"stage_1300", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1300},
    {"stage_1400", 4, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1400},
    {"stage_1500", 4, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1500},
    {"stage_1600", 4, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1600},
    {"stage_1700", 4, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1700},
    {"stage_1800", 4, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1800},
    {"stage_1900", 5, common_lib::stage::stage_enum::ID_DUNGEON_STORY, 1900},
    {"stage_2000", 8, common_lib::stage::stage_enum::ID_WORLD, 2000},
}};
}  // namespace

story_manager& story_manager::getInstance() {
  static story_manager instance;
  // Only the reserved index is reset; the story items are fixed data and stay.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.reserved_show_index_ = -1; });
  (void)joined;
  return instance;
}

story_manager::story_manager() {
  items_.reserve(rows.size());
  // The place in the table sets the index: "stage_100" is the second row and gets 2, as
  // INDEX_STAGE_100 says. A row put in the middle would shift the later indexes, and saved lists
  // of watched stories hold those numbers.
  int index = 1;
  for (const auto& row : rows)
    items_.emplace_back(index++, std::string("full_img/story/") + row.folder + "/", row.img_count, row.stage_id,
                        row.show_stage_lv);
}

// The pointer leads into items_, so it holds only while that list is unchanged; an unknown index
// gives null.
const story_data* story_manager::get_data(int in_index) const {
  for (const auto& item : items_)
    if (item.index() == in_index) return &item;
  return nullptr;
}

const story_data* story_manager::get_data_using_stage_lv(int32_t in_stage_lv) const {
  // The intro's stage is -1, so without this guard a stage of -1 would find it.
  if (in_stage_lv < 1) return nullptr;
  // Only an exact match counts: 300 finds the story with index 4, 301 finds none.
  for (const auto& item : items_)
    if (item.show_stage_lv() == in_stage_lv) return &item;
  return nullptr;
}

int story_manager::get_stage_id(int in_index) const {
  const auto* data = get_data(in_index);
  return data ? data->stage_id() : -1;
}

bool story_manager::check_start(int32_t in_stage_lv, bool in_check_tutorial) {
  // Balancing runs are never interrupted by a story.
  if (conf::is_balancing_test() || conf::is_balancing_test_auto_level_up()) return false;
  if (in_check_tutorial && ::vesk::logic::services::tutorial().is_playing(0)) return false;
  const auto* data = get_data_using_stage_lv(in_stage_lv);
  if (!data) return false;
  // A watched story does not start again.
  if (story_data_manager::getInstance().is_exist(data->index())) return false;
  // Stored before the stage change, so the index is already in place for whatever that change
  // runs.
  reserved_show_index_ = data->index();
  (void)::vesk::logic::services::stages().change_stage(common_lib::stage::stage_enum::ID_STORY);
  // True means the change was asked for; the result of change_stage is not looked at.
  return true;
}

}  // namespace vesk::contents::story::logic

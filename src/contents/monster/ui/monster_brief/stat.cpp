/*
 * Builds a column of stat rows between the top and bottom parts set up by the base panel, and
 * fills it for one monster and level. The numbers come from stat_group::make_stat, the same
 * calculation the card's rows use, but are written as text by the stat manager. Rows are made once
 * in build and only their text changes afterwards.
 */
#include "contents/monster/ui/monster_brief/stat.h"

#include "contents/monster/ui/monster_brief/stat_group.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::monster::ui::monster_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<stat> stat::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<stat>();
  panel->build(in_atlas);
  return panel;
}

void stat::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  init_top(in_atlas, 20, WIDTH - 90, 24);
  // Rows are 36 apart: the first is at 68, the thirteenth at 500, and the bottom part starts at
  // 540.
  double y = 68;
  for (int id : ROW_IDS) {
    auto row = stat_item::create(id);
    row->set_position(20, static_cast<float>(y));
    add_child(row);
    rows_.push_back(row);
    y += stat_item::HEIGHT + 2;
  }
  init_bottom(in_atlas, y + 4);
  // A close button without a measurable width is given a 40 by 40 size.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
}

bool stat::set_info(const obj::monster::logic::data::monster_data* in_data, int in_lv) {
  auto values = stat_group::make_stat(in_data, in_lv);
  if (!values) return false;
  auto& stats = obj::unit::stat::stat_manager::getInstance();
  for (const auto& row : rows_)
    row->set_value_text(stats.str_stat(row->stat_index(), values->get_stat_value_int(row->stat_index()), false, true));
  kit::set_text(txt_level_.get(), stats.str_level(in_lv));
  return true;
}

void stat::dispose() {
  if (is_disposed()) return;
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  stat_panel::dispose();
}

}  // namespace vesk::contents::monster::ui::monster_brief

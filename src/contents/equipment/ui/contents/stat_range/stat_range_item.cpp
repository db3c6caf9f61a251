/*
 * Shows one stat range as two text fields side by side, the name on the left and the range on the
 * right. The row is reused, so set_info writes every property that differs between a main and an
 * extra stat, and reset only empties the texts.
 */
#include "contents/equipment/ui/contents/stat_range/stat_range_item.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_minmax_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents::stat_range {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<stat_range_item> stat_range_item::create(double in_text_size) {
  auto row = platform::make_node<stat_range_item>();
  row->text_size_ = in_text_size;
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  // text_height works from text_size_, which therefore has to be set first. A size of 18 gives 18
  // * 1.4 = 25.2.
  const double h = row->text_height();
  row->txt_name_ = kit::init_text(row.get(), 0, 0, 150, h, in_text_size, COLOR_MAIN, font, "left", "center");
  row->txt_value_ = kit::init_text(row.get(), 150, 0, 150, h, in_text_size, 0xFFFFFF, font, "right", "center");
  return row;
}

void stat_range_item::set_info(const logic::stat_data::equipment_stat_minmax_data& in_range, bool in_is_add_stat) {
  is_add_stat_ = in_is_add_stat;
  const std::string name = obj::unit::stat::stat_manager::getInstance().str_name(in_range.index());
  kit::set_text(txt_name_.get(), in_is_add_stat ? "+ " + name : name);
  // Set on every fill, because the same row may have shown the other kind before; reset leaves the
  // colour alone.
  txt_name_->set_color(in_is_add_stat ? COLOR_EXTRA : COLOR_MAIN);
  kit::set_text(txt_value_.get(), logic::equipment_manager::getInstance().str().str_stat_min_max(&in_range, false));
}

void stat_range_item::reset() {
  is_add_stat_ = false;
  kit::set_text(txt_name_.get(), "");
  kit::set_text(txt_value_.get(), "");
}

void stat_range_item::dispose() {
  if (is_disposed()) return;
  txt_name_ = kit::clear_text(txt_name_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::contents::stat_range

/*
 * Turns an item record's ability pool into a column of text lines. Each fill first drops the old
 * lines, then adds one line per pool entry, and each new line is placed by measuring the one
 * before it. The order of adding is therefore the order on screen, and a line's position depends
 * on the text already set on its predecessor.
 */
#include "contents/equipment/ui/contents/ability_range/ability_range_group.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_minmax_data.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/logic/data/local_data.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents::ability_range {

using kit = ::vesk::ui::util::gpu::util;

namespace {
// The height of one line's text box, not the distance between lines; that comes from the measured
// text, so neighbouring boxes may overlap.
constexpr double LINE_BOX_HEIGHT = 80;
}  // namespace

std::shared_ptr<ability_range_group> ability_range_group::create(double in_text_size) {
  auto group = platform::make_node<ability_range_group>();
  group->text_size_ = in_text_size;
  return group;
}

void ability_range_group::clear_lines() {
  for (auto& line : lines_) line = kit::clear_text(line);
  lines_.clear();
}

void ability_range_group::add_line(const std::string& in_text) {
  // The position is read before the new line joins lines_, so it is measured from the previous
  // line.
  auto line = kit::init_text(this, 0, new_text_pos_y(), LINE_WIDTH, LINE_BOX_HEIGHT, text_size_, LINE_COLOR,
                             common_lib::font::font_finder::getInstance().normal_font(), "left", "top");
  kit::set_text(line.get(), in_text);
  lines_.push_back(std::move(line));
}

void ability_range_group::add_pool_lines(const logic::stat_obj::stat_obj_data& in_data, int32_t in_skill_index) {
  const auto& pool = in_data.ability_vec();
  // A record without a pool adds no lines, and the fill still counts as done.
  if (!pool) return;
  auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  for (const auto& range : *pool) add_line(abilities.str_ability_minmax_using_data(&range, in_skill_index));
}

bool ability_range_group::set_info(const logic::data::equipment_data* in_data) {
  // A null record returns before clear_lines, so the lines of the last fill stay.
  if (!in_data) return false;
  clear_lines();
  // Equipment passes -1 as the skill index, where a ring pet passes the caller's skill.
  add_pool_lines(*in_data, -1);
  // A sub index of -1 means the record has no sub-equipment; an index without a local record adds
  // no line either.
  if (const int32_t sub_index = in_data->equipment_sub_index(); sub_index != -1)
    if (auto sub = obj::equipment_sub::logic::data::local_data::getInstance().get_data(sub_index)) add_line(sub->str());
  return true;
}

bool ability_range_group::set_info_ring_pet(const logic::stat_obj::stat_obj_data* in_data, int32_t in_skill_index) {
  if (!in_data) return false;
  clear_lines();
  add_pool_lines(*in_data, in_skill_index);
  return true;
}

double ability_range_group::new_text_pos_y() const {
  if (lines_.empty()) return 0;
  auto& last = *lines_.back();
  const double h = last.text_bounds().height;
  // With the last line at y 40, a measured height of 38 puts the next at 78. When the bounds
  // report no height, 1.25 times the font size stands in: size 16 gives 20, so the next is at 60.
  return last.y() + (h > 0 ? h : last.font_size() * 1.25);
}

void ability_range_group::dispose() {
  if (is_disposed()) return;
  clear_lines();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::contents::ability_range

/*
 * Fills the card of an item the player does not own, straight from its equipment record. set_info
 * sets the head parts, gives the record to the stat range and ability range groups, words the
 * extra stat count, and then stacks the three blocks by their measured heights. The blocks are
 * created at the same spot, so the layout is right only after a successful set_info.
 */
#include "contents/equipment/ui/contents/equipment_content_not_have.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/contents/ability_range/ability_range_group.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<equipment_content_not_have> equipment_content_not_have::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_stat_spacing, double in_stat_text_size) {
  auto card = platform::make_node<equipment_content_not_have>();
  // Both values must be in place before build, since init_stat hands them to the row group, which
  // takes them only at creation.
  card->stat_spacing_ = in_stat_spacing;
  card->stat_text_size_ = in_stat_text_size;
  card->build(in_atlas);
  // The second divider sits at a fixed height, while the blocks here move with the number of rows,
  // so it is hidden. The image exists only once build has run.
  if (card->img_line2()) card->img_line2()->set_visible(false);
  return card;
}

void equipment_content_not_have::init_stat() {
  stat_range_group_ = stat_range::stat_range_group::create(stat_spacing_, stat_text_size_);
  stat_range_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y));
  add_child(stat_range_group_);
}

void equipment_content_not_have::init_ability() {
  ability_range_group_ = ability_range::ability_range_group::create();
  ability_range_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y));
  add_child(ability_range_group_);
  // Placed at CONTENT_Y for now and hidden below; set_info moves it under the ability lines. Its
  // width leaves the CONTENT_X margin on both sides.
  txt_count_ = kit::init_text(this, CONTENT_X, CONTENT_Y, WIDTH - 2 * CONTENT_X, 26, 17, 0x9ED8FF,
                              common_lib::font::font_finder::getInstance().normal_font(), "left", "center");
  txt_count_->set_visible(false);
}

bool equipment_content_not_have::set_info(int32_t in_equipment_index, int32_t, int32_t, int32_t) {
  const auto& eq = logic::equipment_manager::getInstance();
  const auto record = eq.get_data(in_equipment_index);
  const auto base = record ? eq.get_base_data(record->base_index()) : nullptr;
  if (!record || !base) return false;
  const int32_t grade = record->grade();
  set_pic(record->index(), static_cast<int32_t>(base->index()), grade);
  set_grade(grade, base->type());
  // A record has no reinforcement of its own, so the name and the badge both get level 0.
  set_name(base->name(), record->unit_type(), grade, 0, record->index());
  set_reinforcement_lv(0);
  stat_range_group_->set_info(record.get());
  ability_range_group_->set_info(record.get());

  auto& texts = vesk::logic::lang::lang_manager::getInstance();
  const int32_t min = record->add_stat_count_min();
  const int32_t max = record->add_stat_count_max();
  // A maximum below 1 hides the line. Equal bounds such as 2 and 2 use the text with one number,
  // filled with "2"; bounds of 1 and 3 use the text with two, filled with "1" and "3".
  if (max < 1) {
    txt_count_->set_visible(false);
  } else {
    using vesk::logic::lang::lang_enum;
    const std::string text =
        min == max
            ? texts.fill(texts.get_text(lang_enum::EQUIPMENT_RANDOM_DESC1), {std::to_string(max)})
            : texts.fill(texts.get_text(lang_enum::EQUIPMENT_RANDOM_DESC2), {std::to_string(min), std::to_string(max)});
    kit::set_text(txt_count_.get(), text);
    txt_count_->set_visible(true);
  }
  // Each part starts directly under the one above it, so a record with fewer ranges
  // moves the ability lines and the count up.
  const double ability_y = stat_range_group_->y() + stat_range_group_->text_height();
  // The heights are valid only after both groups were filled above. With the default spacing of 28
  // and text size of 18, three visible rows reach 2 * 28 + 25.2 = 81.2, so the ability lines start
  // at 184 + 81.2 = 265.2.
  ability_range_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(ability_y));
  txt_count_->set_position(static_cast<float>(CONTENT_X),
                           static_cast<float>(ability_y + ability_range_group_->text_height()));
  return true;
}

void equipment_content_not_have::dispose() {
  if (is_disposed()) return;
  stat_range_group_ = kit::clear_sprite(stat_range_group_);
  ability_range_group_ = kit::clear_sprite(ability_range_group_);
  txt_count_ = kit::clear_text(txt_count_);
  equipment_content_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::contents

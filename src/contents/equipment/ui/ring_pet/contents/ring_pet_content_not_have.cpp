/*
 * Fills the card of a ring pet table row with the stat and ability ranges of its record and, if
 * the card was created with descriptions, up to three explaining lines. set_info sets the head,
 * fills both range groups, places the abilities below the stats, and then chooses the texts,
 * visibility and position of the lines by count and grade. None of the hooks for hiding or
 * revealing blocks is overridden, so the ranges stay visible while the name and picture are
 * revealed.
 */
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/contents/ability_range/ability_range_group.h"
#include "contents/equipment/ui/contents/stat_range/stat_range_group.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::contents {

using kit = ::vesk::ui::util::gpu::util;
using ui::contents::ability_range::ability_range_group;
using ui::contents::stat_range::stat_range_group;
using ::vesk::logic::lang::lang_manager;

namespace {
// Serves as both the height of a description field and the step from one field to the next.
constexpr double DESC_LINE_H = 40;
constexpr double DESC_GAP = 12;
// The ring pet card sets its ranges tighter than the equipment card.
constexpr double RING_PET_STAT_SPACING = 22;
}  // namespace

std::shared_ptr<ring_pet_content_not_have> ring_pet_content_not_have::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, bool in_is_show_desc) {
  auto card = platform::make_node<ring_pet_content_not_have>();
  // Must be set before build, which calls init_ability, where the flag decides whether the
  // description fields are made at all.
  card->is_show_desc_ = in_is_show_desc;
  card->build(in_atlas, OFFSET_Y);
  if (card->img_line2()) card->img_line2()->set_visible(false);
  return card;
}

void ring_pet_content_not_have::init_stat() {
  stat_range_group_ = stat_range_group::create(RING_PET_STAT_SPACING);
  // With the offset of 10 that create passes, the blocks start at 236 - 10 = 226.
  stat_range_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y - offset_y()));
  add_child(stat_range_group_);
}

void ring_pet_content_not_have::init_ability() {
  ability_range_group_ = ability_range_group::create();
  ability_range_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(CONTENT_Y - offset_y()));
  add_child(ability_range_group_);
  // A card without descriptions leaves the three fields null; set_info checks the same flag and
  // returns before using them.
  if (!is_show_desc_) return;
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  for (auto* field : {&txt_stat_count_, &txt_ability_count_, &txt_desc_}) {
    *field = kit::init_text(this, CONTENT_X, CONTENT_Y, DESC_WIDTH, DESC_LINE_H, 14, ORANGE, font, "left", "top");
    (*field)->set_outline(2, 0x1A1A1A);
    (*field)->set_visible(false);
  }
  // This text is the same for every record, so it is set once here; the two count lines depend on
  // the record and are filled in set_info.
  kit::set_text(txt_desc_.get(), lang_manager::getInstance().get_text_using_str("RING_PET_DESC1"));
}

// The dungeon index is ignored because nothing worn is compared here. An unknown table index
// returns false before any part changes.
bool ring_pet_content_not_have::set_info(int32_t in_ring_pet_index, int32_t) {
  const auto record = logic::ring_pet::ring_pet_manager::getInstance().get_data(in_ring_pet_index);
  if (!record) return false;
  const int32_t skill_index = get_skill_index(record->pet_index());
  // A table row is not an owned copy, so it is shown at reinforcement level 0 with its abilities
  // marked as not enabled.
  set_head(in_ring_pet_index, record->name(), record->grade(), 0, false);
  stat_range_group_->set_info(record.get());
  ability_range_group_->set_info_ring_pet(record.get(), skill_index);
  // Follows the filling of the stat ranges, whose height it needs. No gap is added here, unlike on
  // the owned card: a text height of 100 puts the abilities at 226 + 100 = 326.
  const double ability_y = stat_range_group_->y() + stat_range_group_->text_height();
  ability_range_group_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(ability_y));

  if (!is_show_desc_) return true;
  auto& texts = lang_manager::getInstance();
  const int32_t min = record->add_stat_count_min();
  const int32_t max = record->add_stat_count_max();
  // A maximum below 1 means no random stats, so the line is hidden. Otherwise a fixed count takes
  // the text with one number and a range the text with two: 2 to 2 fills in "2", while 1 to 3
  // fills in "1" and "3".
  if (max < 1) {
    txt_stat_count_->set_visible(false);
  } else {
    kit::set_text(txt_stat_count_.get(),
                  min == max
                      ? lang_manager::fill(texts.get_text_using_str("EQUIPMENT_RANDOM_DESC1"), {std::to_string(min)})
                      : lang_manager::fill(texts.get_text_using_str("EQUIPMENT_RANDOM_DESC2"),
                                           {std::to_string(min), std::to_string(max)}));
    txt_stat_count_->set_visible(true);
  }
  if (record->ability_count_max() >= 1)
    kit::set_text(txt_ability_count_.get(), lang_manager::fill(texts.get_text_using_str("ABILITY_RANDOM_DESC"),
                                                               {std::to_string(record->ability_count_min())}));
  const bool is_unique = record->grade() == logic::ring_pet::ring_pet_enum::GRADE_UNIQUE;
  txt_ability_count_->set_visible(is_unique);
  txt_desc_->set_visible(is_unique);
  if (is_unique) {
    // Beside the card's right edge, one under the other.
    const double x = width() + DESC_GAP;
    // The lines start level with the stat block and go down by 40, at y 226, 266 and 306. Each
    // field takes its step whether or not it is visible, so the lower lines do not move up when
    // the stat count is hidden.
    double y = CONTENT_Y - offset_y();
    for (const auto& field : {txt_stat_count_, txt_ability_count_, txt_desc_}) {
      field->set_position(static_cast<float>(x), static_cast<float>(y));
      y += DESC_LINE_H;
    }
  } else {
    // For other grades only the stat count line can show, and it stands inside the card at the y
    // of the ability block.
    txt_stat_count_->set_position(static_cast<float>(CONTENT_X), static_cast<float>(ability_y));
  }
  return true;
}

void ring_pet_content_not_have::dispose() {
  if (is_disposed()) return;
  stat_range_group_ = kit::clear_sprite(stat_range_group_);
  ability_range_group_ = kit::clear_sprite(ability_range_group_);
  txt_stat_count_ = kit::clear_text(txt_stat_count_);
  txt_ability_count_ = kit::clear_text(txt_ability_count_);
  txt_desc_ = kit::clear_text(txt_desc_);
  // Comes last because the base marks the end of the teardown; the guard above makes a second call
  // do nothing.
  ring_pet_content_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::contents

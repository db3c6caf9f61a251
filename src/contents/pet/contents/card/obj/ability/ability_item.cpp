/*
 * Writes one ability line as two text fields side by side, a star count and a description,
 * coloured alike by whether the stars are reached. The owner decides that and passes it in;
 * nothing is compared here. Filling and showing are separate steps, so a filled line stays hidden
 * until show is called.
 */
#include "contents/pet/contents/card/obj/ability/ability_item.h"

#include <string>

#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::obj::ability {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// Tall enough for three wrapped rows; the line's height is that of its laid-out text.
constexpr double BOX_HEIGHT = 72;
}  // namespace

std::shared_ptr<ability_item> ability_item::create(double in_text_width, double in_text_size) {
  auto item = platform::make_node<ability_item>();
  item->build(in_text_width, in_text_size);
  return item;
}

void ability_item::build(double in_text_width, double in_text_size) {
  // The star box is a little taller than its font: size 16 gives 22.4. The description starts at
  // 44 and gets the remaining width, so 300 in total leaves it 256 to wrap in.
  txt_star_ = kit::init_text(this, 0, 0, STAR_WIDTH, in_text_size * 1.4, in_text_size, COLOR_UNREACHED, texts::font(),
                             "left", "top");
  txt_desc_ = kit::init_text(this, STAR_WIDTH, 0, in_text_width - STAR_WIDTH, BOX_HEIGHT, in_text_size, COLOR_UNREACHED,
                             texts::font(), "left", "top");
}

bool ability_item::set_info(const ::vesk::logic::ability::ability_stat_data* in_data, int32_t in_need_star,
                            bool in_is_reached, int32_t in_skill_index) {
  if (!in_data) return false;
  // The text is made and tested before a field is touched, so a refusal cannot leave the line half
  // changed.
  const std::string desc =
      ::vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(in_data, in_skill_index);
  if (desc.empty()) return false;
  need_star_ = in_need_star;
  is_reached_ = in_is_reached;
  const uint32_t color = in_is_reached ? COLOR_REACHED : COLOR_UNREACHED;
  kit::set_text(txt_star_.get(), std::to_string(in_need_star) + "★");
  kit::set_text(txt_desc_.get(), desc);
  txt_star_->set_color(color);
  txt_desc_->set_color(color);
  return true;
}

void ability_item::reset() {
  // -1 marks a line that holds no ability. Visibility is not changed here; the group hides the
  // line itself.
  need_star_ = -1;
  is_reached_ = false;
  kit::set_text(txt_star_.get(), "");
  kit::set_text(txt_desc_.get(), "");
}

double ability_item::text_height() const {
  if (!txt_desc_) return 0;
  const double h = const_cast<platform::text_field&>(*txt_desc_).text_bounds().height;
  // Falls back to one row when the text measures no height: size 16 gives 20. An emptied line can
  // therefore still report a height, so callers must check that it is visible.
  return h > 0 ? h : txt_desc_->font_size() * 1.25;
}

void ability_item::dispose() {
  if (is_disposed()) return;
  // From here on text_height answers 0 if the field is gone.
  txt_star_ = kit::clear_text(txt_star_);
  txt_desc_ = kit::clear_text(txt_desc_);
  need_star_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::obj::ability

/*
 * Shows one stat as a name, a value and a coloured difference from the worn item's stat. Filling
 * the texts and fading them are separate: set_info_using_data never touches alpha, so a row hidden
 * for the reveal stays hidden until reset or show_ani. The hide, show and reset methods all stop
 * running fades first, since an old tween would otherwise keep changing the alpha they set.
 */
#include "obj/hero/ui/equipment_manage/detail/stat/stat_item.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::hero::ui::equipment_manage::detail::stat {

using kit = ::vesk::ui::util::gpu::util;

namespace {
platform::juggler& tween_clock() { return platform::juggler::real_time(); }
}  // namespace

std::shared_ptr<stat_item> stat_item::create(double in_text_size) {
  auto row = platform::make_node<stat_item>();
  row->build(in_text_size);
  return row;
}

void stat_item::build(double in_text_size) {
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  // The columns span 0 to 130 for the name, 130 to 220 for the value, and from 224 to the row's
  // end for the difference.
  txt_name_ = kit::init_text(this, 0, 0, 130, HEIGHT, in_text_size, 0xE8DCC0, font, "left", "center");
  txt_value_ = kit::init_text(this, 130, 0, 90, HEIGHT, in_text_size, 0xFFFFFF, font, "right", "center");
  txt_diff_ = kit::init_text(this, 224, 0, WIDTH - 224, HEIGHT, in_text_size - 2, COLOR_SAME, font, "left", "center");
}

void stat_item::set_info_using_data(const unit::stat::stat_data& in_stat, const unit::stat::stat_data* in_worn,
                                    bool in_is_show_diff) {
  auto& stats = unit::stat::stat_manager::getInstance();
  kit::set_text(txt_name_.get(), stats.str_name(in_stat.index()));
  kit::set_text(txt_value_.get(), stats.str_stat(in_stat.index(), in_stat.value(), false, false));
  if (!in_is_show_diff) {
    kit::set_text(txt_diff_.get(), "");
    return;
  }
  // A stat the worn item lacks is all gain.
  const double diff = in_stat.value() - (in_worn ? in_worn->value() : 0);
  // Values that differ only by rounding noise read as equal.
  if (std::abs(diff) < 1e-9) {
    txt_diff_->set_color(COLOR_SAME);
    kit::set_text(txt_diff_.get(), "-");
    return;
  }
  // The sign is carried by arrow and colour, so the number is written without it: 12 against a
  // worn 15 gives a diff of -3, shown as a down arrow with 3.
  txt_diff_->set_color(diff > 0 ? COLOR_UP : COLOR_DOWN);
  kit::set_text(txt_diff_.get(),
                std::string(diff > 0 ? "▲" : "▼") + stats.str_stat(in_stat.index(), std::abs(diff), false, false));
}

void stat_item::reset() {
  stop_tweens();
  for (const auto& t : {txt_name_, txt_value_, txt_diff_}) {
    kit::set_text(t.get(), "");
    t->set_alpha(1);
  }
  set_alpha(1);
}

void stat_item::hidden_for_ani() {
  // Only the row's own alpha drops to 0 here; the texts keep theirs.
  stop_tweens();
  set_alpha(0);
}

void stat_item::hidden_value() {
  stop_tweens();
  // The name stays readable while value and difference wait for show_ani.
  txt_value_->set_alpha(0);
  txt_diff_->set_alpha(0);
}

void stat_item::show_ani() {
  stop_tweens();
  const auto self = std::static_pointer_cast<stat_item>(shared_from_this());
  // Row and texts have separate alphas, so all three are faded to 1; this undoes either way of
  // hiding.
  tween_clock().tween_to(self, SHOW_ANI_TIME)->fade_to(1);
  tween_clock().tween_to(txt_value_, SHOW_ANI_TIME)->fade_to(1);
  tween_clock().tween_to(txt_diff_, SHOW_ANI_TIME)->fade_to(1);
}

void stat_item::stop_tweens() {
  if (is_disposed()) return;
  tween_clock().remove_tweens(std::static_pointer_cast<stat_item>(shared_from_this()));
  // The null check covers a call made before build has created the texts.
  for (const auto& t : {txt_value_, txt_diff_})
    if (t) tween_clock().remove_tweens(t);
}

void stat_item::dispose() {
  if (is_disposed()) return;
  // Fades must stop while the text pointers are still set, because stop_tweens uses them to find
  // the tweens to remove.
  stop_tweens();
  txt_name_ = kit::clear_text(txt_name_);
  txt_value_ = kit::clear_text(txt_value_);
  txt_diff_ = kit::clear_text(txt_diff_);
  display_object_container::dispose();
}

}  // namespace vesk::obj::hero::ui::equipment_manage::detail::stat

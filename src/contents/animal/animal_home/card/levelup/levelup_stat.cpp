/*
 * Draws a stat row as two texts, the value on the left and the gain on the right. Each fill method
 * writes both texts and makes the row visible, so a row can switch between attack, buff, blank and
 * hidden without being rebuilt.
 */
#include "contents/animal/animal_home/card/levelup/levelup_stat.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_enum.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::card::levelup {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;

namespace {
// One decimal at most: 0.005 -> "0.5%", 0.1 -> "10%".
std::string percent(double in_ratio) {
  const double v = vesk::obj::unit::stat::stat_manager::convert_to_percent(in_ratio);
  char buf[32];
  // Whole values drop the decimal. The test is on the unrounded value, so 12.04 is not whole and
  // prints as "12.0%".
  if (v == std::floor(v))
    std::snprintf(buf, sizeof buf, "%.0f%%", v);
  else
    std::snprintf(buf, sizeof buf, "%.1f%%", v);
  return buf;
}
}  // namespace

std::shared_ptr<levelup_stat> levelup_stat::create() {
  auto row = platform::make_node<levelup_stat>();
  // The value takes the left 310 units and the gain the remaining 110, right-aligned, which fills
  // the row's 420.
  row->txt_ = kit::init_text(row.get(), 0, 0, WIDTH - 110, HEIGHT, 17, 0xFFFFFF, texts::font(), "left", "center");
  row->txt_inc_ =
      kit::init_text(row.get(), WIDTH - 110, 0, 110, HEIGHT, 17, 0x00FF00, texts::font(), "right", "center");
  row->set_touchable(false);
  return row;
}

// Also makes the row visible again, which undoes an earlier set_hidden.
void levelup_stat::reset() {
  kit::set_text(txt_.get(), "");
  kit::set_text(txt_inc_.get(), "");
  set_visible(true);
}

void levelup_stat::set_inc(double in_inc, bool in_is_max) {
  kit::set_text(txt_inc_.get(), in_is_max || in_inc <= 0 ? "" : "+" + percent(in_inc));
}

void levelup_stat::set_info_active(double in_attack_ratio, double in_inc, bool in_is_max) {
  kit::set_text(txt_.get(),
                texts::text(vesk::logic::lang::lang_enum::ANIMAL_STAT_ATTACK) + " " + percent(in_attack_ratio));
  set_inc(in_inc, in_is_max);
  set_visible(true);
}

void levelup_stat::set_info_buff(const vesk::logic::ability::ability_stat_data& in_ability, double in_inc,
                                 bool in_is_max) {
  // The ability is used only to build the text for this call; the row stores no pointer to it.
  kit::set_text(txt_.get(), vesk::logic::ability::ability_manager::getInstance().str_ability_using_data(&in_ability));
  set_inc(in_inc, in_is_max);
  set_visible(true);
}

// Leaves the texts as they are; reset or either fill method brings the row back.
void levelup_stat::set_hidden() { set_visible(false); }

void levelup_stat::dispose() {
  if (is_disposed()) return;
  txt_ = kit::clear_text(txt_);
  txt_inc_ = kit::clear_text(txt_inc_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::animal_home::card::levelup

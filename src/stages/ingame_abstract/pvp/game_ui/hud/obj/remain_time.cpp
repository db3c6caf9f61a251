/*
 * Shows the fight's remaining seconds as a label above a clock reading, both in one text field.
 * The widget counts nothing itself: it keeps the value of the last set_info until the next one,
 * and showing or hiding it leaves the text alone.
 */
#include "stages/ingame_abstract/pvp/game_ui/hud/obj/remain_time.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util_time.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui::hud {

std::shared_ptr<remain_time> remain_time::create() {
  auto widget = platform::make_node<remain_time>();
  widget->build();
  return widget;
}

void remain_time::build() {
  txt_ = platform::text_field::create(BOX_W, BOX_H, "", common_lib::font::font_finder::getInstance().normal_font(),
                                      FONT_SIZE, COLOR);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
}

bool remain_time::set_info(double in_seconds) {
  // There is no text field before build or after dispose.
  if (!txt_) return false;
  const auto& texts = logic::lang::lang_manager::getInstance();
  // For 300 seconds the second line reads 05:00.
  txt_->set_text(texts.get_text_using_str("REMAIN_TIME2") + "\n" + logic::util::util_time::time_to_str_num(in_seconds));
  return true;
}

bool remain_time::show() {
  set_visible(true);
  return true;
}

bool remain_time::hide() {
  set_visible(false);
  return true;
}

void remain_time::dispose() {
  txt_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::hud

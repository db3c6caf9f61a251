/*
 * Makes a picture button, optionally with a caption on top, that forwards taps to one stored
 * callback. The type picks the picture, and the presence of a callback decides whether the button
 * reacts to touch.
 */
#include "ui/common/alarm.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common {

using kit = util::gpu::util;

std::shared_ptr<alarm> alarm::create(const std::string& in_caption, std::function<void()> in_callback, int in_type) {
  auto a = platform::make_node<alarm>();
  a->callback_ = std::move(in_callback);
  const char* name = in_type == TYPE_EXCLAMATION    ? "alarm/btn_exclamation_8"
                     : in_type == TYPE_QUESTION     ? "alarm/btn_question_8"
                     : in_type == TYPE_QUESTION_BIG ? "alarm/btn_question_big_15"
                                                    : "alarm/bg";
  // The button's handler keeps a plain pointer: the alarm owns the button, and an owning pointer
  // here would form a cycle.
  auto* raw = a.get();
  a->btn_ = kit::init_btn_using_texture(
      raw, common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", name), nullptr,
      [raw](const platform::common_event&) {
        if (raw->callback_) raw->callback_();
      },
      0, 0, true);
  if (a->btn_ && !a->callback_) a->btn_->set_touchable(false);
  // The caption belongs to the default type -1. Another unlisted type, such as 5, gets the plain
  // badge without text.
  if (in_type == -1) {
    a->txt_ = kit::init_text(raw, 5, 2, 29, 40, 20, 0xFFFFFF, common_lib::font::font_finder::getInstance().noto_bold(),
                             "center");
    a->txt_->set_text(in_caption);
  }
  return a;
}

void alarm::dispose() {
  if (is_disposed()) return;
  // The button goes before the callback its handler reads.
  btn_ = kit::clear_btn(btn_);
  txt_ = kit::clear_text(txt_);
  callback_ = nullptr;
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common

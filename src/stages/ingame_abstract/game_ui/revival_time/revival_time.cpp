#include "stages/ingame_abstract/game_ui/revival_time/revival_time.h"

#include <string>

#include "common_lib/font/bitmap_font_gpu.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::revival_time {

std::shared_ptr<revival_time> revival_time::create() { return platform::make_node<revival_time>(); }

revival_time::revival_time() {
  txt_ = platform::text_field::create(130, 70, "", common_lib::font::bitmap_font_gpu::texture_font_noto_bold_stroke_3,
                                      24, 0xFF0000);
  txt_->set_halign(platform::h_align::center);
  txt_->set_valign(platform::v_align::center);
  txt_->set_bold(true);
  // The design's line spacing of -30 belongs to a bitmap font with a much taller line
  // box; on this renderer it lays the two lines over each other, so none is added.
  txt_->set_leading(0);
  add_child(txt_);
  set_visible(true);
}

bool revival_time::set_time(int in_seconds) {
  if (!txt_) return false;
  if (in_seconds < 1) {
    txt_->set_text("");
    set_visible(false);
    return true;
  }
  txt_->set_text("Revival\n" + std::to_string(in_seconds));
  set_visible(true);
  return true;
}

void revival_time::hide() { set_visible(false); }

void revival_time::dispose() {
  if (txt_) txt_->remove_from_parent();
  txt_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::revival_time

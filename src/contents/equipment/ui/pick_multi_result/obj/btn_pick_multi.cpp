/*
 * Builds the pick-again button out of a picture button and two text lines laid over it, and turns
 * a press into the widget's own EVENT_CLICK. The owner listens on the widget, not on the inner
 * button, and calls set_info() with the cards held before showing it. After dispose() a press
 * sends nothing and set_info() returns false.
 */
#include "contents/equipment/ui/pick_multi_result/obj/btn_pick_multi.h"

#include <string>

#include "contents/equipment/ui/screen_text.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::pick_multi_result::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<btn_pick_multi> btn_pick_multi::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<btn_pick_multi>();
  // The button belongs to the widget, so a strong reference in its callback would form a cycle
  // that is never freed.
  std::weak_ptr<btn_pick_multi> weak = out;
  out->btn_ = kit::init_btn(
      out.get(), in_atlas, "btn_pick", "",
      [weak](const platform::common_event&) {
        if (auto s = weak.lock(); s && !s->is_disposed()) s->dispatch_event_with(EVENT_CLICK, 0);
      },
      0, 0, true);
  texts::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  // The caption covers y 6 to 38 and the count 38 to 64, both inside the height of 70.
  out->txt_caption_ = kit::init_text(out.get(), 0, 6, WIDTH, 32, 20, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(out->txt_caption_.get(), screen_text::text("GACHA_10"));
  out->txt_count_ = kit::init_text(out.get(), 0, 38, WIDTH, 26, 16, 0xFFE08A, texts::font(), "center", "center");
  // The texts lie over the button and would otherwise take the presses meant for it.
  out->txt_caption_->set_touchable(false);
  out->txt_count_->set_touchable(false);
  return out;
}

bool btn_pick_multi::set_info(int32_t in_count) {
  if (in_count < 1 || !txt_count_) return false;
  kit::set_text(txt_count_.get(), screen_text::fill(screen_text::text("GACHA_10_COUNT"), {std::to_string(in_count)}));
  return true;
}

void btn_pick_multi::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_caption_ = kit::clear_text(txt_caption_);
  txt_count_ = kit::clear_text(txt_count_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::pick_multi_result::obj

/*
 * Builds an atlas button with a translated label beneath it and sends an event when it is pressed.
 * Two widgets share build() and differ only in the label's text key and colour. When the picture
 * cannot be found the widget stays empty, so its button can be null.
 */
#include "ui/common/card/btn_stat.h"

#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::common::card {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<btn_stat> btn_stat::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_name) {
  auto widget = platform::make_node<btn_stat>();
  widget->build(in_atlas, in_name, "STAT_ALL", 0xFFFFFF);
  return widget;
}

std::shared_ptr<btn_ring_pet_overview> btn_ring_pet_overview::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name) {
  auto widget = platform::make_node<btn_ring_pet_overview>();
  widget->build(in_atlas, in_name, "RING_PET", 0xFF5050);
  return widget;
}

void btn_stat::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_name,
                     const std::string& in_label, uint32_t in_color) {
  // Checked before anything is made, so a missing atlas or texture leaves neither button nor
  // label.
  if (!in_atlas || !in_atlas->get_texture(in_name)) return;
  // The cast gives the callback a btn_stat to work on. shared_from_this() needs an owning
  // shared_ptr, which is why build() runs after make_node() and not in a constructor.
  std::weak_ptr<btn_stat> weak = std::static_pointer_cast<btn_stat>(shared_from_this());
  btn_ = kit::init_btn(
      this, in_atlas, in_name, "",
      platform::weak_call(weak, [](btn_stat& in_self,
                                   const platform::common_event&) { (void)in_self.dispatch_event_with(EVENT_CLICK); }),
      0, 0, true);
  texts::fit_placeholder(btn_.get(), in_atlas, SIZE, SIZE);
  // Reads the button's size, so it must follow fit_placeholder(). The box reaches 16 past the
  // button on both sides: for a width of 60 it runs from -16 to 76, which keeps the text centred
  // below.
  txt_label_ =
      kit::init_text(this, -16, btn_->height(), btn_->width() + 32, 20, 13, in_color, texts::font(), "center", "top");
  // The label is a text key, looked up once here; a later language change does not reach it by
  // itself.
  kit::set_text(txt_label_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_label));
}

void btn_stat::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_label_ = kit::clear_text(txt_label_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::common::card

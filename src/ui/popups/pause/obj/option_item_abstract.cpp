/*
 * Builds a row from a caption and two boxes and runs the switch: a box's click calls the kind's
 * hook, which stores the setting, and refresh then reads it back and calls set_on or set_off. The
 * setting itself is never kept here, so the row shows what the store holds.
 */
#include "ui/popups/pause/obj/option_item_abstract.h"

#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/pause/obj/option_btn.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::pause::obj {

using kit = ui::util::gpu::util;

void option_item_abstract::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  txt_ = kit::init_text(this, 0, 0, 152, 34, 20, COLOR_ON, popups_util::font(), "left", "center");
  kit::set_text(txt_.get(), str_);
  auto slot = in_atlas ? in_atlas->get_texture("slot_20") : nullptr;
  auto check = in_atlas ? in_atlas->get_texture("check") : nullptr;
  btn_on_ = option_btn::create(slot, check);
  btn_off_ = option_btn::create(slot, check);
  popups_util::fit_placeholder(btn_on_.get(), in_atlas, 40, 40);
  popups_util::fit_placeholder(btn_off_.get(), in_atlas, 40, 40);
  add_child(btn_on_);
  add_child(btn_off_);
  btn_on_->set_x(136);
  btn_off_->set_x(180);
  // The hook must run before refresh; the other way round the row would show the value from before
  // the tap.
  child_listeners_.push_back(platform::listen(*btn_on_, option_btn::EVENT_CLICK, [this](const platform::common_event&) {
    onTouchOn();
    refresh();
  }));
  child_listeners_.push_back(
      platform::listen(*btn_off_, option_btn::EVENT_CLICK, [this](const platform::common_event&) {
        onTouchOff();
        refresh();
      }));
  // This reaches the kind's own refresh because make calls init only after the whole object is
  // constructed; from the base constructor the empty base version would run.
  refresh();
}

void option_item_abstract::set_txt_width(double in_width) {
  if (txt_) txt_->set_box(static_cast<float>(in_width), txt_->height());
}

void option_item_abstract::set_btn_on_x(double in_x) {
  if (btn_on_) btn_on_->set_x(static_cast<float>(in_x));
}

void option_item_abstract::set_btn_off_x(double in_x) {
  if (btn_off_) btn_off_->set_x(static_cast<float>(in_x));
}

void option_item_abstract::set_on() {
  // Disabling a box is what shows its check, so the selected side gets false and the other side
  // stays open to taps.
  if (btn_on_) btn_on_->set_enabled(false);
  if (btn_off_) btn_off_->set_enabled(true);
  if (txt_) txt_->set_color(COLOR_ON);
}

void option_item_abstract::set_off() {
  if (btn_on_) btn_on_->set_enabled(true);
  if (btn_off_) btn_off_->set_enabled(false);
  if (txt_) txt_->set_color(COLOR_OFF);
}

void option_item_abstract::dispose() {
  if (is_disposed()) return;
  txt_ = kit::clear_text(txt_);
  btn_on_ = kit::clear_sprite(btn_on_);
  btn_off_ = kit::clear_sprite(btn_off_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::popups::pause::obj

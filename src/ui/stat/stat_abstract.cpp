#include "ui/stat/stat_abstract.h"

#include "logic/game/UserCurrency.h"
#include "logic/util/util.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/touch.h"
#include "ui/util/gpu/ui_resource.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::stat {

using kit = util::gpu::util;
using util::gpu::ui_resource;

void stat_abstract::construct() {
  init();
  add_event();
}

void stat_abstract::init_bg() {
  img_bg_ = kit::init_img(this, ui_resource::getInstance().get_atlas("common"), "goods/bg", 0, 0, -1, true);
}

void stat_abstract::init_img_icon(const std::string& in_name, double in_scale) {
  img_icon_ = kit::init_img(this, ui_resource::getInstance().get_atlas("common"), in_name, 20, 17);
  if (!img_icon_) return;
  img_icon_->set_pivot(img_icon_->width() / 2, img_icon_->height() / 2);
  img_icon_->set_scale(static_cast<float>(in_scale));
}

void stat_abstract::init_text() {
  txt_num_ = kit::init_text(this, 31, 0, 131, 34, 20, 0x000000, ui_resource::getInstance().noto_bold(), "right", "center");
  set_text(0);
}

void stat_abstract::init_btn() {
  btn_plus_ = kit::init_btn(this, ui_resource::getInstance().get_atlas("common"), "goods/btn_plus", "",
                            [this](const platform::common_event&) { onClickPlus(); }, 166, -1, true);
}

bool stat_abstract::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  add_event_listener(
      platform::display_events::TOUCH,
      [this](const platform::common_event& in_e) {
        // The plus button's own trigger acts for touches on it.
        const platform::touch* t = platform::get_touch(in_e, this, platform::touch_phase::ended);
        if (!t) return;
        if (btn_plus_ && t->is_touching(btn_plus_.get())) return;
        onClickPlus();
      },
      this);
  return true;
}

bool stat_abstract::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  remove_event_listeners(platform::display_events::TOUCH);
  return true;
}

bool stat_abstract::set_text(double in_value) {
  if (!txt_num_) return false;
  return kit::set_text(txt_num_.get(), logic::game::UserCurrency::thousandsSeperate(logic::util::util::round(in_value)));
}

void stat_abstract::dispose() {
  if (is_disposed()) return;
  remove_event();
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_num_ = kit::clear_text(txt_num_);
  img_icon_ = kit::clear_img(img_icon_, false);
  btn_plus_ = kit::clear_btn(btn_plus_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::stat

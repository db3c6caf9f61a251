/*
 * Builds a button widget out of a pressable texture with a caption, an icon and a price laid over
 * it. create makes the node first and build then fills it, since build takes a weak pointer to the
 * widget and that needs a shared owner already in place. A press on the inner button goes out
 * again as the widget's own event, so listeners attach to the widget. The price is filled in
 * separately by set_info.
 */
#include "contents/equipment/ui/reset/view/obj/btn_reset.h"

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reset::view::obj {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

namespace {
constexpr double ICON = 26;
}

std::shared_ptr<btn_reset> btn_reset::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto widget = platform::make_node<btn_reset>();
  widget->build(in_texture);
  return widget;
}

void btn_reset::build(const std::shared_ptr<platform::texture>& in_texture) {
  if (!in_texture) return;
  // The widget owns the button and the button holds this callback, so a shared pointer here would
  // form a cycle and keep both alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_ = kit::init_btn_using_texture(
      this, in_texture, nullptr,
      [weak](const platform::common_event&) {
        auto self = weak.lock();
        if (self && !self->is_disposed()) self->dispatch_event_with(EVENT_CLICK);
      },
      0, 0, true);
  if (btn_) {
    btn_->set_width(static_cast<float>(WIDTH));
    btn_->set_height(static_cast<float>(HEIGHT));
  }
  const std::string font = texts::font();
  txt_caption_ = kit::init_text(this, 0, 4, WIDTH, 26, 21, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_caption_.get(), texts::text(lang_enum::EQUIPMENT_RESET_BTN));
  // The icon starts at 220 / 2 - 50 = 60 and ends at 86; the cost starts at 90, which leaves a gap
  // of 4.
  img_icon_ = kit::init_img_using_texture(this, vesk::logic::services::shop().get_goods_tex(PAY_TYPE_BLOOD_TEAR),
                                          WIDTH / 2 - 50, 31);
  if (img_icon_) {
    img_icon_->set_width(static_cast<float>(ICON));
    img_icon_->set_height(static_cast<float>(ICON));
  }
  txt_cost_ = kit::init_text(this, WIDTH / 2 - 20, 31, 100, ICON, 18, 0xFFFFFF, font, "left", "center");
  // These parts lie over the button, so they must not take touches meant for it. Each may be null.
  for (auto* part : {static_cast<platform::display_object*>(txt_caption_.get()),
                     static_cast<platform::display_object*>(img_icon_.get()),
                     static_cast<platform::display_object*>(txt_cost_.get())})
    if (part) part->set_touchable(false);
}

// Only the price is read from the goods; the icon stays the one chosen in build.
bool btn_reset::set_info(int32_t in_goods_type) {
  const auto goods = vesk::logic::services::shop().get_item_data(in_goods_type);
  if (!goods) return false;
  kit::set_text(txt_cost_.get(), vesk::logic::game::UserCurrency::thousandsSeperate(goods->price));
  return true;
}

void btn_reset::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  txt_caption_ = kit::clear_text(txt_caption_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_cost_ = kit::clear_text(txt_cost_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reset::view::obj

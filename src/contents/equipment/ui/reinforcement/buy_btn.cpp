/*
 * Lays a currency icon and a cost text over an optional button and updates them for a given price.
 * create() builds the nodes once; set_info() then swaps the icon and text, and set_enabled()
 * switches the button and the opacity of the whole widget. Pay types are mapped to icon names in
 * one switch, which also decides which types have an icon.
 */
#include "contents/equipment/ui/reinforcement/buy_btn.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reinforcement {

namespace {

using kit = ::vesk::ui::util::gpu::util;
constexpr double ICON = 34;

// The common atlas's currency icon of a pay type; none for a pay type without one.
std::shared_ptr<platform::texture> currency_tex(int32_t in_pay_type) {
  const char* name = nullptr;
  switch (in_pay_type) {
    case 0:
      name = "goods/gold";
      break;
    case 1:
      name = "goods/star_stone";
      break;
    case 3:
      name = "goods/rebirth_point";
      break;
    case 4:
      name = "goods/ruby";
      break;
    case 6:
      name = "reward_icon/star_add_item";
      break;
    case 7:
      name = "goods/blood_tear";
      break;
    // Types such as 2 and 5 have no icon here; the null makes set_info() keep the icon already
    // shown.
    default:
      return nullptr;
  }
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, name);
}

}  // namespace

std::shared_ptr<buy_btn> buy_btn::create(const std::shared_ptr<platform::texture>& in_texture,
                                         std::function<void()> in_on_click) {
  auto widget = platform::make_node<buy_btn>();
  widget->build(in_texture, std::move(in_on_click));
  return widget;
}

void buy_btn::build(const std::shared_ptr<platform::texture>& in_texture, std::function<void()> in_on_click) {
  // The layout size when no button is made; otherwise the button's own size replaces it.
  double w = 200;
  double h = 56;
  if (in_texture && in_on_click) {
    // The callback is moved into the button and runs without any check, so it must itself cope
    // with an owner that is gone.
    btn_ = kit::init_btn_using_texture(
        this, in_texture, nullptr, [on_click = std::move(in_on_click)](const platform::common_event&) { on_click(); },
        0, 0, true);
    w = btn_->width();
    h = btn_->height();
  }
  // Pay type 3 is only the starting icon, until set_info() names another; a plain square of the
  // same 34 by 34 stands in if the atlas has none.
  auto icon = currency_tex(3);
  img_icon_ = kit::init_img_using_texture(this, icon ? icon : kit::solid_texture(34, 34, 0x9A7BD8), 16, (h - ICON) / 2);
  img_icon_->set_width(static_cast<float>(ICON));
  img_icon_->set_height(static_cast<float>(ICON));
  // At a width of 200 the text starts at 16 + 34 + 6 = 56 and is 200 - 34 - 38 = 128 wide, ending
  // at 184: the same margin of 16 as left of the icon.
  txt_cost_ = kit::init_text(this, 16 + ICON + 6, 0, w - ICON - 38, h, 20, 0xFFFFFF,
                             ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_cost_->set_touchable(false);
  txt_cost_->set_outline(2, 0x000000);
}

bool buy_btn::set_info(int32_t in_pay_type, double in_cost) {
  // Checked before the icon is touched, so a refused cost cannot leave a new icon beside the old
  // number. A cost of 0 is valid.
  if (in_cost < 0) return false;
  if (auto icon = currency_tex(in_pay_type)) img_icon_->set_texture(std::move(icon));
  kit::set_text(txt_cost_.get(), ::vesk::logic::game::UserCurrency::thousandsSeperate(in_cost));
  return true;
}

void buy_btn::set_enabled(bool in_enabled) {
  if (!btn_) return;
  btn_->set_enabled(in_enabled);
  // The opacity is set on the widget, not the button, so icon and cost dim with it.
  set_alpha(in_enabled ? 1.0f : 0.5f);
}

void buy_btn::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_cost_ = kit::clear_text(txt_cost_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reinforcement

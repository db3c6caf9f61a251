/*
 * Builds an enter button that carries the price of the admission product. create() puts the
 * button, the icon and the price text on the new node and ends with refresh(), which can be called
 * again when the price may have changed. The icon and the text are separate children over the
 * button and take no touches, so a press on them is left to the button.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/btn_direct_enter.h"

#include "contents/pvp/logic/pvp_manager.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<btn_direct_enter> btn_direct_enter::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                           std::function<void()> in_on_press) {
  auto out = platform::make_node<btn_direct_enter>();
  auto tex = in_atlas ? in_atlas->get_texture("type1/btn_enter") : nullptr;
  if (!tex) tex = kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x2F6FB0);
  out->btn_ = kit::init_text_btn(
      out.get(), tex, nullptr, true,
      [fn = std::move(in_on_press)](const platform::common_event&) {
        // An empty handler is allowed: the press then does nothing.
        if (fn) fn();
      },
      pvp_select_util::text(::vesk::logic::lang::lang_enum::DIRECT_ENTER), 0, 0, 0, 8, WIDTH, 32, 22, 0xFFFFFF);
  texts::fit_placeholder(out->btn_->btn().get(), in_atlas, WIDTH, HEIGHT);
  // The icon at x 70 stands left of the price, which starts at x 100; both sit under the 32 high
  // caption at y 8.
  out->img_icon_ = kit::init_img_using_texture(out.get(), texts::common_texture("goods/star_stone"), 70, 44);
  if (out->img_icon_) out->img_icon_->set_touchable(false);
  out->txt_price_ = kit::init_text(out.get(), 100, 42, 110, 30, 20, 0xFFFFFF, texts::font(), "left", "center");
  if (out->txt_price_) out->txt_price_->set_touchable(false);
  // Needs txt_price_, so it comes after the text is made.
  out->refresh();
  return out;
}

void btn_direct_enter::refresh() {
  // The same product that dungeon_tab's price confirm asks for, so the button and the popup take
  // their price from one source.
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(logic::pvp_manager::ADMISSION_PRODUCT);
  // Only the amount is written. The first half of the cost is not looked at, and the icon is fixed
  // in create(), so a change there would not show on the button. Without a cost the text is a
  // dash.
  kit::set_text(txt_price_.get(), cost ? texts::thousands(static_cast<long long>(cost->second)) : "-");
}

void btn_direct_enter::dispose() {
  // Makes a repeated dispose() do nothing; the first one releases the children before the base
  // container.
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  img_icon_ = kit::clear_img(img_icon_);
  txt_price_ = kit::clear_text(txt_price_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj

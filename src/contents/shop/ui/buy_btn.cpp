/*
 * Wraps a text button whose caption is a shop price: set_cost has shop_manager format the price
 * and passes it to set_caption, which callers may also use directly with their own text.
 */
#include "contents/shop/ui/buy_btn.h"

#include <string>

#include "contents/shop/logic/shop_manager.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<buy_btn> buy_btn::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                         std::function<void()> in_on_tap) {
  auto out = platform::make_node<buy_btn>();
  auto tex = in_atlas ? in_atlas->get_texture("btn_buy") : nullptr;
  out->btn_ = kit::init_text_btn(
      out.get(), tex, nullptr, true,
      [on_tap = std::move(in_on_tap)](const platform::common_event&) {
        if (on_tap) on_tap();
      },
      "", 0, 0, 0, 0, WIDTH, HEIGHT, 22, 0xFFFFFF);
  // The node is returned even when no inner button was made; goods_row places it without a null
  // check, so create must not answer null.
  if (out->btn_) {
    texts::fit_placeholder(out->btn_->btn().get(), in_atlas, WIDTH, HEIGHT);
    out->btn_->set_text_valign("center");
  }
  return out;
}

bool buy_btn::set_cost(int32_t in_pay_type, double in_cost) {
  const std::string text = logic::shop_manager::getInstance().str_cost(in_pay_type, in_cost, true);
  // An empty text is written too, which removes the price of the goods shown before. The result
  // tells only whether there was a price text, not whether a button shows it.
  set_caption(text);
  return !text.empty();
}

void buy_btn::set_caption(const std::string& in_text) {
  if (btn_) btn_->set_text(in_text);
}

void buy_btn::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::shop::ui

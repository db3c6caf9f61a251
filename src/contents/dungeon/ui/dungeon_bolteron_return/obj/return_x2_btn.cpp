/*
 * Assembles the row from left to right and still stands when a part cannot be had: the button
 * needs its atlas texture, the star its common texture and the price a cost from the shop. The
 * enabled state lives in the platform button, and the row's alpha follows it through set_enabled.
 */
#include "contents/dungeon/ui/dungeon_bolteron_return/obj/return_x2_btn.h"

#include <string>
#include <utility>

#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

std::shared_ptr<return_x2_btn> return_x2_btn::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                     std::function<void()> in_on_click) {
  auto out = platform::make_node<return_x2_btn>();
  // The handler moves on into the button's callback and is not kept by the row. It must not be
  // empty, since a tap calls it untested.
  out->init(in_atlas, std::move(in_on_click));
  return out;
}

void return_x2_btn::init(const std::shared_ptr<platform::texture_atlas>& in_atlas, std::function<void()> in_on_click) {
  const std::string font = texts::font();
  txt_label_ = kit::init_text(this, 0, 0, LABEL_WIDTH - 8, BTN_HEIGHT, 18, 0xFFFF99, font, "right", "center");
  txt_label_->set_outline(2, 0x000000);
  kit::set_text(txt_label_.get(), texts::text(lang_enum::SOUL_STONE_X2));
  // With no atlas or no such texture btn_ stays null; enabled then reports false and set_enabled
  // changes nothing, not even the alpha.
  if (auto tex = in_atlas ? in_atlas->get_texture("btn_x2") : nullptr) {
    btn_ = kit::init_btn_using_texture(
        this, tex, nullptr, [cb = std::move(in_on_click)](const platform::common_event&) { cb(); }, LABEL_WIDTH, 0,
        true);
    texts::fit_placeholder(btn_.get(), in_atlas, BTN_WIDTH, BTN_HEIGHT);
  }
  if (auto star = texts::common_texture("goods/star_stone")) {
    img_star_ = kit::init_img_using_texture(this, star, LABEL_WIDTH + 24, 15);
    img_star_->set_width(33);
    img_star_->set_height(34);
  }
  // The star covers x 134 to 167 and the price starts at 172; its width of 180 - 78 = 102 ends it
  // at 274, 16 before the button's right edge at 290.
  txt_price_ =
      kit::init_text(this, LABEL_WIDTH + 62, 0, BTN_WIDTH - 78, BTN_HEIGHT, 22, 0xFFFFFF, font, "left", "center");
  // The price lies over the button, so it must let touches through for a tap on the digits to
  // count.
  txt_price_->set_touchable(false);
  const auto price =
      ::vesk::logic::services::shop().calc_product_cost_info(logic::dungeon_bolteron_info_manager::GOODS_RETURN_X2);
  kit::set_text(txt_price_.get(), price ? texts::thousands(static_cast<long long>(price->second)) : std::string());
}

bool return_x2_btn::enabled() const { return btn_ && btn_->enabled(); }

void return_x2_btn::set_enabled(bool in_enabled) {
  if (!btn_) return;
  btn_->set_enabled(in_enabled);
  // The alpha is set on the whole row, so the label, star and price dim together with the button.
  set_alpha(in_enabled ? 1.0f : 0.5f);
}

void return_x2_btn::dispose() {
  btn_ = kit::clear_btn(btn_);
  img_star_ = kit::clear_img(img_star_, false);
  txt_label_ = kit::clear_text(txt_label_);
  txt_price_ = kit::clear_text(txt_price_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_bolteron_return::obj

/*
 * Lays out a caption button, a currency icon and a price text in one container and forwards a tap
 * to the callback given at creation. The three children exist together or not at all, depending on
 * the texture.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/contents/obj/btn_direct_enter.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list::contents::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<btn_direct_enter> btn_direct_enter::create(const std::shared_ptr<platform::texture>& in_texture,
                                                           std::function<void()> in_callback) {
  auto out = platform::make_node<btn_direct_enter>();
  // The caller still gets a valid empty container that it can place and add; btn() is then null
  // and price_text() gives an empty string.
  if (!in_texture) return out;
  out->btn_ = kit::init_text_btn(
      out.get(), in_texture, nullptr, true,
      [fn = std::move(in_callback)](const platform::common_event&) {
        // Calling an empty std::function throws, so a button made without a callback just ignores
        // the tap.
        if (fn) fn();
      },
      dungeon_select_util::text(::vesk::logic::lang::lang_enum::DIRECT_ENTER), 0, 0, 0, 15, 110, 30, 22, 0xFFFFFF);
  out->btn_->set_text_halign("right");
  // The currency of goods 28 is the star stone (pay type 1).
  out->img_icon_ = dungeon_select_util::star_stone_icon(out.get(), 118, 13);
  // The price box runs from 154 to 154 + 76 = 230, exactly the button's WIDTH, so a wider box
  // would stick out on the right.
  out->txt_price_ = kit::init_text(out.get(), 154, 0, 76, HEIGHT, 22, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(out->txt_price_.get(), dungeon_select_util::admission_fee_text());
  return out;
}

std::string btn_direct_enter::price_text() const { return txt_price_ ? txt_price_->text() : std::string(); }

void btn_direct_enter::dispose() {
  // A repeated call stops here; the children are cleared before the base container goes.
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_price_ = kit::clear_text(txt_price_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list::contents::obj

/*
 * Draws a two-line button whose lower line switches between the free-entry count and a price with
 * an icon. create() builds the parts once, and set_info() then rewrites the texts and moves the
 * cost line on each call. A tap on the inner button is sent on as EVENT_CLICK from the container,
 * which is where the popup listens.
 */
#include "contents/dungeon/ui/dungeon_result/obj/btn_challenge.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;

// With a null texture the container comes back empty: set_info() then answers false and the
// getters answer empty strings or false.
std::shared_ptr<btn_challenge> btn_challenge::create(const std::shared_ptr<platform::texture>& in_texture) {
  auto out = platform::make_node<btn_challenge>();
  if (!in_texture) return out;
  // The inner button belongs to this container and keeps the handler, so a strong pointer here
  // would form a cycle and neither would be freed.
  std::weak_ptr<btn_challenge> weak = out;
  out->btn_ = kit::init_text_btn(
      out.get(), in_texture, nullptr, true,
      [weak](const platform::common_event&) {
        if (auto self = weak.lock(); self && !self->is_disposed()) self->dispatch_event_with(EVENT_CLICK);
      },
      "", 0, 0, 0, 8, WIDTH, 36, 24, 0xFFFFFF);
  out->txt_cost_ = kit::init_text(out.get(), 0, 44, WIDTH, 28, 18, 0xFFFFFF, texts::font(), "center", "center");
  // The cost line lies over the button at y 44 to 72. Untouchable, it and the icon leave taps
  // there to the button beneath.
  out->txt_cost_->set_touchable(false);
  out->img_icon_ = select_util::star_stone_icon(out.get(), ICON_X, 41);
  out->img_icon_->set_touchable(false);
  return out;
}

// False means only that there is no inner button; a call that finds no price still answers true.
bool btn_challenge::set_info(int32_t in_stage_lv, uint32_t in_free_count, uint32_t in_free_max) {
  if (!btn_) return false;
  if (in_stage_lv < 1)
    btn_->set_text(select_util::text(lang_enum::RETRY));
  else
    btn_->set_text(lang_manager::fill(select_util::text(lang_enum::DUNGEON_STORY_ENTER),
                                      {::vesk::obj::unit::stat::stat_manager::getInstance().str_level(in_stage_lv)}));
  // Both conditions are needed: with 2 free entries left but server contents disabled, the price
  // is shown.
  const bool free =
      in_free_count >= 1 && ::vesk::logic::network::Session::getInstance().is_server_contents_enable(false);
  if (free) {
    // Free: the text spans the button, centred, without the currency picture.
    kit::set_text(txt_cost_.get(),
                  lang_manager::fill("{0}({1}/{2})", {select_util::text(lang_enum::FREE), std::to_string(in_free_count),
                                                      std::to_string(in_free_max)}));
    // An earlier call may have left the line in its narrow place beside the icon, so the full
    // width and the centring are set again. With 2 of 3 entries left the text ends in "(2/3)".
    place_cost(0, WIDTH, true);
    kit::set_visible(img_icon_.get(), false);
    return true;
  }
  // The price stands left-aligned right of the star stone; without a goods row the line
  // keeps what it showed.
  const std::string price = select_util::admission_fee_text();
  // Leaving before place_cost() and the icon change keeps text, box and icon consistent with each
  // other.
  if (price.empty()) return true;
  kit::set_text(txt_cost_.get(), price);
  // The text starts at 80 + 33 + 6 = 119 and is 250 - 119 = 131 wide, so its box ends at the
  // button's right edge.
  place_cost(ICON_X + ICON_W + 6, WIDTH - (ICON_X + ICON_W + 6), false);
  kit::set_visible(img_icon_.get(), true);
  return true;
}

void btn_challenge::place_cost(double in_x, double in_width, bool in_centred) {
  if (!txt_cost_) return;
  txt_cost_->set_x(static_cast<float>(in_x));
  txt_cost_->set_width(static_cast<float>(in_width));
  txt_cost_->set_halign(in_centred ? platform::h_align::center : platform::h_align::left);
}

std::string btn_challenge::title() const { return btn_ ? btn_->text() : std::string(); }
std::string btn_challenge::cost_text() const { return txt_cost_ ? txt_cost_->text() : std::string(); }
// Reads the answer from the icon, which set_info() hides for a free entry and shows for a price.
bool btn_challenge::is_price_shown() const { return img_icon_ && img_icon_->visible(); }

// The parts are cleared before the container itself, and the guard makes a second call harmless.
void btn_challenge::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_text_btn(btn_);
  txt_cost_ = kit::clear_text(txt_cost_);
  img_icon_ = kit::clear_img(img_icon_, false);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj

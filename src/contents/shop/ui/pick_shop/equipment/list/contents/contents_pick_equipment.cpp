/*
 * Fills and runs the premium draw panel of one equipment type. init adds the ten-card hint to what
 * the priced draw base builds, set_info then writes the title, help, window and price, and do_pick
 * makes the draw. The help tap goes through the pick shop's join, while help_call supplies the
 * brief to show.
 */
#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment.h"

#include "contents/equipment/api/equipment_draws.h"
#include "contents/shop/ui/buy_btn.h"
#include "contents/shop/ui/pick_shop/pick_shop.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

namespace {
const std::string& text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
// Replaces the first occurrence only; a text without the key comes back unchanged.
std::string fill(std::string in_text, const std::string& in_key, const std::string& in_value) {
  const auto at = in_text.find(in_key);
  if (at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}
// The grade a premium draw of the A-or-better pity gives at least.
constexpr int32_t GRADE_TYPE_PREMIUM = 1;
// Where the card panels hold their ten-card control: under the title, clear of the help.
constexpr double MULTI_HINT_Y = 60;
constexpr double MULTI_HINT_H = 60;
constexpr double MULTI_HINT_SIZE = 14;
constexpr uint32_t MULTI_HINT_COLOR = 0xFFE08A;
}  // namespace

void contents_pick_equipment::init() {
  priced_draw::init();
  using kit = ::vesk::ui::util::gpu::util;
  // Starting at 10 with a width of WIDTH - 20 leaves the same margin of 10 on both sides.
  txt_multi_hint_ = kit::init_text(this, 10, MULTI_HINT_Y, WIDTH - 20, MULTI_HINT_H, MULTI_HINT_SIZE, MULTI_HINT_COLOR,
                                   ::vesk::ui::popups::popups_util::font(), "center", "center");
  txt_multi_hint_->set_auto_scale(true);
  // The hint is only read, so it must not take taps meant for the panel.
  txt_multi_hint_->set_touchable(false);
  kit::set_text(txt_multi_hint_.get(), text("PICK_MULTI_HINT"));
}

void contents_pick_equipment::dispose() {
  if (is_disposed()) return;
  txt_multi_hint_ = ::vesk::ui::util::gpu::util::clear_text(txt_multi_hint_);
  priced_draw::dispose();
}

bool contents_pick_equipment::set_info(int32_t in_goods_type) {
  // Refused before anything is stored, so a negative type leaves the panel's earlier goods and
  // texts in place.
  if (in_goods_type < 0) return false;
  goods_type_ = in_goods_type;
  set_title(
      fill(text("PICK_PREMIUM"), "{0}", ::vesk::contents::equipment::api::draws().str_equipment(equipment_type_)));
  set_help(text("EQUIPMENT_FIX_GRADE_DESC"));
  (void)set_window();
  // The title and help are already set by now, so a false result means only that the price could
  // not be shown.
  return show_price(btn_buy_.get(), in_goods_type);
}

void contents_pick_equipment::onClickHelp() {
  ::vesk::ui::popups::popups_util::play_click();
  (void)::vesk::contents::shop::ui::pick_shop::pick_shop::open_for(*this, help_join());
}

std::optional<common_lib::popup::popup_call> contents_pick_equipment::help_call() const {
  return ::vesk::contents::equipment::api::draws().card_brief_call(-1, equipment_type_, GRADE_TYPE_PREMIUM);
}

bool contents_pick_equipment::do_pick() {
  // Cleared before the draw, so the panel does not stay marked as animating when the draw fails.
  is_pick_ani_ing_ = false;
  return ::vesk::contents::equipment::api::draws().pick_premium(equipment_type_) == 99;
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents

#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_pick_equipment.h"

#include "contents/equipment/api/equipment_draws.h"
#include "contents/shop/ui/buy_btn.h"
#include "logic/lang/lang_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

namespace {
const std::string& text(std::string_view in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
std::string fill(std::string in_text, const std::string& in_key, const std::string& in_value) {
  const auto at = in_text.find(in_key);
  if (at != std::string::npos) in_text.replace(at, in_key.size(), in_value);
  return in_text;
}
// The grade a premium draw of the A-or-better pity gives at least.
constexpr int32_t GRADE_TYPE_PREMIUM = 1;
}  // namespace

bool contents_pick_equipment::set_info(int32_t in_goods_type) {
  if (in_goods_type < 0) return false;
  goods_type_ = in_goods_type;
  set_title(
      fill(text("PICK_PREMIUM"), "{0}", ::vesk::contents::equipment::api::draws().str_equipment(equipment_type_)));
  set_help(text("EQUIPMENT_FIX_GRADE_DESC"));
  (void)set_window();
  return show_price(btn_buy_.get(), in_goods_type);
}

void contents_pick_equipment::onClickHelp() {
  ::vesk::ui::popups::popups_util::play_click();
  (void)::vesk::contents::equipment::api::draws().show_card_brief(-1, equipment_type_, GRADE_TYPE_PREMIUM);
}

bool contents_pick_equipment::do_pick() {
  is_pick_ani_ing_ = false;
  return ::vesk::contents::equipment::api::draws().pick_premium(equipment_type_) == 99;
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents

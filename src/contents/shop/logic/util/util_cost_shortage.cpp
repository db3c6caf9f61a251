#include "contents/shop/logic/util/util_cost_shortage.h"

#include <any>
#include <functional>

#include "common_lib/popup/popup_enums.h"
#include "contents/shop/logic/shop_enum.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::shop::logic::util {

bool util_cost_shortage::show_shortage(const char* in_key, int32_t in_tab) {
  std::function<void()> open;
  // The shop is the window the player uses next, on its own layer: the windows over its place
  // close first (the one whose payment ran short among them, nothing paid), and a window beneath
  // it stays, there again when the shop closes. A shop already open turns to the tab where it
  // stands.
  if (in_tab >= 0)
    open = [in_tab] {
      (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_on_top(common_lib::popup::popup_enums::POPUP_SHOP,
                                                                           std::any(static_cast<int>(in_tab)));
    };
  (void)vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON, in_key, "",
                                                   std::move(open));
  return true;
}

bool util_cost_shortage::show_cost_shortage_popup(int32_t in_pay_type) const {
  switch (in_pay_type) {
    case shop_enum::PAY_TYPE_GOLD:
      return show_gold_shortage_popup();
    case shop_enum::PAY_TYPE_STAR_STONE:
      return show_star_stone_shortage_popup();
    case shop_enum::PAY_TYPE_REBIRTH_POINT:
      return show_rebirth_point_shortage_popup();
    case shop_enum::PAY_TYPE_RUBY:
      return show_ruby_shortage_popup();
    case shop_enum::PAY_TYPE_BLOOD_TEAR:
      return show_blood_tear_shortage_popup();
    default:
      return false;
  }
}

bool util_cost_shortage::show_gold_shortage_popup() const { return show_shortage("NOT_ENOUGH_GOLD", 3); }
// The star stone text sits under the ruby key of the text table.
bool util_cost_shortage::show_star_stone_shortage_popup() const { return show_shortage("NOT_ENOUGH_RUBY", 1); }
bool util_cost_shortage::show_rebirth_point_shortage_popup() const {
  return show_shortage("NOT_ENOUGH_REBIRTH_POINT", -1);
}
bool util_cost_shortage::show_ruby_shortage_popup() const { return show_shortage("NOT_ENOUGH_OBJ4", 1); }
bool util_cost_shortage::show_blood_tear_shortage_popup() const { return show_shortage("NOT_ENOUGH_BLOOD_TEAR", 6); }

}  // namespace vesk::contents::shop::logic::util

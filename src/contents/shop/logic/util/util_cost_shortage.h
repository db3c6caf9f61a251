#pragma once
// The popups that tell the player a currency is short; closing one (by its button, a
// tap outside or the back key) opens the shop on the tab that sells more, except for
// rebirth points, after closing the windows over the shop's place (the window whose
// payment ran short among them). Stateless; one is made by shop_manager.
#include <cstdint>

namespace vesk::contents::shop::logic::util {

class util_cost_shortage {
 public:
  // False, showing nothing, for pay types without a shortage popup (2, 5, 6, others).
  bool show_cost_shortage_popup(int32_t in_pay_type) const;
  bool show_gold_shortage_popup() const;
  bool show_star_stone_shortage_popup() const;
  bool show_rebirth_point_shortage_popup() const;
  bool show_ruby_shortage_popup() const;
  bool show_blood_tear_shortage_popup() const;

 private:
  // The message of the text key; its close opens the shop on in_tab (none below 0).
  static bool show_shortage(const char* in_key, int32_t in_tab);
};

}  // namespace vesk::contents::shop::logic::util

/*
 * Declares an implementation whose goods types, pay types and indexes are all signed, whereas
 * shop_manager takes several of them unsigned; the overrides bridge that difference and hold no
 * data of their own.
 */
#pragma once
// The shop service of the registry: forwards every call to shop_manager, the cash goods
// catalogue and the shop's server requests. Installed by the shop's installer.
#include "logic/services/shop_service.h"

namespace vesk::contents::shop::logic {

class shop_goods_service : public vesk::logic::services::shop_service {
 public:
  bool show_cost_shortage_popup(int32_t in_pay_type) override;
  bool buy_cash_item(int32_t in_goods_type) override;
  bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) override;
  void process_after_purchase_complete() override;
  // Gives BUY_FAIL_REASON_NOT_EXIST for a negative goods type or goods without a price, otherwise
  // the code from util_cost.
  int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) override;
  // None means that there is no price, which is not the same as a cost of 0.
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) override;
  std::vector<std::string> cash_goods_product_ids() override;
  std::string cash_goods_product_id(int32_t in_goods_type) override;
  std::optional<goods_price> get_item_data(int32_t in_goods_index) override;
  std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word) override;
  std::shared_ptr<platform::texture> get_goods_tex(int32_t in_pay_type) override;
  // Reads -1 until a day has been set, and again after shop_manager's reset() or clear().
  int32_t goods_period_day() override;
  std::vector<std::pair<int32_t, double>> goods_period_rewards() override;
  platform::event_dispatcher& events() override;
  bool show_shop(int32_t in_tab) override;
  bool show_goods_period_reward_popup() override;
  bool goods_period_refresh() override;
  bool purchase_goods_reserved_get() override;
  bool purchase_goods_sub_reserved_get() override;
  int32_t reserved_tab() override;
  bool purchase_goods_get() override;
};

}  // namespace vesk::contents::shop::logic

#pragma once
// The shop service as far as the shop is built: the goods table's prices. The rest of
// the shop (purchases, promotions, period goods, its tabs) is not built yet and answers
// as an absent shop. install() puts it in the service registry; the shell calls it at
// start-up.
#include "logic/services/shop_service.h"

namespace vesk::contents::shop::logic {

class shop_goods_service : public vesk::logic::services::shop_service {
 public:
  static void install();

  // The pay type and cost of a goods type's row; none without a row.
  std::optional<goods_price> get_item_data(int32_t in_goods_index) override;

  // TODO: shop_manager's purchases and popups: the shortage popups, the cash goods
  // grant and its after-purchase sync, sub_cost_using_goods_type and
  // calc_product_cost_info with their promotions, the cash goods product ids.
  bool show_cost_shortage_popup(int32_t) override { return false; }
  bool buy_cash_item_complete(const std::string&, bool) override { return false; }
  void process_after_purchase_complete() override {}
  int32_t sub_cost_using_goods_type(int32_t, const std::string&) override { return 7; }
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t) override { return std::nullopt; }
  std::vector<std::string> cash_goods_product_ids() override { return {}; }
  std::string cash_goods_product_id(int32_t) override { return {}; }
  // TODO: shop_manager.str_cost's currency words; the grouped number alone until then.
  std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word) override;
  // TODO: shop_manager.goods_period_day, its "goods_period_refresh" sender,
  // shop_connect_manager.goods_period_refresh and shop_manager.reserved_tab.
  int32_t goods_period_day() override { return -1; }
  platform::event_dispatcher& events() override { return events_; }
  bool goods_period_refresh() override { return false; }
  int32_t reserved_tab() override { return 0; }
  // TODO: shop_connect_manager.purchase_goods_get; without it the batch awaits no shop answer.
  bool purchase_goods_get() override { return false; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::contents::shop::logic

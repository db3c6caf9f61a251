#pragma once
// The shop and cash goods calls of the wallet, the store handler and the features that
// price their goods. Provided by the shop (contents/shop/logic/shop_goods_service, the
// goods table so far); without it nothing can be bought, priced or granted and no
// shortage popup shows.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::services {

class shop_service {
 public:
  // What a shop goods record costs.
  struct goods_price {
    int32_t pay_type = -1;
    double price = 0;
  };

  virtual ~shop_service() = default;

  // Shortage popup of a pay type (1, 4 and 7 are the ones the wallet shows).
  virtual bool show_cost_shortage_popup(int32_t in_pay_type) = 0;
  // Grant of a bought product; false when it cannot be granted.
  virtual bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) = 0;
  // The forced sync and "buy_cash_goods_complete" after a purchase.
  virtual void process_after_purchase_complete() = 0;
  // Pays a goods type's price with a reason: 99 paid; 0 gold, 1 star stone, 2 rebirth
  // point or 3 ruby short; 7 failed.
  // TODO: shop_manager.sub_cost_using_goods_type once the goods table exists.
  virtual int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) = 0;
  // The pay type and price of a goods type; none without a price.
  // TODO: shop_manager.calc_product_cost_info once the goods table exists.
  virtual std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) = 0;
  // Every store product id of the cash goods table, in table order.
  virtual std::vector<std::string> cash_goods_product_ids() = 0;
  // The store product id of a goods type, "" when there is none.
  virtual std::string cash_goods_product_id(int32_t in_goods_type) = 0;
  // shop_manager.get_item_data: pay type and price of a goods record of the goods table;
  // none without one.
  virtual std::optional<goods_price> get_item_data(int32_t in_goods_index) = 0;
  // shop_manager.str_cost: the price followed by the currency word when asked.
  // TODO: the shop's currency words; until it is installed the grouped number alone.
  virtual std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word) = 0;
  // shop_manager.goods_period_day: the day of the running 30-day period goods, -1 before
  // the server has answered and while none runs.
  // TODO: the shop's period goods record; until it is installed none runs.
  virtual int32_t goods_period_day() = 0;
  // The shop manager as a sender of its events ("goods_period_refresh").
  // TODO: the shop manager itself; the null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;

  // shop_connect_manager.goods_period_refresh: asks the server whether a day of the
  // period goods is due (each lobby show). TODO: the shop connection; nothing is asked yet.
  virtual bool goods_period_refresh() = 0;
  // shop_manager.reserved_tab: the shop tab shown last (0, the package tab, before any).
  // TODO: the shop itself keeps it; until it is installed the first tab.
  virtual int32_t reserved_tab() = 0;
  // shop_connect_manager.purchase_goods_get: the purchased-goods query of the login's
  // basic-info batch; true when it went out and was counted in the batch.
  virtual bool purchase_goods_get() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_shop_service : public shop_service {
 public:
  bool show_cost_shortage_popup(int32_t) override { return false; }
  bool buy_cash_item_complete(const std::string&, bool) override { return false; }
  void process_after_purchase_complete() override {}
  int32_t sub_cost_using_goods_type(int32_t, const std::string&) override { return 7; }
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t) override { return std::nullopt; }
  std::vector<std::string> cash_goods_product_ids() override { return {}; }
  std::string cash_goods_product_id(int32_t) override { return {}; }
  std::optional<goods_price> get_item_data(int32_t) override { return std::nullopt; }
  std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word) override;
  int32_t goods_period_day() override { return -1; }
  platform::event_dispatcher& events() override { return events_; }
  bool goods_period_refresh() override { return false; }
  int32_t reserved_tab() override { return 0; }
  bool purchase_goods_get() override { return false; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::logic::services

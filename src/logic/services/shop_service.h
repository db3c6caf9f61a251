#pragma once
// The shop and cash goods calls of the wallet and the store handler. Provided by the shop;
// until it is installed, nothing can be bought or granted and no shortage popup shows.
// The base answers as if the provider had nothing to do.
// TODO: the shop installs its real service in the registry once it is built.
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
  virtual bool show_cost_shortage_popup(int32_t in_pay_type) {
    (void)in_pay_type;
    return false;
  }
  // Grant of a bought product; false when it cannot be granted.
  virtual bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) {
    (void)in_product_id;
    (void)in_do_after_process;
    return false;
  }
  // The forced sync and "buy_cash_goods_complete" after a purchase.
  virtual void process_after_purchase_complete() {}
  // Pays a goods type's price with a reason: 99 paid; 0 gold, 1 star stone, 2 rebirth
  // point or 3 ruby short; 7 failed.
  // TODO: shop_manager.sub_cost_using_goods_type once the goods table exists.
  virtual int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) {
    (void)in_goods_type;
    (void)in_reason;
    return 7;
  }
  // The pay type and price of a goods type; none without a price.
  // TODO: shop_manager.calc_product_cost_info once the goods table exists.
  virtual std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) {
    (void)in_goods_type;
    return std::nullopt;
  }
  // Every store product id of the cash goods table, in table order.
  virtual std::vector<std::string> cash_goods_product_ids() { return {}; }
  // The store product id of a goods type, "" when there is none.
  virtual std::string cash_goods_product_id(int32_t in_goods_type) {
    (void)in_goods_type;
    return {};
  }
  // shop_manager.get_item_data: pay type and price of a goods record; none without one.
  // TODO: the shop's goods table; until it is installed the goods of the skill and pet
  // rules answer their shipped prices (47 the passive slot, 51 and 57 the reset fees; 11,
  // 12 and 69 the normal, premium and all pet draws, 44 the rebirth-stone restore).
  virtual std::optional<goods_price> get_item_data(int32_t in_goods_index) {
    switch (in_goods_index) {
      case 11:
        return goods_price{1, 200};
      case 12:
        return goods_price{1, 300};
      case 69:
        return goods_price{1, 250};
      case 44:
        return goods_price{1, 1000};
      case 47:
        return goods_price{1, 2000};
      case 51:
        return goods_price{1, 1000};
      case 57:
        return goods_price{1, 1500};
      default:
        return std::nullopt;
    }
  }
  // shop_manager.str_cost: the price followed by the currency word when asked.
  // TODO: the shop's currency words; until it is installed the grouped number alone.
  virtual std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word);
  // shop_manager.goods_period_day: the day of the running 30-day period goods, -1 before
  // the server has answered and while none runs.
  // TODO: the shop's period goods record; until it is installed none runs.
  virtual int32_t goods_period_day() { return -1; }
  // The shop manager as a sender of its events ("goods_period_refresh").
  // TODO: the shop manager itself; the base's sender stays silent.
  virtual platform::event_dispatcher& events() { return events_; }

  // shop_connect_manager.goods_period_refresh: asks the server whether a day of the
  // period goods is due (each lobby show). TODO: the shop connection; nothing is asked yet.
  virtual bool goods_period_refresh() { return false; }
  // shop_manager.reserved_tab: the shop tab shown last (0, the package tab, before any).
  // TODO: the shop itself keeps it; until it is installed the first tab.
  virtual int32_t reserved_tab() { return 0; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::logic::services

#pragma once
// The shop and cash goods calls of the wallet, the store handler, the lobby and the
// features that price their goods. Provided by the shop (contents/shop, installed by its
// installer); without it nothing can be bought, priced or granted and no shortage popup
// shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
class texture;
}  // namespace vesk::platform

namespace vesk::logic::services {

class shop_service {
 public:
  // What a shop goods record costs.
  struct goods_price {
    int32_t pay_type = -1;
    double price = 0;
  };

  virtual ~shop_service() = default;

  // Shortage popup of a pay type (0, 1, 3, 4 and 7 have one); false when none shows.
  virtual bool show_cost_shortage_popup(int32_t in_pay_type) = 0;
  // Starts a cash purchase of a goods type; false when refused.
  virtual bool buy_cash_item(int32_t in_goods_type) = 0;
  // Grant of a bought product; false when it cannot be granted.
  virtual bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) = 0;
  // The forced sync and "buy_cash_goods_complete" after a purchase.
  virtual void process_after_purchase_complete() = 0;
  // Pays a goods type's price with a reason: 99 paid; 0 gold, 1 star stone, 2 rebirth
  // point or 3 ruby short; 7 failed.
  virtual int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) = 0;
  // The pay type and price of a goods type; none without a price.
  virtual std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) = 0;
  // Every store product id of the cash goods catalogue, in catalogue order.
  virtual std::vector<std::string> cash_goods_product_ids() = 0;
  // The store product id of a goods type, "" when there is none.
  virtual std::string cash_goods_product_id(int32_t in_goods_type) = 0;
  // Pay type and price of a goods record of the goods table; none without one.
  virtual std::optional<goods_price> get_item_data(int32_t in_goods_index) = 0;
  // The price followed by the currency word when asked.
  virtual std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word) = 0;
  // The price with its currency word as a sentence quotes it ("200 스타스톤을 …"): the
  // word stands a space apart from the number; a price written as one unit ("3,300원",
  // "피의 눈물 5,000개") stays as str_cost writes it.
  std::string str_cost_in_text(int32_t in_pay_type, double in_price);
  // shop_manager.get_goods_tex: the currency icon of a pay type; none for an unknown one.
  virtual std::shared_ptr<platform::texture> get_goods_tex(int32_t in_pay_type) = 0;
  // The day of the running 30-day period goods, -1 before the server has answered and
  // while none runs.
  virtual int32_t goods_period_day() = 0;
  // The rewards of the period goods (reward type, amount), in granting order.
  virtual std::vector<std::pair<int32_t, double>> goods_period_rewards() = 0;
  // The shop manager as a sender of its events ("buy_cash_goods",
  // "buy_cash_goods_complete", "goods_period_refresh").
  virtual platform::event_dispatcher& events() = 0;
  // Opens the shop popup on a tab; false when it did not open.
  virtual bool show_shop(int32_t in_tab) = 0;
  // Opens the period goods reward popup on the stored day.
  virtual bool show_goods_period_reward_popup() = 0;

  // Asks the server whether a day of the period goods is due (each lobby show).
  virtual bool goods_period_refresh() = 0;
  // The login's requests for the purchases the server still holds and the refunded
  // ones (enter-game step 4), in that order.
  virtual bool purchase_goods_reserved_get() = 0;
  virtual bool purchase_goods_sub_reserved_get() = 0;
  // The shop tab shown last (-1 before any).
  virtual int32_t reserved_tab() = 0;
  // shop_connect_manager.purchase_goods_get: the purchased-goods query of the login's
  // basic-info batch; true when it went out and was counted in the batch.
  virtual bool purchase_goods_get() = 0;
  // The pick shop's animated equipment window, already cycling through the draws of an
  // equipment type (0 weapon, 1 shield, 2 ring); the caller adds, scales and disposes it.
  // None without the pick shop.
  virtual std::shared_ptr<platform::display_object> make_pick_window(int32_t in_equipment_type) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_shop_service : public shop_service {
 public:
  bool show_cost_shortage_popup(int32_t) override { return false; }
  bool buy_cash_item(int32_t) override { return false; }
  bool buy_cash_item_complete(const std::string&, bool) override { return false; }
  void process_after_purchase_complete() override {}
  int32_t sub_cost_using_goods_type(int32_t, const std::string&) override { return 7; }
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t) override { return std::nullopt; }
  std::vector<std::string> cash_goods_product_ids() override { return {}; }
  std::string cash_goods_product_id(int32_t) override { return {}; }
  std::optional<goods_price> get_item_data(int32_t) override { return std::nullopt; }
  std::string str_cost(int32_t in_pay_type, double in_price, bool in_with_word) override;
  std::shared_ptr<platform::texture> get_goods_tex(int32_t) override { return nullptr; }
  int32_t goods_period_day() override { return -1; }
  std::vector<std::pair<int32_t, double>> goods_period_rewards() override { return {}; }
  platform::event_dispatcher& events() override { return events_; }
  bool show_shop(int32_t) override { return false; }
  bool show_goods_period_reward_popup() override { return false; }
  bool goods_period_refresh() override { return false; }
  bool purchase_goods_reserved_get() override { return false; }
  bool purchase_goods_sub_reserved_get() override { return false; }
  int32_t reserved_tab() override { return -1; }
  bool purchase_goods_get() override { return false; }
  std::shared_ptr<platform::display_object> make_pick_window(int32_t) override { return nullptr; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(shop_service, shop, "contents/shop/shop_installer.h")

}  // namespace vesk::logic::services

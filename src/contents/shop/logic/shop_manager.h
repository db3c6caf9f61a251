#pragma once
// The game-wide facade through which every feature prices and pays: goods lookups,
// computed prices, payments as buy results, currency icons, bonus rubies, the shop
// popup's tab, the running period goods' day, price texts and shortage popups, and the
// entry points of cash purchases. Sends "buy_cash_goods", "buy_cash_goods_complete" and
// "goods_period_refresh". Process-wide; nothing of it is saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "contents/shop/logic/cost_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::shop::logic::shop_item_data {
class shop_item_data;
}

namespace vesk::contents::shop::logic::package_goods {
class package_goods_data;
}

namespace vesk::contents::shop::logic::util {
class util_cash_item;
class util_str;
class util_cost;
class util_cost_shortage;
}  // namespace vesk::contents::shop::logic::util

namespace vesk::contents::shop::logic {

class shop_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_BUY_CASH_GOODS = "buy_cash_goods";
  static constexpr const char* EVENT_BUY_CASH_GOODS_COMPLETE = "buy_cash_goods_complete";
  static constexpr const char* EVENT_GOODS_PERIOD_REFRESH = "goods_period_refresh";

  static shop_manager& getInstance();
  ~shop_manager() override;

  std::shared_ptr<shop_item_data::shop_item_data> get_item_data(int32_t in_goods_type) const;
  std::optional<cost_data> calc_product_cost_info(uint32_t in_goods_type) const;
  std::optional<cost_data> calc_product_cost_info_using_data(const shop_item_data::shop_item_data* in_data) const;
  [[nodiscard]] int32_t sub_cost(uint32_t in_pay_type, double in_cost, const std::string& in_reason) const;
  [[nodiscard]] int32_t sub_cost_using_goods_type(uint32_t in_goods_type, const std::string& in_reason) const;
  // -1 without a record.
  int32_t get_category(int32_t in_goods_type) const;
  // The currency icon of the atlas "common"; null for pay types without one or while
  // that atlas is not loaded.
  std::shared_ptr<platform::texture> get_goods_tex(int32_t in_pay_type) const;
  double get_bonus_ruby(int32_t in_goods_type) const;
  double get_bonus_ruby_using_data(const shop_item_data::shop_item_data* in_data) const;

  bool show_shop(int32_t in_tab);
  bool show_goods_period_reward_popup();
  bool take_reward_goods_period(int32_t in_day);

  int32_t reserved_tab() const { return reserved_tab_; }
  void set_reserved_tab(int32_t in_tab) { reserved_tab_ = in_tab; }
  int32_t goods_period_day() const { return goods_period_day_; }
  // Every write sends "goods_period_refresh", also when the day is unchanged.
  void set_goods_period_day(int32_t in_day);
  // Forgets the period day (no event); the reserved tab stays.
  bool reset();

  bool show_cost_shortage_popup(int32_t in_pay_type) const;
  bool show_gold_shortage_popup() const;
  bool show_star_stone_shortage_popup() const;
  bool show_ruby_shortage_popup() const;
  bool show_rebirth_point_shortage_popup() const;
  std::string str_cost(int32_t in_pay_type, double in_cost, bool in_add_word = false) const;
  std::string str_goods_name(int32_t in_pay_type) const;
  std::string str_package_name(const package_goods::package_goods_data* in_data) const;

  bool buy_cash_item(uint32_t in_goods_type);
  bool buy_cash_item_complete(const std::string& in_product_id, bool in_need_do_after_process);
  bool sub_cash_item(const std::string& in_product_id);
  bool process_after_purchase_complete();
  bool dispatch_buy_cash_goods(int32_t in_goods_type);
  void dispatch_buy_cash_goods_complete();

  // Back to a fresh manager: no tab, no period day, no listeners (tests).
  void clear();

 private:
  shop_manager();

  std::unique_ptr<util::util_cash_item> util_cash_item_;
  std::unique_ptr<util::util_str> util_str_;
  std::unique_ptr<util::util_cost> util_cost_;
  std::unique_ptr<util::util_cost_shortage> util_cost_shortage_;
  int32_t reserved_tab_ = -1;
  int32_t goods_period_day_ = -1;
};

}  // namespace vesk::contents::shop::logic

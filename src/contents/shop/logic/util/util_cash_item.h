#pragma once
// The cash purchase rules behind shop_manager's entry points: starting a purchase (the
// store road on phones, the game server in the desktop developer rows), completing one
// by the goods' category, taking a refunded one back and paying a day of the period
// goods. Stateless; one is made by shop_manager.
#include <cstdint>
#include <string>

namespace vesk::contents::shop::logic::util {

class util_cash_item {
 public:
  static constexpr int32_t GAME_SPEED_1DAY_SECONDS = 86400;
  static constexpr int32_t GAME_SPEED_1MONTH_SECONDS = 2678400;
  static constexpr int32_t BUFF_DOLL_PERIOD_SECONDS = 2592000;
  static constexpr const char* TEXT_STORE_UNAVAILABLE = "PURCHASE_STORE_UNAVAILABLE";

  // Starts a purchase. When the ledger still holds a purchase of the same product whose
  // removal went unheard, the held purchases list is asked first and the purchase starts
  // only once its answer settled the ledger (an answer that is no list starts nothing).
  bool buy(uint32_t in_goods_type) const;
  // The desktop road; refused in mobile builds and, with the "store unavailable" popup,
  // in rows that are not both debug and test rows.
  bool buy_cash_item_server(uint32_t in_goods_type) const;
  // False for an empty id, an id no record of this build holds, without server
  // contents, or when the grant fails; then nothing is marked, removed or announced.
  bool buy_complete(const std::string& in_product_id, bool in_need_do_after_process) const;
  bool sub_cash_item(const std::string& in_product_id) const;
  bool take_reward_goods_period(int32_t in_day) const;

 private:
  static bool has_unsettled_purchase(const std::string& in_product_id);
  bool start_purchase(uint32_t in_goods_type) const;
  bool settle_then_buy(uint32_t in_goods_type, const std::string& in_product_id) const;
  bool grant(int32_t in_goods_type, int32_t in_category) const;
  void show_buy_complete_popup(const std::string& in_goods_text, const std::string& in_extra_text = {}) const;
};

}  // namespace vesk::contents::shop::logic::util

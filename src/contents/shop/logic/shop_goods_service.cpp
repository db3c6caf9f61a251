/*
 * Translates between the signed, plain-typed service interface and the shop's own classes.
 * Negative goods types are turned away before they are cast to unsigned, and prices and rewards
 * are flattened into pairs or goods_price, so no shop type leaves through the results. No state is
 * kept here: each call fetches the singleton it needs, shop_manager for prices, purchases and
 * popups, and shop_connect_manager for server requests.
 */
#include "contents/shop/logic/shop_goods_service.h"

#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "contents/shop/logic/package_goods/package_goods_data.h"
#include "contents/shop/logic/package_goods/package_goods_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "contents/shop/logic/shop_manager.h"
#include "logic/enums.h"
#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::shop::logic {

namespace {
// Fetched on each call instead of being stored, so the service can exist before shop_manager does;
// the first call creates the manager.
shop_manager& shop() { return shop_manager::getInstance(); }
}  // namespace

bool shop_goods_service::show_cost_shortage_popup(int32_t in_pay_type) {
  return shop().show_cost_shortage_popup(in_pay_type);
}

// The sign test must come first: -1 cast to uint32_t would become 4294967295. The && then skips
// the purchase and the caller gets false.
bool shop_goods_service::buy_cash_item(int32_t in_goods_type) {
  return in_goods_type >= 0 && shop().buy_cash_item(static_cast<uint32_t>(in_goods_type));
}

bool shop_goods_service::buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) {
  return shop().buy_cash_item_complete(in_product_id, in_do_after_process);
}

// The result can be dropped because shop_manager's method returns true on every path.
void shop_goods_service::process_after_purchase_complete() { (void)shop().process_after_purchase_complete(); }

// A negative goods type gets the same code that shop_manager gives for goods without a price, so
// callers handle both as one case, and nothing is deducted in either.
int32_t shop_goods_service::sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) {
  if (in_goods_type < 0) return vesk::logic::enums::BUY_FAIL_REASON_NOT_EXIST;
  return shop().sub_cost_using_goods_type(static_cast<uint32_t>(in_goods_type), in_reason);
}

// The pair is pay type, then cost: a price of 30 rubies comes back as (4, 30.0). This is the price
// worked out by util_cost, while get_item_data() below hands out the row's own columns.
std::optional<std::pair<int32_t, double>> shop_goods_service::calc_product_cost_info(int32_t in_goods_type) {
  if (in_goods_type < 0) return std::nullopt;
  auto price = shop().calc_product_cost_info(static_cast<uint32_t>(in_goods_type));
  if (!price) return std::nullopt;
  return std::make_pair(static_cast<int32_t>(price->pay_type()), price->cost());
}

std::vector<std::string> shop_goods_service::cash_goods_product_ids() {
  return cash_goods::cash_goods_manager::getInstance().product_ids();
}

// An empty string stands for a negative goods type.
std::string shop_goods_service::cash_goods_product_id(int32_t in_goods_type) {
  if (in_goods_type < 0) return {};
  return cash_goods::cash_goods_manager::getInstance().get_product_id(static_cast<uint32_t>(in_goods_type));
}

// Needs no sign test, since the table's get_item() answers null for a negative index. A row
// without a "c_t" key comes out with pay type -1, as the cast turns 4294967295 back.
std::optional<shop_goods_service::goods_price> shop_goods_service::get_item_data(int32_t in_goods_index) {
  const auto row = shop().get_item_data(in_goods_index);
  if (!row) return std::nullopt;
  return goods_price{static_cast<int32_t>(row->pay_type()), row->cost()};
}

std::shared_ptr<platform::texture> shop_goods_service::get_goods_tex(int32_t in_pay_type) {
  return shop().get_goods_tex(in_pay_type);
}

std::string shop_goods_service::str_cost(int32_t in_pay_type, double in_price, bool in_with_word) {
  return shop().str_cost(in_pay_type, in_price, in_with_word);
}

int32_t shop_goods_service::goods_period_day() { return shop().goods_period_day(); }

// Builds a fresh list of type and value, in the package's order. It is empty when the package is
// not found, so an empty list does not prove that a package without rewards exists.
std::vector<std::pair<int32_t, double>> shop_goods_service::goods_period_rewards() {
  std::vector<std::pair<int32_t, double>> out;
  auto package = package_goods::package_goods_manager::getInstance().get_item(shop_enum::TYPE_GOODS_PERIOD_30DAY);
  if (!package) return out;
  for (const auto& r : package->reward_vec()) out.emplace_back(r->type(), r->value());
  return out;
}

// shop_manager is itself the dispatcher. Its clear() removes the listeners, so whoever listens
// through this reference has to register again afterwards.
platform::event_dispatcher& shop_goods_service::events() { return shop(); }
bool shop_goods_service::show_shop(int32_t in_tab) { return shop().show_shop(in_tab); }
bool shop_goods_service::show_goods_period_reward_popup() { return shop().show_goods_period_reward_popup(); }
bool shop_goods_service::goods_period_refresh() { return shop_connect_manager::getInstance().goods_period_refresh(); }
bool shop_goods_service::purchase_goods_reserved_get() {
  return shop_connect_manager::getInstance().purchase_goods_reserved_get();
}
bool shop_goods_service::purchase_goods_sub_reserved_get() {
  return shop_connect_manager::getInstance().purchase_goods_sub_reserved_get();
}
int32_t shop_goods_service::reserved_tab() { return shop().reserved_tab(); }
// Sends at most once per run and only after a server login; shop_connect_manager::reset() allows
// it again.
bool shop_goods_service::purchase_goods_get() { return shop_connect_manager::getInstance().purchase_goods_get(); }

}  // namespace vesk::contents::shop::logic

/*
 * Lets a test script the shop one call at a time, leaving the calls it does not care about at
 * their default answers. The choice is made anew on each call, so a function can be set, swapped
 * or emptied between two calls and the next one follows it. No result is stored or shared here: a
 * function set for the list of product ids does not change the answer for a single product id, and
 * a test that needs the two to agree has to set both.
 */
#pragma once
// The test double of shop_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_shop>() installs it on first use.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logic/services/shop_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_shop : logic::services::null_shop_service {
  using service = logic::services::shop_service;
  using null = logic::services::null_shop_service;
  std::function<bool(int32_t)> on_show_cost_shortage_popup;
  bool show_cost_shortage_popup(int32_t in_pay_type) override {
    return on_show_cost_shortage_popup ? on_show_cost_shortage_popup(in_pay_type)
                                       : null::show_cost_shortage_popup(in_pay_type);
  }
  // The id reaches the function by reference, so a function that records it for a later check has
  // to store its own copy.
  std::function<bool(const std::string&, bool)> on_buy_cash_item_complete;
  bool buy_cash_item_complete(const std::string& in_product_id, bool in_do_after_process) override {
    return on_buy_cash_item_complete ? on_buy_cash_item_complete(in_product_id, in_do_after_process)
                                     : null::buy_cash_item_complete(in_product_id, in_do_after_process);
  }
  // Both arms of the conditional are void, which is why a method without a result can use the same
  // return form.
  std::function<void()> on_process_after_purchase_complete;
  void process_after_purchase_complete() override {
    return on_process_after_purchase_complete ? on_process_after_purchase_complete()
                                              : null::process_after_purchase_complete();
  }
  std::function<std::vector<std::string>()> on_cash_goods_product_ids;
  std::vector<std::string> cash_goods_product_ids() override {
    return on_cash_goods_product_ids ? on_cash_goods_product_ids() : null::cash_goods_product_ids();
  }
  std::function<int32_t(int32_t, const std::string&)> on_sub_cost_using_goods_type;
  int32_t sub_cost_using_goods_type(int32_t in_goods_type, const std::string& in_reason) override {
    return on_sub_cost_using_goods_type ? on_sub_cost_using_goods_type(in_goods_type, in_reason)
                                        : null::sub_cost_using_goods_type(in_goods_type, in_reason);
  }
  // An empty optional from the function is a full answer and does not fall through to the null
  // service. A function returning the pair (2, 300.0) for in_goods_type 5 hands the caller exactly
  // that pair.
  std::function<std::optional<std::pair<int32_t, double>>(int32_t)> on_calc_product_cost_info;
  std::optional<std::pair<int32_t, double>> calc_product_cost_info(int32_t in_goods_type) override {
    return on_calc_product_cost_info ? on_calc_product_cost_info(in_goods_type)
                                     : null::calc_product_cost_info(in_goods_type);
  }
  std::function<std::string(int32_t)> on_cash_goods_product_id;
  std::string cash_goods_product_id(int32_t in_goods_type) override {
    return on_cash_goods_product_id ? on_cash_goods_product_id(in_goods_type)
                                    : null::cash_goods_product_id(in_goods_type);
  }
  std::function<bool()> on_purchase_goods_get;
  bool purchase_goods_get() override {
    return on_purchase_goods_get ? on_purchase_goods_get() : null::purchase_goods_get();
  }
};

}  // namespace vesk::test

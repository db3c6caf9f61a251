/*
 * The shop's hub: it finds rows in the goods table, passes pricing, buying, shortage popups and
 * texts to four helpers it owns, and sends the shop's events to its listeners. Prices flow from a
 * goods type to its row, then through util_cost to a cost_data, which sub_cost() charges. The
 * state handled here is the reserved tab and the goods period day, both -1 when unset. After a
 * purchase, process_after_purchase_complete() syncs the save data before it announces completion.
 */
#include "contents/shop/logic/shop_manager.h"

#include <any>
#include <cstdint>

#include "common_lib/image/image_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_item_data/local_data.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "contents/shop/logic/util/util_cash_item.h"
#include "contents/shop/logic/util/util_cost.h"
#include "contents/shop/logic/util/util_cost_shortage.h"
#include "contents/shop/logic/util/util_str.h"
#include "logic/enums.h"
#include "logic/save_data/save_data_manager.h"
#include "platform/core/reset_registry.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::shop::logic {

// The order of the two statics matters: the instance exists before its clear() is registered. The
// registration runs once, on the first call; later calls skip it.
shop_manager& shop_manager::getInstance() {
  static shop_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

shop_manager::shop_manager()
    : util_cash_item_(std::make_unique<util::util_cash_item>()),
      util_str_(std::make_unique<util::util_str>()),
      util_cost_(std::make_unique<util::util_cost>()),
      util_cost_shortage_(std::make_unique<util::util_cost_shortage>()) {}

// Defined here because unique_ptr needs the complete helper types to delete them, and this file
// includes their headers.
shop_manager::~shop_manager() = default;

// Goes further than reset(): it also drops every event listener and the reserved tab.
void shop_manager::clear() {
  remove_event_listeners();
  reserved_tab_ = -1;
  goods_period_day_ = -1;
}

// The first call loads the goods table. Null means a negative goods type or a position without a
// row.
std::shared_ptr<shop_item_data::shop_item_data> shop_manager::get_item_data(int32_t in_goods_type) const {
  return shop_item_data::local_data::getInstance().get_item(in_goods_type);
}

std::optional<cost_data> shop_manager::calc_product_cost_info(uint32_t in_goods_type) const {
  // Larger values would turn negative in the cast below, 4294967295 becoming -1. Unknown types
  // within range still go on, and reach util_cost as a null pointer.
  if (in_goods_type > static_cast<uint32_t>(INT32_MAX)) return std::nullopt;
  auto data = get_item_data(static_cast<int32_t>(in_goods_type));
  return calc_product_cost_info_using_data(data.get());
}

std::optional<cost_data> shop_manager::calc_product_cost_info_using_data(
    const shop_item_data::shop_item_data* in_data) const {
  return util_cost_->calc_product_cost_info_using_data(in_data);
}

int32_t shop_manager::sub_cost(uint32_t in_pay_type, double in_cost, const std::string& in_reason) const {
  return util_cost_->sub_cost(in_pay_type, in_cost, in_reason);
}

// The price is settled before anything is charged, so goods without one return here with the
// balance untouched.
int32_t shop_manager::sub_cost_using_goods_type(uint32_t in_goods_type, const std::string& in_reason) const {
  auto price = calc_product_cost_info(in_goods_type);
  if (!price) return vesk::logic::enums::BUY_FAIL_REASON_NOT_EXIST;
  return sub_cost(price->pay_type(), price->cost(), in_reason);
}

// Gives -1 for a missing row, but also for a row without a "cg" key, whose stored 4294967295 casts
// back to -1. Callers cannot tell the two apart.
int32_t shop_manager::get_category(int32_t in_goods_type) const {
  auto data = get_item_data(in_goods_type);
  return data ? static_cast<int32_t>(data->category()) : -1;
}

// Cash, soul stones and unknown pay types have no icon and return null before the atlas is asked,
// so name is set whenever the lookup runs. The star add item icon has another path prefix but
// comes from the same "common" atlas.
std::shared_ptr<platform::texture> shop_manager::get_goods_tex(int32_t in_pay_type) const {
  const char* name = nullptr;
  switch (in_pay_type) {
    case shop_enum::PAY_TYPE_GOLD:
      name = "goods/gold";
      break;
    case shop_enum::PAY_TYPE_STAR_STONE:
      name = "goods/star_stone";
      break;
    case shop_enum::PAY_TYPE_REBIRTH_POINT:
      name = "goods/rebirth_point";
      break;
    case shop_enum::PAY_TYPE_RUBY:
      name = "goods/ruby";
      break;
    case shop_enum::PAY_TYPE_STAR_ADD_ITEM:
      name = "reward_icon/star_add_item";
      break;
    case shop_enum::PAY_TYPE_BLOOD_TEAR:
      name = "goods/blood_tear";
      break;
    default:
      return nullptr;
  }
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", name);
}

double shop_manager::get_bonus_ruby(int32_t in_goods_type) const {
  auto data = get_item_data(in_goods_type);
  return get_bonus_ruby_using_data(data.get());
}

double shop_manager::get_bonus_ruby_using_data(const shop_item_data::shop_item_data* in_data) const {
  return util_cost_->get_bonus_ruby_using_data(in_data);
}

// std::any remembers the exact type, so the popup has to read the tab back as int; the cast fixes
// that type whatever int32_t is.
bool shop_manager::show_shop(int32_t in_tab) {
  return vesk::ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_SHOP,
                                                                 std::any(static_cast<int>(in_tab)));
}

// The day is copied into the popup's argument at this moment, so set_goods_period_day() has to run
// first; otherwise the popup receives -1.
bool shop_manager::show_goods_period_reward_popup() {
  return vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_GOODS_PERIOD_REWARD, std::any(static_cast<int>(goods_period_day_)));
}

bool shop_manager::take_reward_goods_period(int32_t in_day) {
  return util_cash_item_->take_reward_goods_period(in_day);
}

// Stored before the event goes out, so a listener that reads goods_period_day() sees the new day.
// The event is sent even when the day has not changed.
void shop_manager::set_goods_period_day(int32_t in_day) {
  goods_period_day_ = in_day;
  dispatch_event_with(EVENT_GOODS_PERIOD_REFRESH);
}

// Sends no refresh event, so listeners are not told that the day went back to -1. Listeners and
// the reserved tab stay as they are.
bool shop_manager::reset() {
  goods_period_day_ = -1;
  return true;
}

bool shop_manager::show_cost_shortage_popup(int32_t in_pay_type) const {
  return util_cost_shortage_->show_cost_shortage_popup(in_pay_type);
}
bool shop_manager::show_gold_shortage_popup() const { return util_cost_shortage_->show_gold_shortage_popup(); }
bool shop_manager::show_star_stone_shortage_popup() const {
  return util_cost_shortage_->show_star_stone_shortage_popup();
}
bool shop_manager::show_ruby_shortage_popup() const { return util_cost_shortage_->show_ruby_shortage_popup(); }
bool shop_manager::show_rebirth_point_shortage_popup() const {
  return util_cost_shortage_->show_rebirth_point_shortage_popup();
}

std::string shop_manager::str_cost(int32_t in_pay_type, double in_cost, bool in_add_word) const {
  return util_str_->str_cost(in_pay_type, in_cost, in_add_word);
}
std::string shop_manager::str_goods_name(int32_t in_pay_type) const { return util_str_->str_goods_name(in_pay_type); }
std::string shop_manager::str_package_name(const package_goods::package_goods_data* in_data) const {
  return util_str_->str_package_name(in_data);
}

bool shop_manager::buy_cash_item(uint32_t in_goods_type) { return util_cash_item_->buy(in_goods_type); }

bool shop_manager::buy_cash_item_complete(const std::string& in_product_id, bool in_need_do_after_process) {
  return util_cash_item_->buy_complete(in_product_id, in_need_do_after_process);
}

bool shop_manager::sub_cash_item(const std::string& in_product_id) {
  return util_cash_item_->sub_cash_item(in_product_id);
}

// The sync is called before the event, so listeners run after it. Its result is ignored: the
// completion event goes out and true is returned either way.
bool shop_manager::process_after_purchase_complete() {
  (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  dispatch_buy_cash_goods_complete();
  return true;
}

// The payload is the goods type as int32_t, and a listener must cast it back to that type. A
// negative goods type sends nothing and returns false.
bool shop_manager::dispatch_buy_cash_goods(int32_t in_goods_type) {
  if (in_goods_type < 0) return false;
  dispatch_event_with(EVENT_BUY_CASH_GOODS, std::any(in_goods_type));
  return true;
}

// Carries no payload, so a listener that needs the goods type has to take it from
// EVENT_BUY_CASH_GOODS.
void shop_manager::dispatch_buy_cash_goods_complete() { dispatch_event_with(EVENT_BUY_CASH_GOODS_COMPLETE); }

}  // namespace vesk::contents::shop::logic

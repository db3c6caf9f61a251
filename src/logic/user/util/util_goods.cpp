/*
 * Keeps one goods object per goods type in a map and routes grants, payments, cost checks and
 * record reading and writing through it. Callers speak either in goods types or in pay types;
 * goods_type_of_pay_type translates the second kind into the first. The constructor fills the map,
 * and load_data later overwrites the amounts inside those same objects. Loading and saving share
 * record_key, so both agree on the field names.
 */
#include "logic/user/util/util_goods.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "logic/user/goods/goods_blood_tear.h"
#include "logic/user/goods/goods_enum.h"
#include "logic/user/goods/goods_gold.h"
#include "logic/user/goods/goods_rebirth_point.h"
#include "logic/user/goods/goods_ruby.h"
#include "logic/user/goods/goods_star_add_item.h"
#include "logic/user/goods/goods_star_stone.h"
#include "logic/util/util.h"

namespace vesk::logic::user::util {

using goods::goods_enum;

// load_data dereferences the entry of each type from TYPE_START up to TYPE_END without a check, so
// a type added to that range needs its object here and its key in record_key.
util_goods::util_goods() {
  goods_[goods_enum::TYPE_GOLD] = std::make_unique<goods::goods_gold>();
  goods_[goods_enum::TYPE_STAR_STONE] = std::make_unique<goods::goods_star_stone>();
  goods_[goods_enum::TYPE_REBIRTH_POINT] = std::make_unique<goods::goods_rebirth_point>();
  goods_[goods_enum::TYPE_RUBY] = std::make_unique<goods::goods_ruby>();
  goods_[goods_enum::TYPE_STAR_ADD_ITEM] = std::make_unique<goods::goods_star_add_item>();
  goods_[goods_enum::TYPE_BLOOD_TEAR] = std::make_unique<goods::goods_blood_tear>();
}

// No pay type leads to TYPE_STAR_ADD_ITEM, so has_cost cannot test it. Callers take a negative
// result as "no goods type", which relies on the goods types not being negative.
int32_t util_goods::goods_type_of_pay_type(int32_t in_pay_type) {
  switch (in_pay_type) {
    case 0:
      return goods_enum::TYPE_GOLD;
    case 1:
      return goods_enum::TYPE_STAR_STONE;
    case 3:
      return goods_enum::TYPE_REBIRTH_POINT;
    case 4:
      return goods_enum::TYPE_RUBY;
    case 7:
      return goods_enum::TYPE_BLOOD_TEAR;
    default:
      return -1;
  }
}

// These keys are part of the stored record: after a rename, load_data no longer finds the old
// field and the amount starts at 0.
const char* util_goods::record_key(int32_t in_goods_type) {
  switch (in_goods_type) {
    case goods_enum::TYPE_GOLD:
      return "g";
    case goods_enum::TYPE_STAR_STONE:
      return "ss";
    case goods_enum::TYPE_REBIRTH_POINT:
      return "r_p";
    case goods_enum::TYPE_RUBY:
      return "r";
    case goods_enum::TYPE_STAR_ADD_ITEM:
      return "s_u_p";
    case goods_enum::TYPE_BLOOD_TEAR:
      return "bt";
    default:
      return "";
  }
}

// The map keeps ownership, so the pointer must not outlive this object; an unknown type gives
// null.
goods::goods_abstract* util_goods::get_goods_item(int32_t in_goods_type) const {
  auto it = goods_.find(in_goods_type);
  return it == goods_.end() ? nullptr : it->second.get();
}

bool util_goods::add_goods(int32_t in_goods_type, double in_amount, const std::string& in_reason, bool in_is_save) {
  auto* item = get_goods_item(in_goods_type);
  return item != nullptr && item->add(in_amount, in_reason, in_is_save);
}

bool util_goods::sub_goods(int32_t in_goods_type, double in_amount, const std::string& in_reason,
                           bool in_is_continuity) {
  auto* item = get_goods_item(in_goods_type);
  return item != nullptr && item->sub(in_amount, in_reason, in_is_continuity);
}

double util_goods::value_of(int32_t in_goods_type) const {
  auto* item = get_goods_item(in_goods_type);
  return item == nullptr ? 0 : item->value();
}

double util_goods::value_of_pay_type(int32_t in_pay_type) const {
  int32_t type = goods_type_of_pay_type(in_pay_type);
  return type < 0 ? -1 : value_of(type);
}

bool util_goods::has_cost(int32_t in_pay_type, double in_cost) const {
  // Written so that a cost that is not a number fails the test.
  if (!(in_cost >= 0)) return false;
  if (goods_type_of_pay_type(in_pay_type) < 0) return false;
  // Holding exactly the cost is enough: 50 held meets a cost of 50. Nothing is deducted here.
  return value_of_pay_type(in_pay_type) >= in_cost;
}

void util_goods::load_data(const nlohmann::json& in_record) {
  for (int32_t type = goods_enum::TYPE_START; type < goods_enum::TYPE_END; ++type) {
    double amount = logic::util::util::get_num_value(in_record, record_key(type), 0);
    // A stored text "Infinity" arrives as an infinite number, so finiteness is tested as well as
    // the sign.
    if (!std::isfinite(amount) || amount < 0) amount = 0;
    goods_[type]->set_value(std::ceil(amount));
  }
}

// Other fields of the record are left as they are. The record must be an object or null, since
// indexing another JSON type by key throws.
void util_goods::save_data(nlohmann::json& io_record) const {
  for (int32_t type = goods_enum::TYPE_START; type < goods_enum::TYPE_END; ++type) {
    io_record[record_key(type)] = value_of(type);
  }
}

double util_goods::gold() const { return value_of(goods_enum::TYPE_GOLD); }
double util_goods::star_stone() const { return value_of(goods_enum::TYPE_STAR_STONE); }
double util_goods::rebirth_point() const { return value_of(goods_enum::TYPE_REBIRTH_POINT); }
double util_goods::ruby() const { return value_of(goods_enum::TYPE_RUBY); }
double util_goods::star_add_item() const { return value_of(goods_enum::TYPE_STAR_ADD_ITEM); }
double util_goods::blood_tear() const { return value_of(goods_enum::TYPE_BLOOD_TEAR); }

}  // namespace vesk::logic::user::util

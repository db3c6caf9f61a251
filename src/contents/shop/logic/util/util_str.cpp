/*
 * Turns shop data into display text. Words are fetched from the language manager by key, and
 * amounts or names are put into numbered placeholders. cost_word gives the key for the plain
 * currencies, while blood tears, cash and the ruby's name take their own branches. What cannot be
 * named or priced comes back as an empty string.
 */
#include "contents/shop/logic/util/util_str.h"

#include <cmath>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/shop/logic/package_goods/package_goods_data.h"
#include "contents/shop/logic/shop_enum.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"

namespace vesk::contents::shop::logic::util {

namespace {

std::string lang_text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// Only the first match is replaced; a text without the placeholder stays as it is.
void replace_first(std::string& io_text, const std::string& in_place, const std::string& in_with) {
  auto at = io_text.find(in_place);
  if (at != std::string::npos) io_text.replace(at, in_place.size(), in_with);
}

// Null marks a pay type with no plain currency word, which both callers turn into an empty text.
const char* cost_word(int32_t in_pay_type) {
  switch (in_pay_type) {
    case shop_enum::PAY_TYPE_GOLD:
      return "GOLD";
    case shop_enum::PAY_TYPE_STAR_STONE:
      return "STAR_STONE";
    case shop_enum::PAY_TYPE_REBIRTH_POINT:
      return "REBIRTH_POINT";
    case shop_enum::PAY_TYPE_RUBY:
      return "RUBY";
    default:
      return nullptr;
  }
}

}  // namespace

std::string util_str::str_cost(int32_t in_pay_type, double in_cost, bool in_add_word) const {
  const std::string s = vesk::logic::game::UserCurrency::thousandsSeperate(std::floor(in_cost + 0.5));
  if (in_pay_type == static_cast<int32_t>(shop_enum::PAY_TYPE_BLOOD_TEAR)) {
    if (!in_add_word) return s;
    std::string unit = lang_text("BLOOD_TEAR_UNIT");
    replace_first(unit, "{0}", s);
    return unit;
  }
  std::string word;
  if (in_pay_type == static_cast<int32_t>(shop_enum::PAY_TYPE_CASH)) {
    word = "원";
  } else if (const char* key = cost_word(in_pay_type)) {
    // The key is looked up even when no word is wanted, so that a pay type without one still
    // reaches the empty return.
    if (in_add_word) word = lang_text(key);
  } else {
    return {};
  }
  // With language type 0, an amount of 30 and a word W give "30W"; the other types keep spaces
  // between the slots. {0} is always emptied.
  std::string out = vesk::logic::lang::lang_manager::getInstance().lang_type() == 0 ? "{0}{1}{2}" : "{0} {1} {2}";
  replace_first(out, "{0}", "");
  replace_first(out, "{2}", word);
  replace_first(out, "{1}", s);
  return out;
}

std::string util_str::str_goods_name(int32_t in_pay_type) const {
  if (in_pay_type == static_cast<int32_t>(shop_enum::PAY_TYPE_RUBY)) return lang_text("OBJ4");
  if (in_pay_type == static_cast<int32_t>(shop_enum::PAY_TYPE_CASH)) return {};
  const char* key = cost_word(in_pay_type);
  return key ? lang_text(key) : std::string();
}

std::string util_str::str_package_name(const package_goods::package_goods_data* in_data) const {
  if (!in_data) return {};
  if (in_data->goods_type() != shop_enum::TYPE_PACKAGE_EQUIPMENT_SET_WOOD) return in_data->name();
  auto set = ::vesk::contents::equipment::api::screens().get_item_set(
      static_cast<int32_t>(shop_enum::PACKAGE_EQUIPMENT_SET_WOOD_INDEX));
  // Without the set the title would still show its raw "{0}", so no name is given.
  if (!set) return {};
  std::string name = in_data->name();
  replace_first(name, "{0}", set->name);
  return name;
}

}  // namespace vesk::contents::shop::logic::util

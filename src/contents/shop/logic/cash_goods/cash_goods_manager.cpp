/*
 * Turns six fixed tables into one map from goods type to store record, choosing each product id by
 * the build the game runs as. Lookups fill the map on first need, then go by key for a goods type
 * or by scan for a product id. The fill order is kept beside the map, because the map sorts by
 * goods type. Pointers and references handed out lead into the map, so records reached through
 * them last until clear().
 */
#include "contents/shop/logic/cash_goods/cash_goods_manager.h"

#include <initializer_list>

#include "logic/enums.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::shop::logic::cash_goods {

namespace {

struct row {
  uint32_t goods_type;
  const char* default_id;
  const char* ios_id;  // nullptr: the default id
  const char* one_store_id;
};

// The six groups in the order the catalogue fills them; the ONE-store ids are the ones
// the store assigned at product registration.
const std::initializer_list<row> STAR_STONES = {
    {0, "vesk.starstone_1", nullptr, "0910017400"}, {1, "vesk.starstone_2", nullptr, "0910017401"},
    {2, "vesk.starstone_3", nullptr, "0910017402"}, {3, "vesk.starstone_4", nullptr, "0910017403"},
    {4, "vesk.starstone_5", nullptr, "0910017404"}, {5, "vesk.starstone_6", nullptr, "0910017405"},
};
// Row order matters to product_ids(), which gives 53 and 54 right after 9. all_data() sorts by
// goods type and gives them after 49.
const std::initializer_list<row> STAR_STONES_X2 = {
    {6, "vesk.starstone_x2_1", nullptr, "0910017406"},      {7, "vesk.starstone_x2_2", nullptr, "0910017407"},
    {8, "vesk.starstone_x2_3", nullptr, "0910017408"},      {9, "vesk.starstone_x2_4", nullptr, "0910017409"},
    {53, "vesk.starstone_x2_3_two", nullptr, "0910017453"}, {54, "vesk.starstone_x2_4_two", nullptr, "0910017454"},
};
const std::initializer_list<row> BLOOD_TEARS = {
    {58, "vesk.bloodtear_1", nullptr, "0910017458"},
    {59, "vesk.bloodtear_2", nullptr, "0910017459"},
    {60, "vesk.bloodtear_3", nullptr, "0910017460"},
    {61, "vesk.bloodtear_4", nullptr, "0910017461"},
};
const std::initializer_list<row> BLOOD_TEARS_X2 = {
    {62, "vesk.bloodtear_x2_1", nullptr, "0910017462"},
    {63, "vesk.bloodtear_x2_2", nullptr, "0910017463"},
    {64, "vesk.bloodtear_x2_3", nullptr, "0910017464"},
    {65, "vesk.bloodtear_x2_4", nullptr, "0910017465"},
};
// With the ONE store off, an iOS build sells goods type 33 as vesk.package_5_4_ios, but 29 as
// vesk.package_1, since its iOS id is null.
const std::initializer_list<row> PACKAGES = {
    {29, "vesk.package_1", nullptr, "0910017429"},
    {49, "vesk.package_11", nullptr, "0910017449"},
    {55, "vesk.package_1_two", nullptr, "0910017455"},
    {56, "vesk.package_11_two", nullptr, "0910017456"},
    {31, "vesk.package_3", nullptr, "0910017431"},
    {35, "vesk.package_7", nullptr, "0910017435"},
    {33, "vesk.package_5", "vesk.package_5_4_ios", "0910017433"},
    {32, "vesk.package_4", "vesk.package_4_9_ios", "0910017432"},
    {34, "vesk.package_6", "vesk.package_6_9_ios", "0910017434"},
    {30, "vesk.package_2", "vesk.package_2_9_ios", "0910017430"},
    {40, "vesk.package_9", "vesk.package_9_9_ios", "0910017440"},
    {41, "vesk.package_10", "vesk.package_10_9_ios", "0910017441"},
    {46, "vesk.goods_period", nullptr, "0910017446"},
};
const std::initializer_list<row> OTHERS = {
    {26, "vesk.speed_3x_1d", nullptr, "0910017426"},
    {27, "vesk.speed_3x_1m", nullptr, "0910017427"},
    {37, "vesk.star_add_1", nullptr, "0910017437"},
    {38, "vesk.star_add_2", nullptr, "0910017438"},
    {45, "vesk.buff_doll_1m", "vesk.buff_doll_1m_ios", "0910017445"},
};

}  // namespace

cash_goods_manager& cash_goods_manager::getInstance() {
  static cash_goods_manager instance;
  // A static initializer runs once, so later calls do not join again. The lambda needs no capture
  // because instance is static too.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// The flag must fall together with the containers: left true, the next lookup would find an empty
// catalogue and not fill it. The next fill asks the build switches anew.
void cash_goods_manager::clear() {
  data_.clear();
  order_.clear();
  built_ = false;
}

void cash_goods_manager::add(uint32_t in_goods_type, std::string in_product_id) {
  cash_goods_data d;
  d.goods_type = in_goods_type;
  d.product_id = std::move(in_product_id);
  // emplace leaves an existing goods type alone, so the first row of a type wins and order_ gets
  // no duplicate. Each type in order_ thus has a record, which the at() in product_ids() relies
  // on.
  if (data_.emplace(in_goods_type, std::move(d)).second) order_.push_back(in_goods_type);
}

void cash_goods_manager::ensure_built() {
  if (built_) return;
  built_ = true;
  const bool one_store = vesk::logic::enums::is_one_store();
  const bool ios = vesk::logic::enums::is_ios();
  auto fill = [&](const std::initializer_list<row>& in_rows, bool in_has_ios) {
    for (const auto& r : in_rows) {
      // The ONE store is asked first, so its id wins even if is_ios() is true as well. The iOS id
      // needs a group filled with in_has_ios, an iOS build and a non-null id; otherwise the
      // default id is used.
      if (one_store)
        add(r.goods_type, r.one_store_id);
      else if (in_has_ios && ios && r.ios_id)
        add(r.goods_type, r.ios_id);
      else
        add(r.goods_type, r.default_id);
    }
  };
  // The first four groups pass false because their rows have no iOS id; the default id serves iOS
  // there.
  fill(STAR_STONES, false);
  fill(STAR_STONES_X2, false);
  fill(BLOOD_TEARS, false);
  fill(BLOOD_TEARS_X2, false);
  fill(PACKAGES, true);
  fill(OTHERS, true);
}

const cash_goods_data* cash_goods_manager::get_data(uint32_t in_goods_type) {
  ensure_built();
  auto it = data_.find(in_goods_type);
  return it == data_.end() ? nullptr : &it->second;
}

// Compares with the ids chosen for the running build only: in a ONE store build "vesk.package_5"
// finds nothing, while "0910017433" finds goods type 33.
const cash_goods_data* cash_goods_manager::get_data_using_product_id(const std::string& in_product_id) {
  ensure_built();
  for (const auto& [type, d] : data_)
    if (d.product_id == in_product_id) return &d;
  return nullptr;
}

std::string cash_goods_manager::get_product_id(uint32_t in_goods_type) {
  const auto* d = get_data(in_goods_type);
  return d ? d->product_id : std::string();
}

int32_t cash_goods_manager::get_goods_type(const std::string& in_product_id) {
  const auto* d = get_data_using_product_id(in_product_id);
  // The highest goods type in the tables is 65, so the cast loses nothing and -1 stays free to
  // mean no record.
  return d ? static_cast<int32_t>(d->goods_type) : -1;
}

const std::map<uint32_t, cash_goods_data>& cash_goods_manager::all_data() {
  ensure_built();
  return data_;
}

std::vector<std::string> cash_goods_manager::product_ids() {
  ensure_built();
  std::vector<std::string> out;
  for (uint32_t type : order_) out.push_back(data_.at(type).product_id);
  return out;
}

}  // namespace vesk::contents::shop::logic::cash_goods

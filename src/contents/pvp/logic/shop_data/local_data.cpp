/*
 * Serves the arena shop's goods from the "pvp_shop" table. Both lookups make sure the table is
 * loaded first; make_data then turns a raw row into a pvp_shop_data record. An artifact's price
 * comes from a second table, "artifact", which is parsed here on its own.
 */
#include "contents/pvp/logic/shop_data/local_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "common_lib/save_data/record_reader.h"
#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/logic/shop_data/pvp_shop_data.h"

namespace vesk::contents::pvp::logic::shop_data {

namespace {

// The table price ("c") of an artifact; 0 when the artifact table has no such row.
double artifact_price(int32_t in_artifact_index) {
  // Parsed once, on the first artifact row. With exceptions off, malformed text gives a value that
  // is no array, so prices become 0 instead of the load throwing.
  static const nlohmann::json table =
      nlohmann::json::parse(common_lib::data::embed_data::get("artifact"), nullptr, false);
  if (!table.is_array() || in_artifact_index < 0 || in_artifact_index >= static_cast<int32_t>(table.size())) return 0;
  const auto& row = table[static_cast<std::size_t>(in_artifact_index)];
  if (!row.is_object()) return 0;
  const auto it = row.find("c");
  // A negative or non-numeric price counts as 0 too.
  return it != row.end() && it->is_number() && it->get<double>() >= 0 ? it->get<double>() : 0;
}

}  // namespace

bool pvp_shop_data::load(const nlohmann::json& in_row) {
  common_lib::save_data::record_reader r(in_row);
  index_ = r.get_int("i", -1);
  type_ = r.get_int("t", -1);
  sub_index_ = r.get_int("s_i", -1);
  cost_ = r.get_num("c", -1);
  buy_enable_count_ = r.get_int("b_e_c", -1);
  // Needs type_ and sub_index_ already read; it replaces whatever price the shop row carried.
  if (type_ == pvp_enum::SHOP_TYPE_ARTIFACT) cost_ = artifact_price(sub_index_);
  // Only a missing or negative index refuses the row; other missing fields stay -1.
  return index_ >= 0;
}

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() : local_data_on_demand("pvp_shop local data", "pvp_shop") {}

common_lib::data::data_struct::object_ptr local_data::make_data(const nlohmann::json& in_data) {
  auto row = std::make_shared<pvp_shop_data>();
  if (!row->load(in_data)) return nullptr;
  return row;
}

std::shared_ptr<pvp_shop_data> local_data::get_item(int32_t in_index) {
  if (in_index < 0) return nullptr;
  ensure_loaded();
  return local_data_abstract::get_data_using_index<pvp_shop_data>(in_index);
}

std::vector<int32_t> local_data::index_vec_loaded() {
  ensure_loaded();
  return index_vec();
}

}  // namespace vesk::contents::pvp::logic::shop_data

/*
 * Parses the embedded hero table into hero_data rows the first time get_data is called and then
 * serves the row at the front, or null if none was read.
 */
#include "obj/hero/logic/data/local_data.h"

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "obj/hero/logic/data/hero_data.h"

namespace vesk::obj::hero::logic::data {

local_data& local_data::getInstance() {
  static local_data instance;
  return instance;
}

local_data::local_data() = default;
local_data::~local_data() = default;

bool local_data::load() {
  // Set before parsing, so a malformed or empty table is tried once, not on each get_data call.
  loaded_ = true;
  const auto text = common_lib::data::embed_data::get(TABLE);
  const nlohmann::json rows = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (!rows.is_array()) return false;
  for (const auto& row : rows) {
    auto item = std::make_unique<hero_data>();
    if (item->init(row)) items_.push_back(std::move(item));
  }
  return !items_.empty();
}

const hero_data* local_data::get_data() {
  if (!loaded_) load();
  return items_.empty() ? nullptr : items_.front().get();
}

}  // namespace vesk::obj::hero::logic::data

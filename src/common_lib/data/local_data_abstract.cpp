/*
 * Decodes a JSON array into records: load_data() fetches the embedded text, load_text() parses it
 * and lets the derived class's make_data() build one object for each element, and the outcome is
 * raised as an event. Exceptions from parsing or from make_data() end in fail(), which traces the
 * error, shows it as a debug message and raises the failure event.
 */
#include "common_lib/data/local_data_abstract.h"

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "logic/game/game_manager.h"
#include "platform/core/trace.h"

namespace vesk::common_lib::data {

local_data_abstract::local_data_abstract(std::string in_tag, std::string in_filename)
    : tag_(std::move(in_tag)), filename_(std::move(in_filename)) {}

local_data_abstract::~local_data_abstract() = default;

data_struct::object_ptr local_data_abstract::make_data(const nlohmann::json&) { return nullptr; }

bool local_data_abstract::load_data() { return load_text(embed_data::get(filename_)); }

bool local_data_abstract::load_text(std::string_view in_text) {
  static constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (in_text.substr(0, bom.size()) == bom) in_text.remove_prefix(bom.size());
  try {
    nlohmann::json doc = nlohmann::json::parse(in_text);
    if (!doc.is_array()) throw std::runtime_error("table is not a JSON array");
    // Emptied only after a good decode: a bad text keeps the previous records.
    data_.reset();
    // The key is the position in the array, and skipped elements leave gaps: [a, null, b] gives
    // keys 0 and 2, with item_size() 2.
    for (std::size_t p = 0; p < doc.size(); ++p) {
      const auto& element = doc[p];
      if (element.is_null()) continue;
      if (auto obj = make_data(element)) data_.add(static_cast<int32_t>(p), std::move(obj));
    }
    // The whole document moves into the event's payload as {"data": [...]}, so it must come after
    // the loop that reads its elements.
    nlohmann::json payload = {{"data", std::move(doc)}};
    dispatch_event(platform::common_event(EVENT_LOADED_DATA, std::move(payload)));
  } catch (const std::exception& e) {
    fail(e.what());
  }
  // Reached after a failure as well; the outcome is told by the event, not by this result.
  return true;
}

void local_data_abstract::fail(const std::string& in_error) {
  platform::trace_warning(tag_, "onLoadedFile error : " + in_error);
  logic::game::game_manager::getInstance().dispatch_debug_msg("local data error : " + in_error);
  dispatch_event(platform::common_event(EVENT_LOAD_DATA_FAIL, nlohmann::json::object()));
}

}  // namespace vesk::common_lib::data

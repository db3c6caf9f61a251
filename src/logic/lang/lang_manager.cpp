#include "logic/lang/lang_manager.h"

#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::lang {
namespace {

constexpr std::string_view k_trace_tag = "lang_manager";

const std::string& empty_text() {
  static const std::string empty;
  return empty;
}

// The key of a record: its "i" as text (a number is taken in decimal).
bool read_key(const nlohmann::json& in_record, std::string& out_key) {
  auto it = in_record.find(lang_manager::KEY_INDEX);
  if (it == in_record.end()) return false;
  if (it->is_string()) {
    out_key = it->get<std::string>();
    return true;
  }
  if (it->is_number_integer()) {
    out_key = it->dump();
    return true;
  }
  return false;
}

}  // namespace

lang_manager& lang_manager::getInstance() {
  static lang_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool lang_manager::set_lang(std::uint32_t in_type) {
  lang_type_ = in_type;
  if (in_type == lang_enum::LANG_KOR) load_table(common_lib::data::embed_data::get("lang_kr"));
  return true;
}

void lang_manager::load_table(std::string_view in_text) {
  nlohmann::json table;
  std::string error;
  if (!platform::parse_json(in_text, table, &error)) {
    platform::trace_warning(k_trace_tag, "onLoadedFile error : " + error);
    return;
  }
  if (!table.is_array()) {
    platform::trace_warning(k_trace_tag, "onLoadedFile error : the table is not an array");
    return;
  }
  // Ids are positions; the held texts are not emptied first, so a second load
  // writes over the same ids.
  if (data_.size() < table.size()) data_.resize(table.size());
  std::string key;
  for (std::size_t pos = 0; pos < table.size(); ++pos) {
    const auto& record = table[pos];
    if (!record.is_object()) continue;
    auto text = record.find(KEY_STR);
    data_[pos] = text != record.end() && text->is_string() ? text->get<std::string>() : std::string();
    if (read_key(record, key)) lang_enum::bind(key, static_cast<std::uint32_t>(pos));
  }
}

const std::string& lang_manager::get_text(std::uint32_t in_index) const {
  return in_index < data_.size() ? data_[in_index] : empty_text();
}

const std::string& lang_manager::get_text_using_str(std::string_view in_str) const {
  if (in_str.empty() || in_str == "-") return empty_text();
  int index = lang_enum::idx_using_str(in_str);
  if (index < 0) {
    platform::trace(k_trace_tag, std::string("no text for key : ") + std::string(in_str));
    return empty_text();
  }
  return get_text(static_cast<std::uint32_t>(index));
}

std::string lang_manager::fill(std::string_view in_text, std::initializer_list<std::string_view> in_values) {
  std::string out(in_text);
  std::size_t number = 0;
  for (std::string_view value : in_values) {
    const std::string placeholder = "{" + std::to_string(number++) + "}";
    if (auto at = out.find(placeholder); at != std::string::npos) out.replace(at, placeholder.size(), value);
  }
  return out;
}

void lang_manager::clear() {
  lang_type_ = 0;
  data_.clear();
  lang_enum::clear();
}

}  // namespace vesk::logic::lang

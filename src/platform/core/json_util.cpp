/*
 * Both JSON types, sorted and order-keeping, share one template for parsing and one for dumping,
 * so the public overloads cannot drift apart in their rules. Text passes through strip_bom, then
 * is parsed into a local value that reaches the caller only on success.
 */
#include "platform/core/json_util.h"

#include <nlohmann/json.hpp>

namespace vesk::platform {

std::string_view strip_bom(std::string_view in_text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  // substr stops at the end of the text, so one shorter than three bytes, even an empty one,
  // compares unequal and stays whole.
  if (in_text.substr(0, bom.size()) == bom) in_text.remove_prefix(bom.size());
  return in_text;
}

namespace {

template <class J>
bool parse_into(std::string_view in_text, J& out_, std::string* out_error) {
  std::string_view text = strip_bom(in_text);
  try {
    // No comments, no trailing text: anything but one complete value is refused.
    J parsed = J::parse(text.begin(), text.end(), nullptr, true, false);
    out_ = std::move(parsed);
    if (out_error) out_error->clear();
    return true;
  } catch (const std::exception& e) {
    if (out_error) *out_error = e.what();
    return false;
  }
}

template <class J>
std::string dump(const J& in_value) {
  return in_value.dump(-1, ' ', false, J::error_handler_t::replace);
}

}  // namespace

bool parse_json(std::string_view in_text, nlohmann::json& out_, std::string* out_error) {
  return parse_into(in_text, out_, out_error);
}
bool parse_json(std::string_view in_text, nlohmann::ordered_json& out_, std::string* out_error) {
  return parse_into(in_text, out_, out_error);
}

std::string dump_json(const nlohmann::json& in_value) { return dump(in_value); }
std::string dump_json(const nlohmann::ordered_json& in_value) { return dump(in_value); }

}  // namespace vesk::platform

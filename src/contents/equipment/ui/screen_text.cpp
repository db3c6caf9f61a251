/*
 * Static helpers behind the equipment screens: language lookup, placeholder filling, unpacking of
 * show arguments and colour formatting. They keep no state between calls.
 */
#include "contents/equipment/ui/screen_text.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "logic/lang/lang_manager.h"

namespace vesk::contents::equipment::ui {

const std::string& screen_text::text(std::string_view in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// Each mark is searched in the text as already filled, so "{0} of {1}" with "3" and "5" gives "3
// of 5", and a value without a mark is dropped.
std::string screen_text::fill(std::string in_text, std::initializer_list<std::string> in_values) {
  int i = 0;
  for (const auto& value : in_values) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    if (const auto at = in_text.find(mark); at != std::string::npos) in_text.replace(at, mark.size(), value);
  }
  return in_text;
}

// The pointer form of any_cast yields null unless the stored type matches exactly, hence one test
// per type. Fractions are cut towards zero, 7.9 to 7.
int32_t screen_text::int_arg(const std::any& in_arg, int32_t in_default) {
  if (const int* i = std::any_cast<int>(&in_arg)) return *i;
  if (const unsigned* u = std::any_cast<unsigned>(&in_arg)) return static_cast<int32_t>(*u);
  if (const double* d = std::any_cast<double>(&in_arg))
    return std::isfinite(*d) ? static_cast<int32_t>(*d) : in_default;
  if (const auto* j = json_arg(in_arg); j && j->is_number()) {
    const double v = j->get<double>();
    return std::isfinite(v) ? static_cast<int32_t>(v) : in_default;
  }
  return in_default;
}

const nlohmann::json* screen_text::json_arg(const std::any& in_arg) { return std::any_cast<nlohmann::json>(&in_arg); }

std::string screen_text::hex(uint32_t in_rgb) {
  char out[8];
  std::snprintf(out, sizeof out, "%06X", in_rgb & 0xFFFFFFu);
  return out;
}

}  // namespace vesk::contents::equipment::ui

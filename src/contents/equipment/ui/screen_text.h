#pragma once
// Texts and show arguments shared by the album, set effect, choice and pick screens of
// the equipment: the text of a key, the one-time placeholder fill, and the reading of a
// bare integer argument however the opener packed it. Static only.
#include <any>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace vesk::contents::equipment::ui {

class screen_text {
 public:
  static const std::string& text(std::string_view in_key);
  // Replaces "{0}", "{1}", ... once each, at the first occurrence, by the values in order.
  static std::string fill(std::string in_text, std::initializer_list<std::string> in_values);
  // The integer of a show argument (int, unsigned, double or a JSON number); in_default
  // for anything else.
  static int32_t int_arg(const std::any& in_arg, int32_t in_default = -1);
  // The JSON record of a show argument; null when it is none.
  static const nlohmann::json* json_arg(const std::any& in_arg);
  // "RRGGBB" of a 24-bit colour.
  static std::string hex(uint32_t in_rgb);
};

}  // namespace vesk::contents::equipment::ui

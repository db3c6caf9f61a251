#pragma once
// Reading numbers out of answer fields. to_int follows the protocol's lenient rule (text
// that is not a number reads as 0); strict_int answers nothing unless the whole field is
// a decimal integer.
#include <cstdint>
#include <optional>
#include <string_view>

namespace vesk::logic::network::util {

class util_parse {
 public:
  // Leading and trailing blanks allowed, then an optional sign and digits; else nullopt.
  static std::optional<int64_t> strict_int(std::string_view in_text);
  // strict_int clamped to 32 bits, or 0 when the text is not a number.
  static int32_t to_int(std::string_view in_text);
};

}  // namespace vesk::logic::network::util

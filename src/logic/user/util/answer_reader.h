#pragma once
// Strict readers of server answer fields. A field that is missing, empty or not
// entirely a number gives nothing, so that an error page or a truncated answer can
// never pass for a value (a bare "0" is a value; "", "abc" and "0x" are not).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::logic::user::util {

class answer_reader {
 public:
  // The field as a 32-bit signed integer (a whole decimal number, sign allowed).
  static std::optional<int32_t> int_at(const std::vector<std::string>& in_answer, std::size_t in_index);
  // The field as a finite 64-bit real (decimal notation, sign and exponent allowed).
  static std::optional<double> num_at(const std::vector<std::string>& in_answer, std::size_t in_index);
  // Whether the answer is a list as the servers write one: field 0 is the servers' header
  // (fields may follow or not). Anything else (an empty body, an error header, garbage
  // with or without bars, a text that could not be deciphered) tells nothing of what the
  // server holds: it settles nothing, and one warning naming the request says so.
  static bool is_list(const std::vector<std::string>& in_answer, std::string_view in_request);
  static std::optional<int32_t> parse_int(const std::string& in_text);
  static std::optional<double> parse_num(const std::string& in_text);
};

}  // namespace vesk::logic::user::util

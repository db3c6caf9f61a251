/*
 * Turns text fields of a split server answer into numbers, or into nothing when they do not read
 * as one. The indexed readers check the bounds and hand the field to the parsers, which trim it
 * and require the number to fill all that remains. The list test stands apart: it looks at field 0
 * only, and logs what came instead of the header. No state is kept between calls.
 */
#include "logic/user/util/answer_reader.h"

#include <charconv>
#include <cmath>

#include "logic/network/http_connect.h"
#include "platform/core/trace.h"

namespace vesk::logic::user::util {

namespace {
// Surrounding blanks of a field (a stray space or line end of the server) are not part of it.
std::string trimmed(const std::string& in_text) {
  std::size_t b = in_text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  std::size_t e = in_text.find_last_not_of(" \t\r\n");
  // Both ends are inclusive, hence the + 1: " 42\r\n" gives b = 1 and e = 2, so two characters,
  // "42".
  return in_text.substr(b, e - b + 1);
}
}  // namespace

bool answer_reader::is_list(const std::vector<std::string>& in_answer, std::string_view in_request) {
  if (!in_answer.empty() && in_answer[0] == network::http_connect::ANSWER_HEADER) return true;
  // What came instead, as the server sent it (an error page, an empty body, garbage).
  const std::string what = network::http_connect::getInstance().describe_answer(in_answer);
  platform::trace_warning(
      "answer_reader", std::string(in_request) + " answered no list (" + what + "): nothing settled, every entry kept");
  return false;
}

std::optional<int32_t> answer_reader::parse_int(const std::string& in_text) {
  std::string text = trimmed(in_text);
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars takes a minus sign but no plus, so "+5" would be refused without this step.
  if (*first == '+') ++first;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // A number that stops early is refused through ptr: "12abc" stops at the a. One too large for 32
  // bits, such as "3000000000", is refused through ec.
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

std::optional<double> answer_reader::parse_num(const std::string& in_text) {
  std::string text = trimmed(in_text);
  if (text.empty()) return std::nullopt;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  double value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // The general format also reads "inf" and "nan" as numbers, so the finite test is needed to
  // refuse them.
  if (ec != std::errc() || ptr != last || first == last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> answer_reader::int_at(const std::vector<std::string>& in_answer, std::size_t in_index) {
  if (in_index >= in_answer.size()) return std::nullopt;
  return parse_int(in_answer[in_index]);
}

std::optional<double> answer_reader::num_at(const std::vector<std::string>& in_answer, std::size_t in_index) {
  if (in_index >= in_answer.size()) return std::nullopt;
  return parse_num(in_answer[in_index]);
}

}  // namespace vesk::logic::user::util

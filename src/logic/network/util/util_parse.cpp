#include "logic/network/util/util_parse.h"

#include <charconv>
#include <limits>
#include <string>

#include "logic/network/http_connect.h"
#include "platform/core/trace.h"

namespace vesk::logic::network::util {

std::optional<int64_t> util_parse::strict_int(std::string_view in_text) {
  while (!in_text.empty() && (in_text.front() == ' ' || in_text.front() == '\t')) in_text.remove_prefix(1);
  while (!in_text.empty() &&
         (in_text.back() == ' ' || in_text.back() == '\t' || in_text.back() == '\r' || in_text.back() == '\n'))
    in_text.remove_suffix(1);
  if (!in_text.empty() && in_text.front() == '+') in_text.remove_prefix(1);
  if (in_text.empty()) return std::nullopt;
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), v);
  if (ec != std::errc() || ptr != in_text.data() + in_text.size()) return std::nullopt;
  return v;
}

int32_t util_parse::to_int(std::string_view in_text) {
  const auto v = strict_int(in_text);
  if (!v) return 0;
  if (*v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (*v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(*v);
}

std::optional<int32_t> util_parse::strict_int32(std::string_view in_text) {
  const auto v = strict_int(in_text);
  if (!v || *v > std::numeric_limits<int32_t>::max() || *v < std::numeric_limits<int32_t>::min()) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::string util_parse::document_field(const std::vector<std::string>& in_answer) {
  std::string out;
  for (std::size_t i = 1; i < in_answer.size(); ++i) {
    if (i > 1) out += '|';
    out += in_answer[i];
  }
  return out;
}

std::optional<int32_t> util_parse::save_version(std::string_view in_text) {
  const auto v = strict_int32(in_text);
  if (!v || *v < -1) return std::nullopt;
  return v;
}

bool util_parse::is_id(std::string_view in_text) {
  if (in_text.empty() || in_text.size() > MAX_ID_BYTES) return false;
  for (const char ch : in_text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c > '~' || c == '|' || c == '&' || c == '=') return false;
  }
  return true;
}

std::string util_parse::quoted_answer() {
  constexpr std::size_t EXCERPT_BYTES = 80;
  const std::string_view body = http_connect::getInstance().answer_text();
  return body.empty() ? std::string("an empty answer")
                      : "the answer \"" + platform::log_excerpt(body, EXCERPT_BYTES) + "\"";
}

void util_parse::warn_unreadable(std::string_view in_request, std::string_view in_what) {
  platform::trace_warning("session", std::string(in_request) + " answered an unreadable " + std::string(in_what) +
                                         " (" + quoted_answer() + "): nothing taken from it");
}

}  // namespace vesk::logic::network::util

#include "logic/network/util/util_parse.h"

#include <charconv>
#include <limits>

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

}  // namespace vesk::logic::network::util

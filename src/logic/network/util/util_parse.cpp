/*
 * Turns the text fields of server answers into integers, save versions, ids and save documents,
 * and words the warnings for those that do not read. The number readers all rest on one strict
 * 64-bit parse and differ in what they do with a refused or too large value. The document reader
 * first undoes the transport's splitting at bars, then finds where the JSON object ends by
 * counting braces. Nothing here keeps state, but the warnings quote the body http_connect holds,
 * so they belong inside the handling of that answer.
 */
#include "logic/network/util/util_parse.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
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
  // from_chars takes a minus sign but no plus, so the plus is dropped first.
  if (!in_text.empty() && in_text.front() == '+') in_text.remove_prefix(1);
  if (in_text.empty()) return std::nullopt;
  int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(in_text.data(), in_text.data() + in_text.size(), v);
  // The parse must reach the end of the text: "12a" stops at the "a" and is refused, as is a
  // number beyond 64 bits.
  if (ec != std::errc() || ptr != in_text.data() + in_text.size()) return std::nullopt;
  return v;
}

// 3000000000 becomes 2147483647, but a number beyond 64 bits is already nullopt from strict_int
// and so reads as 0.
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

namespace {

bool is_blank(char in_c) { return in_c == ' ' || in_c == '\t' || in_c == '\r' || in_c == '\n'; }

// What a value field holds when it has no value.
constexpr std::string_view NO_VALUE = "-1";

// Where the JSON object that opens in_text at in_from ends (the index of its closing brace),
// or npos when it never closes. Braces inside strings do not count.
std::size_t object_end(std::string_view in_text, std::size_t in_from) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = in_from; i < in_text.size(); ++i) {
    const char c = in_text[i];
    if (in_string) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and expose the braces behind it.
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{') {
      // The caller starts at an opening brace, so depth is at least 1 before a closing one is met.
      // In {"a":"}"} the brace at index 6 lies inside a string and the result is 8.
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

util_parse::document_answer util_parse::save_document(std::string_view in_request,
                                                      const std::vector<std::string>& in_answer) {
  document_answer out;
  // The default form is not_an_answer, so returning here reports a missing or different header.
  if (in_answer.empty() || in_answer[0] != http_connect::ANSWER_HEADER) return out;
  std::string joined;
  // Field 0 is the header. The bars go back between the remaining fields, so a value "x|y" that
  // arrived as two fields is whole again.
  for (std::size_t i = 1; i < in_answer.size(); ++i) {
    if (i > 1) joined += '|';
    joined += in_answer[i];
  }
  const auto filler = [](char in_c) { return is_blank(in_c) || in_c == '|'; };
  std::size_t from = 0;
  while (from < joined.size() && is_blank(joined[from])) ++from;
  // Only the end is trimmed of bars as well as blanks; a leading bar stays part of the text.
  std::size_t to = joined.size();
  while (to > from && filler(joined[to - 1])) --to;
  // Nothing but blanks and bars, or the protocol's "-1" (a value field with no value): the
  // server keeps no document.
  if (std::all_of(joined.begin() + static_cast<std::ptrdiff_t>(from), joined.end(), filler) ||
      std::string_view(joined).substr(from, to - from) == NO_VALUE) {
    out.what = document_answer::form::none;
    return out;
  }
  out.what = document_answer::form::document;
  // The check above has returned for text that is empty from here on, so joined[from] exists. Text
  // that opens with anything but a brace is not searched for an object.
  const std::size_t end = joined[from] == '{' ? object_end(joined, from) : std::string_view::npos;
  if (end == std::string_view::npos) {
    out.text = joined.substr(from, to - from);
    return out;
  }
  // For {"a":1}|x the object ends at index 6, so the text takes 7 bytes and the rest is "|x",
  // which holds more than filler and is warned about as 2 bytes.
  out.text = joined.substr(from, end + 1 - from);
  const std::string_view rest = std::string_view(joined).substr(end + 1);
  if (!std::all_of(rest.begin(), rest.end(), filler))
    platform::trace_warning("session", std::string(in_request) + " answered a save document followed by " +
                                           std::to_string(rest.size()) + " bytes of other text (\"" +
                                           platform::log_excerpt(rest, 40) + "\"): they are ignored");
  return out;
}

// -1 passes and -2 does not, so callers must still handle -1 as a value of its own.
std::optional<int32_t> util_parse::save_version(std::string_view in_text) {
  const auto v = strict_int32(in_text);
  if (!v || *v < -1) return std::nullopt;
  return v;
}

// "-1" passes this test too, so a caller for whom it means no uid has to compare for it
// separately.
bool util_parse::is_id(std::string_view in_text) {
  if (in_text.empty() || in_text.size() > MAX_ID_BYTES) return false;
  for (const char ch : in_text) {
    // Made unsigned so that bytes from 0x80 up compare above "~" whether or not plain char is
    // signed.
    const auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c > '~' || c == '|' || c == '&' || c == '=') return false;
  }
  return true;
}

std::string util_parse::quoted_answer() {
  constexpr std::size_t EXCERPT_BYTES = 80;
  // This is the body http_connect holds at the time of the call, not one passed in.
  const std::string_view body = http_connect::getInstance().answer_text();
  return body.empty() ? std::string("an empty answer")
                      : "the answer \"" + platform::log_excerpt(body, EXCERPT_BYTES) + "\"";
}

// Only logs; the caller itself has to leave its state unchanged and return.
void util_parse::warn_unreadable(std::string_view in_request, std::string_view in_what) {
  platform::trace_warning("session", std::string(in_request) + " answered an unreadable " + std::string(in_what) +
                                         " (" + quoted_answer() + "): nothing taken from it");
}

}  // namespace vesk::logic::network::util

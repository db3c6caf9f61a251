#pragma once
// Reading numbers and ids out of answer fields. to_int follows the protocol's lenient rule
// (text that is not a number reads as 0); strict_int answers nothing unless the whole field
// is a decimal integer; is_id tells a uid from text that only sits where one should.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::logic::network::util {

class util_parse {
 public:
  // Leading and trailing blanks allowed, then an optional sign and digits; else nullopt.
  static std::optional<int64_t> strict_int(std::string_view in_text);
  // strict_int clamped to 32 bits, or 0 when the text is not a number.
  static int32_t to_int(std::string_view in_text);
  // strict_int when it fits in 32 bits; else nullopt (a number too large is no number).
  static std::optional<int32_t> strict_int32(std::string_view in_text);
  // A save version as an answer gives it: a whole number that fits in 32 bits, not below
  // -1 (the server's "none kept"); else nullopt.
  static std::optional<int32_t> save_version(std::string_view in_text);

  // A save document's answer read from field 1 to the end: the document is the answer's
  // last field, and a bar inside one of its values (as older uploads wrote them) was taken
  // by the transport for a separator, so the fields are joined again at their bars. Empty
  // when the answer has no field 1.
  static std::string document_field(const std::vector<std::string>& in_answer);

  // The longest id an answer may carry; the servers' uids and the game-service ids are far
  // shorter.
  static constexpr std::size_t MAX_ID_BYTES = 64;
  // Whether the field reads as an id (a uid the account or the platform link takes): 1 to
  // MAX_ID_BYTES printable ASCII characters, no blank, and none of the separators of the
  // answers ("|") or of the request forms ("&", "=").
  static bool is_id(std::string_view in_text);
  // The one warning of an answer to in_request whose in_what does not read: it names the
  // request and quotes the body as the server sent it, cut short and escaped.
  static void warn_unreadable(std::string_view in_request, std::string_view in_what);
  // The body of the answer being handled, for a warning: "the answer \"...\"" cut short and
  // escaped, or "an empty answer".
  static std::string quoted_answer();
};

}  // namespace vesk::logic::network::util

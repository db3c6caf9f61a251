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

  // The save document an answer carries, as every reader of one takes it.
  struct document_answer {
    enum class form {
      not_an_answer,  // not in the servers' form: an error page, an empty body, garbage
      none,           // the servers' header with nothing after it but blanks and bars, or "-1"
      document        // the text from field 1 on
    };
    form what = form::not_an_answer;
    // From field 1 on, its fields joined again at their bars (a bar inside a value, as older
    // uploads wrote them, was taken by the transport for a separator), up to the end of the
    // JSON object it opens; the whole of it, blanks and bars trimmed at its end, when no
    // object ends there (a document cut short, or a bare value).
    std::string text;
  };
  // Reads in_answer's document. What follows a document's object (the line feeds a server
  // script prints after it, further fields) is ignored, with one warning naming in_request
  // when it is more than blanks and bars.
  static document_answer save_document(std::string_view in_request, const std::vector<std::string>& in_answer);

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

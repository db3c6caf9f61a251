// Server answers through the splitter, plain and ciphered: the text as it arrives, and
// the same text ciphered as the server sends answers that carry no bar.
#include "fuzz_support.h"
#include "logic/network/http_connect.h"
#include "logic/util/util_crypt.h"

using namespace vesk;
using logic::network::http_connect;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::as_text(data, size));
  if (http_connect::parse_answer(text).empty()) fuzz::fail("an empty field list for a plain answer");
  const std::string ciphered = logic::util::util_crypt::getInstance().encrypt(text);
  if (http_connect::parse_answer(ciphered).empty()) fuzz::fail("an empty field list for a ciphered answer");
  return 0;
}

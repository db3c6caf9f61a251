// Any text through the strict JSON parser, and what it accepts back out through the
// compact writer, which must read back as the same value.
#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "platform/core/json_util.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto text = fuzz::as_text(data, size);
  nlohmann::json value;
  std::string error;
  if (!platform::parse_json(text, value, &error)) {
    if (!value.is_null()) fuzz::fail("a refused text changed the output value");
    return 0;
  }
  const std::string out = platform::dump_json(value);
  nlohmann::json again;
  if (!platform::parse_json(out, again, &error)) fuzz::fail("the writer's output does not parse: " + error);
  // Invalid UTF-8 inside strings is replaced on output; everything else must survive.
  bool valid_utf8 = true;
  try {
    (void)value.dump();
  } catch (const nlohmann::json::type_error&) {
    valid_utf8 = false;
  }
  if (valid_utf8 && again != value) fuzz::fail("the value changed through the writer: " + out);
  return 0;
}

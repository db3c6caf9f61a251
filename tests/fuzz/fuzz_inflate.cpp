// Raw deflate data through the inflater, once with the size unknown and once with a
// claimed size taken from the first bytes. A success must honour the claimed size. The
// whole input also goes through the gzip reader, whose output must stay within its limit.
#include <cstring>

#include "fuzz_support.h"
#include "platform/core/inflate.h"

using namespace vesk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto all = fuzz::as_text(data, size);
  std::string error;
  auto free_size = platform::inflate_raw(all, platform::inflate_unknown_size, &error);
  if (!free_size && error.empty()) fuzz::fail("a refusal without a reason");
  constexpr std::size_t gzip_limit = 1 << 16;
  auto unzipped = platform::inflate_gzip(all, gzip_limit, &error);
  if (!unzipped && error.empty()) fuzz::fail("a gzip refusal without a reason");
  if (unzipped && unzipped->size() > gzip_limit) fuzz::fail("gzip output beyond its limit");

  if (size < 4) return 0;
  uint32_t claimed = 0;
  std::memcpy(&claimed, data, 4);
  const auto rest = all.substr(4);
  auto sized = platform::inflate_raw(rest, claimed, &error);
  if (sized && sized->size() != claimed) fuzz::fail("output size differs from the claimed size");
  // The same stream with its real size must give the same bytes as the open-ended read.
  if (auto open = platform::inflate_raw(rest)) {
    auto exact = platform::inflate_raw(rest, open->size(), &error);
    if (!exact || *exact != *open) fuzz::fail("the stream reads differently with its own size given: " + error);
  }
  return 0;
}

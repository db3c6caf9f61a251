// Skeleton packages. The input is read twice: as a whole file, and as a body behind a
// correct header (length and checksum filled in) so that mutations reach past the
// checksum. A package that reads is then built into armatures that play every animation
// for a few steps.
#include <zlib.h>

#include <cstring>
#include <span>
#include <vector>

#include "display_fuzz.h"
#include "fuzz_support.h"
#include "platform/display/display_object.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/skeleton_factory.h"
#include "platform/display/skeleton/skpk_format.h"

using namespace vesk;

namespace {

void put(std::vector<uint8_t>& out, uint32_t in_v, int in_bytes) {
  for (int i = 0; i < in_bytes; ++i) out.push_back(static_cast<uint8_t>(in_v >> (8 * i)));
}

void run(std::span<const uint8_t> in_bytes) {
  std::string error;
  auto package = platform::skpk_format::read(in_bytes, &error);
  if (!package) {
    if (error.empty()) fuzz::fail("a refusal without a reason");
    return;
  }
  platform::skeleton_factory factory;
  if (!factory.parse_data("fuzz", in_bytes, &error)) return;
  for (const auto& a : package->armatures) {
    auto arm = factory.build_armature(a.name, "fuzz");
    if (!arm) fuzz::fail("a package armature does not build: " + a.name);
    for (const auto& name : arm->animation_names()) {
      arm->play(name);
      for (int i = 0; i < 8; ++i) arm->advance_time(0.125);
      (void)arm->bounds();
    }
    arm->dispose();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::display_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  run({data, size});

  std::vector<uint8_t> file;
  file.reserve(platform::skpk_format::kHeaderSize + size);
  put(file, platform::skpk_format::kMagic, 4);
  put(file, platform::skpk_format::kVersion, 2);
  put(file, 0, 2);
  put(file, static_cast<uint32_t>(size), 4);
  put(file, static_cast<uint32_t>(crc32(0L, data, static_cast<uInt>(size))), 4);
  file.insert(file.end(), data, data + size);
  run(file);
  // What the game does at the end of each frame: disposed nodes are freed. The
  // placeholder caches keep an entry per picture name for the whole run and every input
  // names new ones, so they are emptied too, or the run grows without end.
  platform::display_object::collect_disposed();
  platform::placeholder::clear();
  return 0;
}

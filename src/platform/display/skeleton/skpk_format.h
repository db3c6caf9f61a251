#pragma once
// Reading and writing skeleton packages (".skpk"; the byte layout is in docs/formats.md).
// The reader checks everything it is given (length, checksum, every count, index and
// number) and refuses a damaged package with a reason; it never trusts a count to size
// an allocation beyond the bytes that are actually there.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/display/skeleton/skeleton_data.h"

namespace vesk::platform {

class skpk_format {
 public:
  static constexpr uint32_t kMagic = 0x4B504B53;  // "SKPK" read as a little-endian u32
  static constexpr uint16_t kVersion = 1;
  static constexpr size_t kHeaderSize = 16;

  // The package's bytes. Throws std::length_error for names or lists too long for the
  // layout (a programming error of the caller).
  static std::vector<uint8_t> write(const skeleton_package& in_package);
  // The package, or null with the reason in out_error.
  static std::optional<skeleton_package> read(std::span<const uint8_t> in_bytes, std::string* out_error = nullptr);
};

}  // namespace vesk::platform

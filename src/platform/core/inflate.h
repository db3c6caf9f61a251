#pragma once
// Raw deflate (no zlib or gzip header) as stored in zip entries, gzip or zlib framed
// deflate (embedded payloads of description files), and the zip CRC-32.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform {

inline constexpr std::size_t inflate_unknown_size = static_cast<std::size_t>(-1);

// With a known size the output must be exactly that many bytes; otherwise the buffer
// grows as needed. Corrupt, truncated or oversized data gives nullopt and the reason.
std::optional<std::string> inflate_raw(std::string_view in_data, std::size_t in_expected_size = inflate_unknown_size,
                                       std::string* out_error = nullptr);

// A gzip (or zlib) stream, its checksum verified. Output beyond in_max_size bytes, corrupt
// or truncated data gives nullopt and the reason: outside data cannot inflate without bound.
std::optional<std::string> inflate_gzip(std::string_view in_data, std::size_t in_max_size,
                                        std::string* out_error = nullptr);

uint32_t crc32_of(std::string_view in_bytes);

}  // namespace vesk::platform

#include "platform/core/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <limits>

namespace vesk::platform {

namespace {

// Deflate cannot expand data more than about 1032:1, so a larger claimed size is a lie
// and is refused before any memory is reserved for it.
constexpr std::size_t max_ratio = 1032;
constexpr std::size_t max_chunk = UINT_MAX;

struct stream_guard {
  z_stream* strm_;
  ~stream_guard() { inflateEnd(strm_); }
};

void set_error(std::string* out_error, std::string in_text) {
  if (out_error) *out_error = std::move(in_text);
}

// One inflate run. in_window_bits picks the framing (-15 raw, 15 + 32 a gzip or zlib
// header); without a known size the output may grow up to in_max_size bytes.
std::optional<std::string> run_inflate(std::string_view in_data, int in_window_bits, std::size_t in_expected_size,
                                       std::size_t in_max_size, std::string* out_error) {
  const bool known = in_expected_size != inflate_unknown_size;
  if (known && in_expected_size / max_ratio > in_data.size() + 1) {
    set_error(out_error, "claimed size " + std::to_string(in_expected_size) + " is impossible for " +
                             std::to_string(in_data.size()) + " bytes of deflate data");
    return std::nullopt;
  }
  z_stream strm{};
  if (inflateInit2(&strm, in_window_bits) != Z_OK) {
    set_error(out_error, "cannot start inflate");
    return std::nullopt;
  }
  stream_guard guard{&strm};

  std::string out;
  out.resize(known ? in_expected_size
                   : std::min(in_max_size, std::clamp<std::size_t>(in_data.size() * 4, 4096, std::size_t{64} << 20)));
  std::size_t in_pos = 0;
  std::size_t out_pos = 0;
  // With a known size, one spare byte shows whether the stream would run past it.
  char spare = 0;
  bool spare_used = false;
  for (;;) {
    if (strm.avail_in == 0 && in_pos < in_data.size()) {
      std::size_t n = std::min(max_chunk, in_data.size() - in_pos);
      strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in_data.data() + in_pos));
      strm.avail_in = static_cast<uInt>(n);
      in_pos += n;
    }
    if (out_pos == out.size()) {
      // At the known size or the limit, one spare byte shows whether the stream goes on.
      if (known || out.size() >= in_max_size) {
        strm.next_out = reinterpret_cast<Bytef*>(&spare);
        strm.avail_out = 1;
        spare_used = true;
      } else {
        out.resize(std::min(in_max_size, std::max<std::size_t>(out.size() * 2, 1)));
      }
    }
    if (!spare_used) {
      std::size_t room = std::min(max_chunk, out.size() - out_pos);
      strm.next_out = reinterpret_cast<Bytef*>(out.data() + out_pos);
      strm.avail_out = static_cast<uInt>(room);
    }
    uInt before = strm.avail_out;
    int rc = inflate(&strm, Z_NO_FLUSH);
    std::size_t produced = before - strm.avail_out;
    if (spare_used) {
      if (produced > 0) {
        set_error(out_error,
                  known ? "deflate data is longer than the expected " + std::to_string(in_expected_size) + " bytes"
                        : "deflate data gives more than " + std::to_string(in_max_size) + " bytes");
        return std::nullopt;
      }
    } else {
      out_pos += produced;
    }
    if (rc == Z_STREAM_END) break;
    if (rc == Z_OK) continue;
    if (rc == Z_BUF_ERROR) {
      // No progress possible; output room is always offered, so the input ran out.
      set_error(out_error, in_pos == in_data.size() ? "deflate data is truncated" : "inflate made no progress");
      return std::nullopt;
    }
    set_error(out_error, std::string("deflate data is corrupt: ") + (strm.msg ? strm.msg : zError(rc)));
    return std::nullopt;
  }
  if (known && out_pos != in_expected_size) {
    set_error(out_error,
              "deflate data gave " + std::to_string(out_pos) + " bytes, expected " + std::to_string(in_expected_size));
    return std::nullopt;
  }
  out.resize(out_pos);
  if (out_error) out_error->clear();
  return out;
}

}  // namespace

std::optional<std::string> inflate_raw(std::string_view in_data, std::size_t in_expected_size, std::string* out_error) {
  return run_inflate(in_data, -15, in_expected_size, std::numeric_limits<std::size_t>::max(), out_error);
}

std::optional<std::string> inflate_gzip(std::string_view in_data, std::size_t in_max_size, std::string* out_error) {
  // 15 + 32: the header says whether it is gzip or zlib framing; both carry a checksum.
  return run_inflate(in_data, 15 + 32, inflate_unknown_size, in_max_size, out_error);
}

uint32_t crc32_of(std::string_view in_bytes) {
  return static_cast<uint32_t>(
      crc32_z(0L, reinterpret_cast<const Bytef*>(in_bytes.data()), static_cast<z_size_t>(in_bytes.size())));
}

}  // namespace vesk::platform

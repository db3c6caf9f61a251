/*
 * Turns a list of entries into the bytes of a zip file in one pass. Each entry's header and data
 * go straight to the output, while its directory record gathers in a second string that is
 * appended at the end. Names are written unchecked, duplicates and escaping paths included, so
 * tests can build archives that a reader must refuse.
 */
#pragma once
// Builds small zip archives in memory for tests: stored or raw-deflate entries with
// local headers, a central directory and an end record.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vesk::test {

struct zip_entry {
  std::string name;
  std::string content;
  bool deflate = false;
};

inline void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
inline void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline std::string raw_deflate(const std::string& in) {
  z_stream zs{};
  // Negative window bits make zlib leave out its own header and trailer, as zip entries require.
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&zs, in.size()) + 16, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

inline std::string build_zip(const std::vector<zip_entry>& entries) {
  std::string out, central;
  uint16_t count = 0;
  for (const auto& e : entries) {
    std::string data = e.deflate ? raw_deflate(e.content) : e.content;
    // The checksum covers the unpacked content, for deflated entries too.
    uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(e.content.data()), static_cast<uInt>(e.content.size())));
    // Taken before the local header is written, so the directory record points at that header.
    uint32_t offset = static_cast<uint32_t>(out.size());
    auto header = [&](std::string& h, bool central_dir) {
      put32(h, central_dir ? 0x02014b50 : 0x04034b50);
      if (central_dir) put16(h, 20);
      put16(h, 20);
      put16(h, 0);
      put16(h, e.deflate ? 8 : 0);
      put16(h, 0);
      put16(h, 0);
      put32(h, crc);
      put32(h, static_cast<uint32_t>(data.size()));
      put32(h, static_cast<uint32_t>(e.content.size()));
      put16(h, static_cast<uint16_t>(e.name.size()));
      put16(h, 0);
      if (central_dir) {
        put16(h, 0);
        put16(h, 0);
        put16(h, 0);
        put32(h, 0);
        put32(h, offset);
      }
      h += e.name;
    };
    header(out, false);
    out += data;
    header(central, true);
    ++count;
  }
  // Must be read before the directory is appended, since it is the directory's start.
  uint32_t cd_at = static_cast<uint32_t>(out.size());
  out += central;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, count);
  put16(out, count);
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, cd_at);
  put16(out, 0);
  return out;
}

}  // namespace vesk::test

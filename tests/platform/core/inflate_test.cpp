/*
 * Checks raw and framed inflation, plus the CRC-32 helper, against data that zlib packs inside the
 * test. Two helpers produce the input: one writes bare deflate, the other wraps it as gzip or
 * zlib, and the results go to inflate_raw or inflate_gzip. Good input must give back the plain
 * text and an empty error; damaged, cut or mis-sized input must give nullopt and a message. The
 * tests share no state, and the random bytes come from a fixed seed, so runs repeat.
 */
#include "platform/core/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace vesk::platform {
namespace {

// Raw deflate as a zip writer would store it.
std::string deflate_raw(const std::string& in_plain, int in_level = 6) {
  // Negative window bits make zlib write bare deflate with a 32 KB window, without header or
  // checksum. That leaves the reader no check value, so wrong sizes and broken blocks are what it
  // can notice.
  z_stream strm{};
  EXPECT_EQ(deflateInit2(&strm, in_level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives the worst-case size, so one Z_FINISH call can end the stream; total_out
  // then cuts the spare bytes off.
  std::string out(deflateBound(&strm, in_plain.size()), '\0');
  strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in_plain.data()));
  strm.avail_in = static_cast<uInt>(in_plain.size());
  strm.next_out = reinterpret_cast<Bytef*>(out.data());
  strm.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&strm, Z_FINISH), Z_STREAM_END);
  out.resize(strm.total_out);
  deflateEnd(&strm);
  return out;
}

// Bytes that hardly compress, the same on each run because the seed is fixed.
std::string noise(std::size_t in_size) {
  std::mt19937 gen(7);
  std::string out(in_size, '\0');
  for (auto& c : out) c = static_cast<char>(gen());
  return out;
}

TEST(InflateTest, RoundTripsWithKnownAndUnknownSize) {
  const std::string text = [] {
    std::string s;
    for (int i = 0; i < 5000; ++i) s += "line " + std::to_string(i) + " 베스크\n";
    return s;
  }();
  const std::string cases[] = {"", "x", text, noise(300000), std::string(10 << 20, '\0')};
  for (const auto& plain : cases) {
    SCOPED_TRACE(plain.size());
    const std::string packed = deflate_raw(plain);
    // Starts non-empty so the check below proves that success clears an old message.
    std::string error = "stale";
    EXPECT_EQ(inflate_raw(packed, plain.size(), &error), plain);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(inflate_raw(packed), plain);  // the 10 MB case grows the buffer many times
    // The stream marks its own end, so bytes after it are ignored when no size is given.
    EXPECT_EQ(inflate_raw(packed + "trailing"), plain);
  }
  EXPECT_EQ(inflate_raw(deflate_raw(text, 0), text.size()), text);  // stored blocks
}

TEST(InflateTest, BadDataGivesAnErrorNeverACrash) {
  const std::string plain(100000, 'a');
  const std::string packed = deflate_raw(plain + noise(1000));
  // 100000 + 1000 = 101000, so the two wrong-size cases ask for 100999 and 101000 + 1 bytes of
  // intact data.
  const std::size_t size = plain.size() + 1000;
  std::string smashed = packed;
  // Flips bits in every third byte and leaves the first two bytes alone.
  for (std::size_t i = 2; i < smashed.size(); i += 3) smashed[i] = static_cast<char>(smashed[i] ^ 0x5a);
  const struct {
    const char* label;
    std::string data;
    std::size_t expected;
  } cases[] = {
      {"expected too small", packed, size - 1},
      {"expected too large", packed, size + 1},
      {"truncated, known size", packed.substr(0, packed.size() / 2), size},
      {"truncated, unknown size", packed.substr(0, packed.size() - 1), inflate_unknown_size},
      {"empty", "", 0},
      {"empty, unknown size", "", inflate_unknown_size},
      {"invalid block type", std::string("\xff\xff\xff\xff", 4), inflate_unknown_size},
      {"smashed", smashed, size},
      {"smashed, unknown size", smashed, inflate_unknown_size},
      {"impossible size", packed, std::size_t{1} << 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_EQ(inflate_raw(c.data, c.expected, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
  }
}

// Deflate framed as gzip (in_window_bits 15 + 16) or zlib (15).
std::string deflate_framed(const std::string& in_plain, int in_window_bits) {
  z_stream strm{};
  EXPECT_EQ(deflateInit2(&strm, 6, Z_DEFLATED, in_window_bits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&strm, in_plain.size()) + 32, '\0');
  strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in_plain.data()));
  strm.avail_in = static_cast<uInt>(in_plain.size());
  strm.next_out = reinterpret_cast<Bytef*>(out.data());
  strm.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&strm, Z_FINISH), Z_STREAM_END);
  out.resize(strm.total_out);
  deflateEnd(&strm);
  return out;
}

TEST(InflateTest, GzipIsReadWithinItsLimitAndRefusedBeyondIt) {
  const std::string plain = noise(5000) + std::string(100000, 'z');
  for (int bits : {15 + 16, 15}) {
    SCOPED_TRACE(bits);
    const std::string packed = deflate_framed(plain, bits);
    EXPECT_EQ(inflate_gzip(packed, plain.size()), plain) << "exactly at the limit";
    std::string error;
    // With 105000 plain bytes the limit is 104999: one byte over is refused, and the message must
    // name the limit as the reason.
    EXPECT_EQ(inflate_gzip(packed, plain.size() - 1, &error), std::nullopt);
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
  }
  // A bomb: 64 MB of zeros in a few kilobytes stops at the limit.
  const std::string bomb = deflate_framed(std::string(64 << 20, '\0'), 15 + 16);
  // 67108864 bytes of output against a limit of 1048576.
  EXPECT_EQ(inflate_gzip(bomb, 1 << 20), std::nullopt);

  std::string bad_check = deflate_framed(plain, 15 + 16);
  // A gzip stream ends with four CRC bytes and four size bytes, so size - 6 is the third CRC byte.
  // The data itself still inflates whole.
  bad_check[bad_check.size() - 6] ^= 0x01;  // the stored CRC-32
  const std::string packed = deflate_framed(plain, 15 + 16);
  // The limit of 1048576 is far above the 105000 plain bytes, so these fail because of their
  // content and not their size.
  for (const std::string& data :
       {bad_check, packed.substr(0, packed.size() / 2), deflate_raw(plain), std::string(), std::string("gzip")}) {
    std::string error;
    EXPECT_EQ(inflate_gzip(data, 1 << 20, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
  }
}

TEST(InflateTest, Crc32MatchesZipCheckValue) {
  EXPECT_EQ(crc32_of("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32_of(""), 0u);
}

}  // namespace
}  // namespace vesk::platform

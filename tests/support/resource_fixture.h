/*
 * Builds PNG bytes in memory and gives each test a fake clock, reset loaders and an empty
 * directory named after its suite and test. SetUp points both the data root and the CDN address
 * into that directory, so files written with put lie under the address that content returns. Time
 * and loading move on through pump and advance, which step the loop with test::frame. TearDown
 * resets the loaders before it gives up the data root and the clock.
 */
#pragma once
// Shared set-up of the resource-loader tests: a fake clock, clean loaders, a temporary
// content folder, small PNG pictures made in memory, and a pump that runs the loop.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "common_lib/file_loader/particle/particle_loader.h"
#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "conf.h"
#include "logic/game/game_manager.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "platform/display/placeholder.h"
#include "support/harness.h"

namespace vesk::test {

// A w x h PNG filled with one 0xRRGGBBAA colour.
inline std::string make_png(int in_w, int in_h, uint32_t in_rgba = 0xFF0000FF) {
  // PNG integers are big-endian, so the top byte goes first: 258 becomes 00 00 01 02.
  auto be32 = [](std::string& o, uint32_t v) {
    for (int i = 3; i >= 0; --i) o.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto chunk = [&](std::string& o, const char* type, const std::string& data) {
    be32(o, static_cast<uint32_t>(data.size()));
    // The checksum covers type and data together, while the length written before them counts the
    // data alone.
    std::string td = std::string(type, 4) + data;
    o += td;
    be32(o, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(td.data()), static_cast<uInt>(td.size()))));
  };
  std::string raw;
  for (int y = 0; y < in_h; ++y) {
    // Each row starts with a filter byte, 0 for unfiltered, so a 2 x 2 picture gives 2 * (1 + 2 *
    // 4) = 18 raw bytes.
    raw.push_back('\0');
    for (int x = 0; x < in_w; ++x)
      for (int s = 3; s >= 0; --s) raw.push_back(static_cast<char>((in_rgba >> (8 * s)) & 0xFF));
  }
  uLongf len = compressBound(static_cast<uLong>(raw.size()));
  std::string z(len, '\0');
  compress(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  // compress has replaced the worst-case size in len with the real one; without this trim the IDAT
  // chunk would carry trailing zero bytes.
  z.resize(len);
  std::string ihdr;
  be32(ihdr, static_cast<uint32_t>(in_w));
  be32(ihdr, static_cast<uint32_t>(in_h));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);
  std::string out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", "");
  return out;
}

class resource_test : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = platform::install_fake_clock();
    reset_loaders();
    root_ = std::filesystem::path(VESK_BINARY_DIR) / "test-tmp" / "resources" /
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // TearDown leaves the files on disk, so leftovers of an earlier run are cleared here.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "content");
    platform::set_data_root(root_ / "data");
    conf::set_cdnurl(content());
  }
  void TearDown() override {
    reset_loaders();
    platform::set_data_root({});
    platform::set_clock(nullptr);
  }
  static void reset_loaders() { test::reset_all(); }
  // The content folder, ending in "/".
  std::string content() const { return (root_ / "content").string() + "/"; }
  std::string put(const std::string& in_rel, const std::string& in_bytes) {
    auto p = root_ / "content" / in_rel;
    EXPECT_TRUE(platform::write_file(p, in_bytes));
    return p.string();
  }
  // Runs due timers until nothing is due now (local file reads land on the next pass).
  void pump(int in_passes = 8) {
    for (int i = 0; i < in_passes; ++i) test::frame(nullptr, 0);
  }
  // The whole time passes in one frame, not in small steps; seven frames of 0 ms follow to deliver
  // what became due.
  void advance(double in_ms) {
    test::frame(nullptr, in_ms);
    pump(7);
  }

  std::shared_ptr<platform::fake_clock> clock_;
  std::filesystem::path root_;
};

}  // namespace vesk::test

/*
 * Unpacks archives built in memory through util_unzip and checks what ends up in a storage folder
 * on disk. A fake clock and a cleared event loop let the run helper drive the work tick by tick
 * and count the ticks. The tests cover the order of writing, empty input, and refused archives,
 * which must leave files already installed untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "support/harness.h"
#include "update/util_unzip.h"
#include "update/zip_builder.h"

namespace vesk::update {
namespace {

namespace fs = std::filesystem;
using test::build_zip;
using test::zip_entry;

class ZipReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = platform::install_fake_clock();
    platform::event_loop::getInstance().clear();
    // Each test has a folder named after itself, emptied at the start, so files from an earlier
    // run cannot satisfy a check.
    root_ = fs::path(VESK_BINARY_DIR) / "test-tmp" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    platform::set_data_root(root_ / "data");
  }
  void TearDown() override {
    platform::event_loop::getInstance().clear();
    platform::set_data_root({});
    platform::set_clock(nullptr);
  }
  fs::path storage() const { return root_ / "data" / "storage"; }
  std::string read(const std::string& rel) { return platform::read_file(storage() / rel).value_or("<missing>"); }
  // Ticks the loop 1 ms at a time until the callback ran; returns the tick count.
  int run(util_unzip& z, const std::string& archive, bool& ok, std::string& err) {
    bool done = false;
    EXPECT_TRUE(z.uncompress(archive, [&](bool o, const std::string& e) {
      done = true;
      ok = o;
      err = e;
    }));
    int ticks = 0;
    // The limit of 1000 ticks turns a callback that never comes into a failed check. A callback
    // made inside uncompress() gives a count of 0.
    while (!done && ticks < 1000) {
      test::frame(nullptr, 1);
      ++ticks;
    }
    EXPECT_TRUE(done);
    return ticks;
  }
  std::shared_ptr<platform::fake_clock> clock_;
  fs::path root_;
};

TEST_F(ZipReaderTest, WritesEveryKindOfEntryLastFirstOneEntryPerTick) {
  std::string big(5000, 'z');
  auto archive = build_zip({{"a.txt", "first copy"},
                            {"images/", ""},
                            {"images/b/c.png", big, true},
                            {"empty.json", ""},
                            {"a.txt", "second copy"}});
  util_unzip z;
  bool ok = false;
  std::string err;
  int ticks = run(z, archive, ok, err);
  EXPECT_TRUE(ok) << err;
  // The folder entry takes no tick. The second a.txt is written at once, empty.json, c.png and the
  // first a.txt on ticks 1 to 3, and the callback follows on tick 4.
  EXPECT_EQ(ticks, 4) << "four files: the first written at once, the callback one tick after the last";
  EXPECT_EQ(read("images/b/c.png"), big);
  EXPECT_EQ(read("empty.json"), "");
  EXPECT_EQ(read("a.txt"), "first copy") << "the copy nearer the start is written last and stays";
}

TEST_F(ZipReaderTest, EmptyArchiveCallsBackAtOnce) {
  util_unzip z;
  bool called = false, result = false;
  // Called without the run helper, because the callback must already have happened when
  // uncompress() returns.
  EXPECT_TRUE(z.uncompress(build_zip({}), [&](bool ok, const std::string&) { called = true, result = ok; }));
  EXPECT_TRUE(called);
  EXPECT_TRUE(result);
  z.clear();
  // After clear() the object refuses new work, and a null callback is refused even by a fresh one.
  EXPECT_FALSE(z.uncompress(build_zip({}), [](bool, const std::string&) {}));
  util_unzip fresh;
  EXPECT_FALSE(fresh.uncompress(build_zip({}), nullptr));
}

TEST_F(ZipReaderTest, HostileAndDamagedArchivesAreBadAndWriteNothing) {
  auto good = build_zip({{"ok.txt", "fine"}, {"x.bin", std::string(300, 'q'), true}});
  std::string bad_crc = good;
  // The checksum starts at byte 14 of the local header, after a 4-byte signature and five 2-byte
  // fields. The copy in the central directory stays as it was.
  bad_crc[14] ^= 0x55;  // CRC of the first entry
  std::string bad_deflate = good;
  // The first match is the name in the local header. It is 5 bytes long with no extra field after
  // it, so the data starts right there.
  bad_deflate[good.find("x.bin") + 5] ^= 0xff;  // first byte of the deflate stream
  // The cuts follow the first entry's layout: 30 header bytes, 6 for "ok.txt" and 4 for "fine". 20
  // ends inside the header, 38 inside the content, and 40 exactly after the entry.
  struct row {
    const char* what;
    std::string archive;
  } rows[] = {
      {"parent escape", build_zip({{"ok.txt", "fine"}, {"../evil.txt", "x"}})},
      {"inner escape", build_zip({{"a/../../evil.txt", "x"}})},
      {"absolute", build_zip({{"/tmp/evil.txt", "x"}})},  // absolute path on purpose: an entry the reader refuses
      {"backslash", build_zip({{"..\\evil.txt", "x"}})},
      {"directory escape", build_zip({{"../dir/", ""}})},
      {"truncated content", good.substr(0, 38)},
      {"cut between entries", good.substr(0, 40)},
      {"truncated header", good.substr(0, 20)},
      {"crc mismatch", bad_crc},
      {"corrupt deflate", bad_deflate},
  };
  for (auto& r : rows) {
    fs::remove_all(root_);
    util_unzip z;
    // Starts as true, so the false expected below has to come from the callback.
    bool ok = true;
    std::string err;
    run(z, r.archive, ok, err);
    EXPECT_FALSE(ok) << r.what;
    EXPECT_FALSE(err.empty()) << r.what;
    EXPECT_FALSE(fs::exists(root_ / "data" / "evil.txt")) << r.what;
    EXPECT_FALSE(fs::exists(root_ / "evil.txt")) << r.what;
    // The row's text selects this check, so renaming a row can switch it off.
    if (std::string(r.what).find("escape") != std::string::npos) {
      EXPECT_FALSE(fs::exists(storage() / "ok.txt")) << r.what << ": nothing of a bad archive is written";
    }
  }
}

TEST_F(ZipReaderTest, ABadArchiveLeavesTheInstalledFilesAsTheyWere) {
  // The damaged entry comes first in the archive, so it is the last one unpacked: the
  // good entries after it are checked before it.
  std::string bad_crc = build_zip({{"b.txt", "bad"}, {"a.txt", "new"}, {"c/d.txt", "new", true}});
  bad_crc[14] ^= 0x55;
  struct row {
    const char* what;
    std::string archive;
  } rows[] = {
      {"crc mismatch in the last entry unpacked", bad_crc},
      {"a folder where a file goes", build_zip({{"a.txt", "new"}, {"folder", "x"}})},
      {"a file where a folder goes", build_zip({{"a.txt", "new"}, {"c/d.txt/e", "x"}})},
      {"named in the staging folder", build_zip({{"a.txt", "new"}, {".unzip-staging/0", "x"}})},
  };
  for (auto& r : rows) {
    fs::remove_all(root_);
    ASSERT_TRUE(platform::write_file(storage() / "a.txt", "installed"));
    ASSERT_TRUE(platform::write_file(storage() / "c" / "d.txt", "installed"));
    // This folder collides with the file entry "folder" in the second row, as the installed file
    // c/d.txt does with c/d.txt/e in the third.
    fs::create_directories(storage() / "folder");
    // What a run killed while unpacking left behind.
    ASSERT_TRUE(platform::write_file(storage() / ".unzip-staging" / "0", "left over"));
    util_unzip z;
    bool ok = true;
    std::string err;
    run(z, r.archive, ok, err);
    EXPECT_FALSE(ok) << r.what;
    EXPECT_EQ(read("a.txt"), "installed") << r.what;
    EXPECT_EQ(read("c/d.txt"), "installed") << r.what;
    EXPECT_FALSE(fs::exists(storage() / "b.txt")) << r.what;
    // The leftover staged file must be gone even though the archive was refused.
    EXPECT_FALSE(fs::exists(storage() / ".unzip-staging" / "0")) << r.what;
  }
  // A good archive after them is installed whole, and leaves no staging behind.
  util_unzip z;
  bool ok = false;
  std::string err;
  // Storage still holds the installed files of the last row, so this run shows them being
  // replaced.
  run(z, build_zip({{"a.txt", "new"}, {"c/d.txt", "new", true}}), ok, err);
  EXPECT_TRUE(ok) << err;
  EXPECT_EQ(read("a.txt"), "new");
  EXPECT_EQ(read("c/d.txt"), "new");
  EXPECT_FALSE(fs::exists(storage() / ".unzip-staging"));
}

}  // namespace
}  // namespace vesk::update

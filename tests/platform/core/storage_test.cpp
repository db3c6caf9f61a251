/*
 * Tests the SQLite-backed key-value store on real files: plain reads and writes, all-or-nothing
 * batches, recovery from a damaged file, and opening on first use. A damaged database is moved
 * aside under a name with the time in it, and an empty store takes its place; a path that cannot
 * be opened is reported and left as it is. The store is a singleton, so each test starts from
 * clear() and its own directory. Trace lines are collected to see what was reported.
 */
#include "platform/core/storage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/trace.h"

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

// The trace sink points at this fixture's vector, so TearDown clears the store first and then
// removes the sink before the fixture is destroyed.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fake_clock();
    dir_ = fs::temp_directory_path() / ("vesk-storage-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    db_path_ = (dir_ / "storage.db").string();
    store().clear();
    set_trace_sink([this](const std::string& in_line) { traces_.push_back(in_line); });
  }
  void TearDown() override {
    store().clear();
    set_trace_sink(nullptr);
    set_data_root({});
    set_clock(nullptr);
    fs::remove_all(dir_);
  }
  static local_storage& store() { return local_storage::getInstance(); }
  // Finds files that were set aside by their exact name pattern. The digits-only test leaves out
  // side files such as "storage.db.damaged-123-wal".
  std::vector<fs::path> damaged_files() const {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      const std::string prefix = "storage.db.damaged-";
      if (name.starts_with(prefix) && name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
        out.push_back(entry.path());
    }
    return out;
  }

  fs::path dir_;
  std::string db_path_;
  std::vector<std::string> traces_;
};

TEST_F(StorageTest, StoresOverwritesListsAndRemoves) {
  ASSERT_TRUE(store().open(db_path_));
  // The length is given because the text holds a zero byte; without it the string would end after
  // "a".
  const std::string binary("a\0b\xff", 4);
  EXPECT_TRUE(store().set("hero", "{\"lv\":1}"));
  EXPECT_TRUE(store().set("hero", "{\"lv\":2}"));
  EXPECT_TRUE(store().set("베스크", binary));
  EXPECT_TRUE(store().set("empty", ""));

  EXPECT_EQ(store().get("hero"), "{\"lv\":2}");
  EXPECT_EQ(store().get("베스크"), binary);
  EXPECT_EQ(store().get("empty"), "");  // stored empty text is not "missing"
  EXPECT_EQ(store().get("missing"), std::nullopt);
  EXPECT_TRUE(store().last_error().empty());
  // Names come sorted by their bytes, so the Korean name, whose UTF-8 bytes are above ASCII, is
  // last.
  EXPECT_EQ(store().names(), (std::vector<std::string>{"empty", "hero", "베스크"}));

  EXPECT_TRUE(store().remove("hero"));
  // Removing a name that does not exist counts as success.
  EXPECT_TRUE(store().remove("never-there"));
  EXPECT_EQ(store().get("hero"), std::nullopt);
  EXPECT_EQ(store().names().size(), 2u);
}

TEST_F(StorageTest, ValuesSurviveReopen) {
  ASSERT_TRUE(store().open(db_path_));
  ASSERT_TRUE(store().set_many({{"a", "1"}, {"b", "2"}, {"a", "3"}}));  // later pair wins
  store().close();
  EXPECT_FALSE(store().is_open());
  ASSERT_TRUE(store().open(db_path_));
  EXPECT_EQ(store().get("a"), "3");
  EXPECT_EQ(store().get("b"), "2");
  // An ordinary close and reopen must not be taken for damage.
  EXPECT_TRUE(damaged_files().empty());
}

TEST_F(StorageTest, FailedBatchStoresNothingAndKeepsOldValues) {
  ASSERT_TRUE(store().open(db_path_));
  ASSERT_TRUE(store().set("a", "old"));
  {
    // A second connection installs a trigger that refuses one name, so the batch fails half way.
    sqlite3* db = nullptr;
    // The trigger is stored in the database file itself, so it also acts on the store's own open
    // connection.
    ASSERT_EQ(sqlite3_open(db_path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON storage WHEN NEW.name = 'bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // "a" and "b" are written before "bad" is refused, so both must be rolled back: "a" returns to
  // "old" and "b" does not exist.
  EXPECT_FALSE(store().set_many({{"a", "new"}, {"b", "new"}, {"bad", "x"}}));
  EXPECT_NE(store().last_error().find("refused"), std::string::npos) << store().last_error();
  EXPECT_EQ(store().get("a"), "old");
  EXPECT_EQ(store().get("b"), std::nullopt);
  // The store is still usable after the failed batch.
  EXPECT_TRUE(store().set("c", "1"));
  EXPECT_EQ(store().get("c"), "1");
}

TEST_F(StorageTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
  // A valid store whose pages are then overwritten, and files that were never a store.
  auto valid_then_smashed = [&] {
    // Writes 200 values of 500 bytes, about 100 KB, so the overwritten range from 4096 to 12287
    // lies inside the file. The first 4096 bytes with the SQLite header stay intact, and the
    // damage shows only beyond them.
    EXPECT_TRUE(store().open(db_path_));
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 200; ++i) rows.emplace_back("k" + std::to_string(i), std::string(500, 'v'));
    EXPECT_TRUE(store().set_many(rows));
    store().close();
    std::string bytes = *read_file(db_path_);
    for (std::size_t i = 4096; i < 12288 && i < bytes.size(); ++i) bytes[i] = '\x5a';
    return bytes;
  };
  struct damage_case {
    const char* label;
    std::function<std::string()> make;
  };
  // Three depths of damage: no SQLite header at all, a correct 16-byte signature followed by junk,
  // and a proper header with broken pages.
  const std::vector<damage_case> cases = {
      {"text", [] { return std::string(4096, 'x'); }},
      {"bad header", [] { return std::string("SQLite format 3\0", 16) + std::string(2000, '\xff'); }},
      {"smashed pages", valid_then_smashed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Closes the previous case's store before its files are touched.
    store().clear();
    // The fake clock does not move between cases, so the next damaged file would get the same name
    // as this one.
    for (const auto& f : damaged_files()) fs::remove(f);
    // A leftover write-ahead log would otherwise be found beside the new file and belong to the
    // wrong database.
    fs::remove(db_path_ + "-wal");
    fs::remove(db_path_ + "-shm");
    const std::string junk = c.make();
    ASSERT_TRUE(write_file(db_path_, junk));
    // Making the junk may itself use the store, so traces are counted from here.
    traces_.clear();

    ASSERT_TRUE(store().open(db_path_)) << store().last_error();
    EXPECT_TRUE(store().names().empty());
    EXPECT_TRUE(store().set("after", "ok"));
    EXPECT_EQ(store().get("after"), "ok");

    auto moved = damaged_files();
    ASSERT_EQ(moved.size(), 1u);
    // The clock stands still, so the time in the file name can be compared exactly.
    EXPECT_EQ(moved[0].filename().string(), "storage.db.damaged-" + std::to_string(current_clock().epoch_ms()));
    EXPECT_EQ(read_file(moved[0]), junk);  // kept byte for byte
    ASSERT_EQ(traces_.size(), 1u);
    EXPECT_NE(traces_[0].find("damaged"), std::string::npos) << traces_[0];
  }
}

TEST_F(StorageTest, UnopenablePathFailsWithoutMovingAnything) {
  fs::create_directories(db_path_);  // a folder where the file should be
  // Not being able to open is treated differently from damage: the folder stays in place and
  // nothing is renamed.
  EXPECT_FALSE(store().open(db_path_));
  EXPECT_FALSE(store().is_open());
  EXPECT_FALSE(store().last_error().empty());
  EXPECT_TRUE(fs::is_directory(db_path_));
  EXPECT_TRUE(damaged_files().empty());
  // Calls on a store that cannot open fail instead of crashing.
  ASSERT_TRUE(write_file(dir_ / "blocker", "x"));
  // The data root is now a regular file, so no database can be created below it. The set() and
  // get() that follow try to open the store on first use and must report the failure.
  set_data_root(dir_ / "blocker");
  EXPECT_FALSE(store().set("a", "1"));
  EXPECT_EQ(store().get("a"), std::nullopt);
  EXPECT_FALSE(store().last_error().empty());
}

TEST_F(StorageTest, FirstUseOpensStoreUnderDataRoot) {
  // Setting the root opens nothing; the first set() does, and it also creates the missing folder.
  set_data_root(dir_ / "root");
  EXPECT_FALSE(store().is_open());
  EXPECT_TRUE(store().set("k", "v"));
  EXPECT_TRUE(store().is_open());
  EXPECT_EQ(fs::path(store().path()), dir_ / "root" / "storage.db");
  EXPECT_TRUE(fs::exists(dir_ / "root" / "storage.db"));
  store().clear();
  // clear() closed the store, so this read opens it again and finds the value on disk.
  EXPECT_EQ(store().get("k"), "v");
}

}  // namespace
}  // namespace vesk::platform

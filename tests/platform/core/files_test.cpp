/*
 * Tests where the data folder is found, how storage names are resolved inside it, and how files
 * are written, read and removed there. The fixture points the data root at a private temporary
 * folder, so the storage lies two levels down in data/storage and a file beside data counts as
 * outside. Listing the files under the temporary folder shows both stray writes and leftovers.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one scope.
class scoped_env {
 public:
  // A null value unsets the variable. Only the pointer to the name is kept, so the name must
  // outlive the object, as a string literal does.
  scoped_env(const char* in_name, const char* in_value) : name_(in_name) {
    // Copied into a string, because a later setenv may change or free the text that getenv points
    // to.
    if (const char* old = std::getenv(in_name)) old_ = old;
    if (in_value) {
      ::setenv(in_name, in_value, 1);
    } else {
      ::unsetenv(in_name);
    }
  }
  // Runs also when a failed assertion leaves the scope early. An empty optional means the variable
  // was not set before, which differs from being set to an empty text.
  ~scoped_env() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs that go on side by side out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("vesk-files-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    set_data_root(dir_ / "data");
  }
  void TearDown() override {
    // An empty path takes the override away, so later code is not left with a root that is deleted
    // on the next line.
    set_data_root({});
    fs::remove_all(dir_);
  }
  static storage_files& files() { return storage_files::getInstance(); }
  fs::path root() const { return dir_ / "data" / "storage"; }
  // Every file under the test folder, to prove nothing was written elsewhere or left behind.
  std::vector<std::string> all_files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (!e.is_directory()) out.push_back(fs::relative(e.path(), dir_).string());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir_;
};

TEST_F(FilesTest, DataRootFollowsOverrideThenXdgThenHome) {
  // The fixture's override would win over both variables, so it goes first.
  set_data_root({});
  {
    scoped_env xdg("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(data_root(), fs::path("/x/data/vesk"));
  }
  {
    scoped_env xdg("XDG_DATA_HOME", nullptr);
    scoped_env home("HOME", "/home/h");
    EXPECT_EQ(data_root(), fs::path("/home/h/.local/share/vesk"));  // absolute path on purpose: from the HOME above
    // HOME is still set here, so this also shows that the override comes before it.
    set_data_root("/given");
    EXPECT_EQ(data_root(), fs::path("/given"));
    EXPECT_EQ(files().root(), fs::path("/given/storage"));
  }
}

TEST_F(FilesTest, ResolveKeepsNamesInsideTheStorageFolder) {
  // A name may use dots as long as it ends below the storage folder: a/../b becomes b, but a/.. is
  // the folder itself and a/../../x climbs out, so both are refused. Backslashes and drive
  // prefixes are refused although POSIX takes them as ordinary characters. The last name needs its
  // length of 3, or it would end at the zero byte and pass as a.
  const struct {
    std::string rel;
    std::string expected;  // relative to the storage folder; "" = refused
  } cases[] = {
      {"a.txt", "a.txt"},
      {"img/ui/bg.png", "img/ui/bg.png"},
      {"./a", "a"},
      {"a//b/./c", "a/b/c"},
      {"a/../b", "b"},
      {"dir/", "dir"},
      {"", ""},
      {".", ""},
      {"a/..", ""},
      {"..", ""},
      {"../x", ""},
      {"a/../../x", ""},
      {"/etc/passwd", ""},
      {"//srv/x", ""},
      {"a\\b", ""},
      {"..\\..\\x", ""},
      {"C:/x", ""},
      {"c:x", ""},
      {std::string("a\0b", 3), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rel);
    const fs::path got = files().resolve(c.rel);
    if (c.expected.empty()) {
      EXPECT_TRUE(got.empty()) << got;
    } else {
      EXPECT_EQ(got, root() / c.expected);
    }
  }
}

TEST_F(FilesTest, WriteReadOverwriteAndRemove) {
  // The length of 7 keeps the zero byte and what follows it, so a reader or writer that treats
  // content as a C string would fail the comparison.
  const std::string bytes("\x89PNG\0\r\n", 7);
  ASSERT_TRUE(files().write("img/a/b.png", bytes));  // creates the parents
  EXPECT_TRUE(files().exists("img/a/b.png"));
  EXPECT_EQ(files().read("img/a/b.png"), bytes);

  ASSERT_TRUE(files().write("img/a/b.png", "short"));  // truncates the longer content
  EXPECT_EQ(files().read("img/a/b.png"), "short");
  ASSERT_TRUE(files().write("empty", ""));
  // An existing empty file reads as an empty string, unlike a missing one, which gives nullopt.
  EXPECT_EQ(files().read("empty"), "");
  EXPECT_EQ(all_files(), (std::vector<std::string>{"data/storage/empty", "data/storage/img/a/b.png"}));

  EXPECT_TRUE(files().remove("img/a/b.png"));
  EXPECT_FALSE(files().exists("img/a/b.png"));
  EXPECT_EQ(files().read("img/a/b.png"), std::nullopt);
  // Success means that the name is gone, not that this call removed it.
  EXPECT_TRUE(files().remove("img/a/b.png"));  // already gone
  EXPECT_FALSE(files().exists("img"));         // a folder is not a file
  EXPECT_FALSE(files().remove("img"));
  EXPECT_EQ(files().read("img"), std::nullopt);
}

TEST_F(FilesTest, BadNamesAndFailedWritesTouchNothing) {
  ASSERT_TRUE(files().write("keep/x", "kept"));
  // Two levels above data/storage, so the name ../../outside points at exactly this existing file.
  // Reading, overwriting or removing it would succeed if the name were let through.
  ASSERT_TRUE(write_file(dir_ / "outside", "secret"));
  for (const char* bad : {"../../outside", "/tmp/vesk-escape", "..\\x", "C:/x"}) {  // absolute path on purpose: refused
    SCOPED_TRACE(bad);
    EXPECT_FALSE(files().write(bad, "evil"));
    EXPECT_EQ(files().read(bad), std::nullopt);
    EXPECT_FALSE(files().exists(bad));
    EXPECT_FALSE(files().remove(bad));
  }
  EXPECT_FALSE(fs::exists("/tmp/vesk-escape"));  // absolute path on purpose: where an escape would land
  EXPECT_EQ(read_file(dir_ / "outside"), "secret");

  // A write that cannot land (the name is an existing folder; a parent is a file)
  // fails, keeps what was there and leaves no temporary behind.
  EXPECT_FALSE(files().write("keep", "replace a folder"));
  // Here keep/x is a file, so the parent folder for y cannot be made.
  EXPECT_FALSE(files().write("keep/x/y", "under a file"));
  EXPECT_EQ(files().read("keep/x"), "kept");
  EXPECT_EQ(all_files(), (std::vector<std::string>{"data/storage/keep/x", "outside"}));
}

TEST_F(FilesTest, PlainFileHelpers) {
  const fs::path p = dir_ / "deep" / "er" / "f.bin";
  // This makes 196615 bytes, which is no multiple of 65536, so copying in pieces of that size
  // would have to handle a shorter last piece.
  const std::string big(3 * 65536 + 7, '\x01');
  ASSERT_TRUE(write_file(p, big));
  EXPECT_EQ(read_file(p), big);
  EXPECT_EQ(read_file(dir_ / "missing"), std::nullopt);
  EXPECT_EQ(read_file(dir_), std::nullopt);
  EXPECT_FALSE(write_file(dir_ / "deep", "x"));  // a folder
}

}  // namespace
}  // namespace vesk::platform

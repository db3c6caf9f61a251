/*
 * Exercises the local player id and the sign-in built on it, with a real database in a temporary
 * directory. The id is made on first use, kept in local_storage and read back later; sign-in goes
 * through an extension context and answers with a status one loop pass after the call. Storage,
 * registry and event loop are process-wide singletons, so the fixture empties them around each
 * test.
 */
#include "platform/core/local_game_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "platform/core/native_extension.h"
#include "platform/core/storage.h"

namespace vesk::platform {
namespace {

namespace fs = std::filesystem;

// Opens a fresh store for each test. A failed open in SetUp ends the test before its body runs,
// while TearDown still cleans up.
class local_game_services_test : public ::testing::Test {
 protected:
  void SetUp() override {
    install_fake_clock();
    // The process id and test name keep runs in parallel from sharing a directory; leftovers of an
    // earlier run are deleted first.
    dir_ = fs::temp_directory_path() / ("vesk-game-services-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    local_storage::getInstance().clear();
    ASSERT_TRUE(local_storage::getInstance().open(db()));
    extension_registry::getInstance().clear();
    event_loop::getInstance().clear();
  }
  void TearDown() override {
    extension_registry::getInstance().clear();
    event_loop::getInstance().clear();
    local_storage::getInstance().clear();
    set_clock(nullptr);
    fs::remove_all(dir_);
  }
  std::string db() const { return (dir_ / "storage.db").string(); }
  // The statuses the sign-in sends, after the loop pass that answers it.
  std::vector<extension_status> sign_in() {
    // Installs the service, listens, calls "login", then steps the loop once. The listener has to
    // be in place before the step, or the answer would be missed.
    local_game_services::install("com.quill.playgameservice.extensionplaygameservice");
    auto context =
        extension_registry::getInstance().get_or_create("com.quill.playgameservice.extensionplaygameservice");
    std::vector<extension_status> out;
    // The lambda holds a reference to the local vector, which is why the listeners are removed
    // before the function returns.
    context->hold(listen(*context, extension_context::EVENT_STATUS, [&out](const common_event& in_e) {
      if (const auto* status = in_e.get<extension_status>()) out.push_back(*status);
    }));
    EXPECT_FALSE(context->call("login", {false}).has_value());
    EXPECT_TRUE(out.empty()) << "never answered inside the call";
    event_loop::getInstance().step_frame();
    context->remove_event_listeners();
    return out;
  }
  fs::path dir_;
};

TEST_F(local_game_services_test, the_id_is_made_once_and_read_back_after_a_restart) {
  const auto first = local_game_services::player_id();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rfind(local_game_services::ID_PREFIX, 0), 0u);
  // The prefix is followed by 32 characters at 4 bits each, which makes 128 bits.
  EXPECT_EQ(first->size(), std::string(local_game_services::ID_PREFIX).size() + 32) << "128 random bits";
  EXPECT_EQ(local_game_services::player_id(), first);
  // Another store starts another player: the id is random, not derived from anything.
  ASSERT_TRUE(local_storage::getInstance().open((dir_ / "other.db").string()));
  const auto other = local_game_services::player_id();
  ASSERT_TRUE(other);
  EXPECT_NE(other, first);
  // The restart: the first store opened again keeps its id, also through the sign-in.
  local_storage::getInstance().close();
  // The file was closed and opened again, so an equal id must have come from disk and not from
  // memory.
  ASSERT_TRUE(local_storage::getInstance().open(db()));
  EXPECT_EQ(local_game_services::player_id(), first);
  EXPECT_EQ(sign_in(), (std::vector<extension_status>{{"login_ans", "ok|" + *first + "|"}}));
}

// A seeded run repeats whole: its new player gets the same id again, and another seed another.
TEST_F(local_game_services_test, a_seeded_run_makes_the_same_id_again) {
  std::vector<std::string> made;
  // Each round opens a new, empty store, so the id is made and not read back. Seeds 5 and 5 must
  // agree, and 6 must differ from them.
  for (uint64_t seed : {5u, 5u, 6u}) {
    seed_random(seed);
    ASSERT_TRUE(local_storage::getInstance().open((dir_ / ("seeded-" + std::to_string(made.size()) + ".db")).string()));
    const auto id = local_game_services::player_id();
    ASSERT_TRUE(id);
    made.push_back(*id);
  }
  EXPECT_EQ(made[0].size(), std::string(local_game_services::ID_PREFIX).size() + 32);
  EXPECT_EQ(made[0], made[1]);
  EXPECT_NE(made[0], made[2]);
}

TEST_F(local_game_services_test, a_damaged_id_is_replaced_and_a_store_that_keeps_none_signs_nobody_in) {
  // The value has a plausible prefix but a malformed rest, so a check of the prefix alone would
  // wrongly accept it.
  ASSERT_TRUE(local_storage::getInstance().set(local_game_services::STORE_NAME, "local-|x"));
  const auto id = local_game_services::player_id();
  ASSERT_TRUE(id);
  EXPECT_NE(*id, "local-|x");
  // The replacement must be stored too, or the next run would make yet another player.
  EXPECT_EQ(local_storage::getInstance().get(local_game_services::STORE_NAME), id);
  // A store that refuses the write would give a new player every run.
  ASSERT_TRUE(local_storage::getInstance().remove(local_game_services::STORE_NAME));
  // Each write is now refused. No id can be kept, so player_id() gives none and sign-in reports a
  // failure instead of a passing identity.
  local_storage::getInstance().set_write_check([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(local_game_services::player_id());
  EXPECT_EQ(sign_in(), (std::vector<extension_status>{{"login_ans", "fail|unavailable"}}));
  // The store is a singleton, so the refusal is lifted again before the test ends.
  local_storage::getInstance().set_write_check(nullptr);
}

}  // namespace
}  // namespace vesk::platform

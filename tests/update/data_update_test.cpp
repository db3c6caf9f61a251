// The updater end to end: a real content server on 127.0.0.1 (version handler, full and
// part archives built here), the real request queue, HTTP client and zip reader.
#include "update/data_update.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "platform/core/http.h"
#include "platform/core/reachability.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/resource_fixture.h"
#include "update/zip_builder.h"

namespace vesk::update {
namespace {

// Serves "/vesk/state_check.php", "/vesk/version_info_req.php" and the archives it is
// given; records the archive paths asked for, in order.
class content_server {
 public:
  // The handlers run on the server's own threads while the test runs on its own, so the state they
  // share is reached under mutex_. They are registered before the thread starts listening, and the
  // constructor returns once the server is running.
  content_server() {
    auto archive = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      // The path is recorded before the lookup, so a request answered with 404 shows in asked()
      // too. The fallback test relies on this to see /part/23.zip.
      asked_.push_back(req.path);
      auto it = files_.find(req.path);
      if (it == files_.end()) {
        res.status = 404;
        return;
      }
      res.set_content(it->second, "application/zip");
    };
    // One handler serves both methods, so the tests do not depend on whether an archive is fetched
    // by POST or GET.
    server_.Post(R"(/(dev_)?(all|part)/\d+\.zip)", archive);
    server_.Get(R"(/(dev_)?(all|part)/\d+\.zip)", archive);
    server_.Post("/vesk/state_check.php",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("1", "text/plain"); });
    server_.Post("/vesk/version_info_req.php", [this](const httplib::Request&, httplib::Response& res) {
      // A unique_lock is needed here because the wait below gives up the mutex while it sleeps.
      // The test can then still call version_requests() while a request is held.
      std::unique_lock lock(mutex_);
      ++version_requests_;
      if (hold_) {
        // A server that never answers in time: held until the test ends.
        ++held_;
        // The predicate keeps a spurious wakeup from ending the hold. If stopping_ is not set, the
        // handler returns after ten real seconds without the version reply.
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return stopping_; });
        --held_;
        return;
      }
      res.set_content(version_reply_, "text/plain");
    });
    // One request per connection, so that stopping never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port. Binding before the thread starts means port_ is set before
    // base() can be called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    // Game time waits for this server's answers, except for a held version request.
    vesk::test::hold_game_time_for_the_wire();
    held_source_ = vesk::test::add_held_source([this] {
      std::lock_guard lock(mutex_);
      return held_;
    });
  }
  // The held source goes first because its callback captures this object. stopping_ is set and
  // announced before the join, since a parked version handler would otherwise keep the server
  // thread busy for up to its ten seconds.
  ~content_server() {
    vesk::test::remove_held_source(held_source_);
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Replaces the bytes under a path that is already there, even while the server runs. The damaged
  // archive test uses this to swap in a good one between attempts.
  void put(const std::string& in_path, std::string in_bytes) {
    std::lock_guard lock(mutex_);
    files_[in_path] = std::move(in_bytes);
  }
  void set_version_reply(const std::string& in_reply) {
    std::lock_guard lock(mutex_);
    version_reply_ = in_reply;
  }
  void hold_version() {
    std::lock_guard lock(mutex_);
    hold_ = true;
  }
  // Returns a copy made under the lock, so the caller can compare it while the server goes on
  // recording.
  std::vector<std::string> asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }
  int version_requests() {
    std::lock_guard lock(mutex_);
    return version_requests_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::size_t held_ = 0;
  int held_source_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  // Nothing sets this back to false: once hold_version() was called, each later version request to
  // this server is held as well.
  bool hold_ = false;
  std::map<std::string, std::string> files_;
  std::vector<std::string> asked_;
  // With this default reply the tests expect version 25 to be fetched, either as /all/25.zip or as
  // the last of the parts.
  std::string version_reply_ = "1|25|";
  int version_requests_ = 0;
};

// The archive of one version: the check file and a file that names the version.
std::string content_zip(int in_version, bool in_with_check = true) {
  // content_zip(21) holds v21.txt with the text "21", so the files left in storage tell which
  // archives were applied. Without in_with_check the archive lacks the check file, as the tests'
  // parts before the last one do.
  std::vector<test::zip_entry> entries;
  entries.push_back({"com.quill.vesk/images/", ""});
  if (in_with_check) entries.push_back({"com.quill.vesk/images/atlas/common.xml", "<TextureAtlas/>", true});
  entries.push_back({"com.quill.vesk/v" + std::to_string(in_version) + ".txt", std::to_string(in_version), true});
  return test::build_zip(entries);
}

// googletest makes a new fixture object for each test, so each test gets its own running server on
// its own port, already up when SetUp asks for its address.
class data_update_test : public test::resource_test {
 protected:
  void SetUp() override {
    resource_test::SetUp();
    // The network objects are singletons that outlive a test. They are cleared on both sides of
    // it, so that no connection state or pending request passes from one test to the next.
    reset_network();
    conf::select_mode(conf::MODE_RELEASE_MOBILE);
    conf::set_server_base(server_.base());
    conf::set_cdnurl(storage().string() + "/com.quill.vesk/");
    data_update::set_server_url(server_.base());
    // The download confirmation is the common popup with its own text; every other
    // popup here is an error.
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [this](int in_kind, const std::string& in_key,
                                                                      const std::string& in_text,
                                                                      std::function<void()> in_confirm) {
      // Kind, empty key and exact text must match for a popup to count as the confirmation.
      // Anything else goes to the two error lists, which grow together, so their last elements
      // belong to the same popup.
      if (in_kind == static_cast<int>(common_lib::popup::popup_enums::POPUP_COMMON) && in_key.empty() &&
          in_text == logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::RESOURCE_LOAD_CONFIRM)) {
        confirms_.push_back(std::move(in_confirm));
        return true;
      }
      error_popups_.push_back(std::move(in_confirm));
      error_texts_.push_back(in_text);
      return true;
    };
    // The listener captures this fixture while the game manager lives on, so the handle is
    // released first thing in TearDown.
    completes_ =
        platform::listen(logic::game::game_manager::getInstance(), logic::game::game_enum::EVENT_RESOURCE_LOAD_COMPLETE,
                         [this](const platform::common_event&) { ++complete_count_; });
  }
  void TearDown() override {
    completes_.reset();
    reset_network();
    // Both addresses are kept outside the fixture and name a port that closes with server_, so
    // they are emptied here.
    conf::set_server_base("");
    data_update::set_server_url("");
    resource_test::TearDown();
  }
  static void reset_network() {
    vesk::logic::services::registry::reset();
    logic::network::http_connect::getInstance().clear();
    logic::network::Session::getInstance().clear();
    platform::reachability_monitor::getInstance().clear();
    platform::http_client::getInstance().clear();
  }
  std::filesystem::path storage() const { return root_ / "data" / "storage"; }
  void go_online() {
    // The ASSERT_ macros return from the function they stand in, which is why this helper and the
    // others that use them return void.
    logic::network::Session::getInstance().network_check_start();
    ASSERT_TRUE(step_until([] { return logic::network::Session::getInstance().is_network_available(); }));
  }
  // One loop step: 1 ms of fake time, timers, frame callbacks and the HTTP client.
  void step() {
    test::frame(nullptr, 1);
    platform::http_client::getInstance().poll();
  }
  // The default limit of 20000 steps is 20 seconds of fake time at 1 ms a step. Callers assert the
  // result, so a condition that is never met fails the test and does not hang it.
  bool step_until(const std::function<bool()>& in_done, int in_max_steps = 20000) {
    return test::steps_until(in_done, in_max_steps, [this] { step(); });
  }
  bool confirm_shown() const { return !confirms_.empty(); }
  void press_confirm() {
    ASSERT_FALSE(confirms_.empty());
    // The callback is moved out and the list emptied before the call. A confirmation raised during
    // the call therefore stays in the list, and confirm_shown() afterwards speaks only of newer
    // ones.
    auto fn = std::move(confirms_.back());
    confirms_.clear();
    fn();
  }
  std::string stored(const std::string& in_rel) {
    // The marker keeps an absent file apart from an empty one, which reads as "".
    return platform::read_file(storage() / in_rel).value_or("<missing>");
  }
  void store(const std::string& in_rel, const std::string& in_bytes) {
    ASSERT_TRUE(platform::write_file(storage() / in_rel, in_bytes));
  }
  // Waits for the completion and the version write 100 ms later.
  void finish_run() {
    ASSERT_TRUE(step_until([this] { return complete_count_ > 0; }));
    // 150 steps of 1 ms pass the 100 ms delay with 50 ms to spare, so the version file can be
    // checked right after this returns.
    for (int i = 0; i < 150; ++i) step();
  }

  content_server server_;
  std::vector<std::function<void()>> error_popups_;
  std::vector<std::string> error_texts_;
  std::vector<std::function<void()>> confirms_;
  platform::listener_handle completes_;
  int complete_count_ = 0;
};

TEST_F(data_update_test, a_first_run_fetches_the_full_archive_and_writes_the_version) {
  server_.put("/all/25.zip", content_zip(25));
  go_online();
  data_update du;
  du.update();
  ASSERT_TRUE(step_until([this] { return confirm_shown(); }));
  // While the confirmation is open the update must not complete; the count reaches 1 only after
  // the press.
  EXPECT_EQ(complete_count_, 0);
  press_confirm();
  finish_run();
  EXPECT_EQ(complete_count_, 1);
  EXPECT_EQ(server_.asked(), std::vector<std::string>{"/all/25.zip"});
  EXPECT_EQ(stored("com.quill.vesk/v25.txt"), "25");
  EXPECT_EQ(stored("version/version.json"), R"({"version":25})");
  EXPECT_TRUE(error_popups_.empty());
}

TEST_F(data_update_test, parts_are_applied_in_order_and_a_missing_part_falls_back_to_the_full_archive) {
  store("version/version.json", R"({"version":20})");
  // From version 20 the parts 21 to 25 are due. 23 is left out, so its request gets a 404, and
  // only 25 carries the check file.
  for (int v : {21, 22, 24, 25}) server_.put("/part/" + std::to_string(v) + ".zip", content_zip(v, v == 25));
  server_.put("/all/25.zip", content_zip(25));
  go_online();
  data_update du;
  du.update();
  ASSERT_TRUE(step_until([this] { return confirm_shown(); }));
  press_confirm();
  finish_run();
  // part 23 is missing: the full archive follows without a second confirmation.
  EXPECT_EQ(server_.asked(), (std::vector<std::string>{"/part/21.zip", "/part/22.zip", "/part/23.zip", "/all/25.zip"}));
  // The files of parts 21 and 22 are still there after the full archive, which does not contain
  // them: it is unpacked over the parts already applied.
  EXPECT_EQ(stored("com.quill.vesk/v21.txt"), "21");
  EXPECT_EQ(stored("com.quill.vesk/v22.txt"), "22");
  EXPECT_EQ(stored("version/version.json"), R"({"version":25})");
}

TEST_F(data_update_test, parts_in_order_end_with_the_check_file) {
  store("version/version.json", R"({"version":23})");
  // No full archive is served here, so the run can end well only through the two parts, the last
  // of which brings the check file.
  for (int v : {24, 25}) server_.put("/part/" + std::to_string(v) + ".zip", content_zip(v, v == 25));
  go_online();
  data_update du;
  du.update();
  ASSERT_TRUE(step_until([this] { return confirm_shown(); }));
  press_confirm();
  finish_run();
  EXPECT_EQ(server_.asked(), (std::vector<std::string>{"/part/24.zip", "/part/25.zip"}));
  EXPECT_EQ(stored("version/version.json"), R"({"version":25})");
}

TEST_F(data_update_test, offline_with_stored_content_goes_on_at_once) {
  store("version/version.json", R"({"version":7})");
  data_update du;  // never online: no server check started
  du.update();
  ASSERT_TRUE(step_until([this] { return complete_count_ > 0; }));
  // Runs past the delay of the version write, so the check below would notice a stored 7 that had
  // been changed.
  for (int i = 0; i < 150; ++i) step();
  EXPECT_EQ(server_.version_requests(), 0);
  EXPECT_FALSE(confirm_shown());
  EXPECT_EQ(stored("version/version.json"), R"({"version":7})");
  // Without stored content the player is held at the error popup, which retries.
  std::filesystem::remove(storage() / "version/version.json");
  data_update du2;
  du2.update();
  ASSERT_TRUE(step_until([this] { return !error_popups_.empty(); }));
  // The 1 is left from the first updater; the second one adds no completion while its error popup
  // is open.
  EXPECT_EQ(complete_count_, 1);
}

TEST_F(data_update_test, a_bad_archive_is_retried_then_held_at_the_error_popup) {
  // A stored entry whose bytes no longer match their CRC-32.
  std::string bad = test::build_zip({{"com.quill.vesk/images/atlas/common.xml", "<TextureAtlas/>"}});
  // The entry is stored without compression, so its text can be found in the archive. Changing '<'
  // to '(' keeps all lengths, which leaves the CRC as the only sign of damage.
  bad[bad.find("<TextureAtlas/>")] = '(';
  server_.put("/all/25.zip", bad);
  go_online();
  data_update du;
  du.update();
  ASSERT_TRUE(step_until([this] { return confirm_shown(); }));
  press_confirm();
  ASSERT_TRUE(step_until([this] { return !error_popups_.empty(); }));
  // The archive arrived: the player is told it was damaged, not that the network is down.
  const std::string damaged = logic::lang::lang_manager::getInstance().get_text_using_str("CONTENT_DAMAGED");
  ASSERT_FALSE(damaged.empty());
  EXPECT_EQ(error_texts_.back(), damaged);
  // Four requests for the same archive were made before the popup appeared.
  EXPECT_EQ(server_.asked().size(), 4u);
  EXPECT_EQ(complete_count_, 0);
  EXPECT_EQ(stored("version/version.json"), "<missing>");
  // Confirming allows four more attempts; this time the archive is good.
  server_.put("/all/25.zip", content_zip(25));
  // The callback is copied out of the list, because a further error popup during the call would
  // add to that list and could move its elements.
  auto retry = error_popups_.back();
  retry();
  finish_run();
  // Four failed requests and one good one: the retry stops at the first archive that unpacks.
  EXPECT_EQ(server_.asked().size(), 5u);
  EXPECT_EQ(stored("version/version.json"), R"({"version":25})");
}

TEST_F(data_update_test, a_version_file_that_does_not_parse_counts_as_no_content) {
  store("version/version.json", "{\"version\":");
  server_.put("/all/25.zip", content_zip(25));
  go_online();
  data_update du;
  du.update();
  ASSERT_TRUE(step_until([this] { return confirm_shown(); }));
  // A version of 0 leads to the full archive, not to a chain of parts starting at 1.
  EXPECT_EQ(du.current_version(), 0u);
  press_confirm();
  finish_run();
  EXPECT_EQ(server_.asked(), std::vector<std::string>{"/all/25.zip"});
}

TEST_F(data_update_test, up_to_date_content_needs_the_check_file) {
  // The stored number equals the server's 25, so only the missing check file can cause a download
  // here.
  store("version/version.json", R"({"version":25})");
  go_online();
  data_update du;
  du.update();
  // The check file is missing: the content counts as absent and is fetched whole.
  ASSERT_TRUE(step_until([this] { return confirm_shown(); }));
  store("com.quill.vesk/images/atlas/common.xml", "<TextureAtlas/>");
  data_update du2;
  // The first updater's confirmation is dropped without being pressed. What confirm_shown()
  // reports below then comes from the second run, and no archive has been requested by either.
  confirms_.clear();
  du2.update();
  finish_run();
  EXPECT_FALSE(confirm_shown());
  EXPECT_TRUE(server_.asked().empty());
  EXPECT_EQ(stored("version/version.json"), R"({"version":25})");
}

TEST_F(data_update_test, a_lost_version_request_ends_at_the_error_popup) {
  // The hold must be in place before update() sends its request. The state check has its own
  // handler and is still answered, so go_online() works.
  server_.hold_version();
  go_online();
  data_update du;
  du.update();
  // The request has to reach the server before the clock jumps, so that the time limit runs out on
  // a request that is really waiting.
  ASSERT_TRUE(step_until([this] { return server_.version_requests() == 1; }));
  clock_->advance(data_update::VERSION_REPLY_LIMIT_MS);
  ASSERT_TRUE(step_until([this] { return !error_popups_.empty(); }, 2000));
  EXPECT_EQ(error_texts_.back(),
            logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::NETWORK_ERROR));
  EXPECT_EQ(complete_count_, 0);
}

// Needs no server, as only the address text is built. Release mode gives all/25.zip and
// part/21.zip, local mode puts dev_ before the folder name. The mode and address are shared
// settings, so they are cleared again at the end.
TEST(data_update_urls, archive_folders_follow_the_build) {
  conf::clear();
  data_update::set_server_url("https://cdn.example/");
  conf::select_mode(conf::MODE_RELEASE_MOBILE);
  EXPECT_EQ(data_update::archive_url(true, 25), "https://cdn.example/all/25.zip");
  EXPECT_EQ(data_update::archive_url(false, 21), "https://cdn.example/part/21.zip");
  conf::select_mode(conf::MODE_LOCAL_MOBILE);
  EXPECT_EQ(data_update::archive_url(true, 3), "https://cdn.example/dev_all/3.zip");
  EXPECT_EQ(data_update::archive_url(false, 3), "https://cdn.example/dev_part/3.zip");
  data_update::set_server_url("");
  conf::clear();
}

}  // namespace
}  // namespace vesk::update

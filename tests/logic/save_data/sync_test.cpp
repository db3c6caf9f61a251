// Save synchronisation against a loopback server: the login rule, the in-game rule,
// the 60-second rule, the download acceptance, and the all-or-nothing download.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/local_obj.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/network/util/util_platform.h"
#include "logic/save_data/save_group_rows.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "logic/save_data/util/util_save.h"
#include "logic/user/user_connect_manager.h"
#include "platform/core/json_util.h"
#include "platform/core/trace.h"
#include "service_installer.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/net_test_env.h"
#include "ui/popups/data_save/obj/data_save_upload.h"

namespace vesk::test {
namespace {

using logic::network::http_connect;
using logic::network::Session;
using logic::save_data::save_data_manager;
using logic::save_data::info::save_obj_info_manager;
using logic::user::user_data;
using nlohmann::json;

contents::dungeon::logic::dungeon_info_manager& dungeons() {
  return contents::dungeon::logic::dungeon_info_manager::getInstance();
}
void set_tower(int in_floor) { dungeons().get_item(24)->reset_stage(in_floor, in_floor, in_floor); }
int tower() { return dungeons().get_current_stage(24); }

obj::pet::logic::info::pet_info_manager& pets() { return obj::pet::logic::info::pet_info_manager::getInstance(); }

class sync : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    server_ = std::make_unique<fake_game_server>();
    conf::select_mode(conf::MODE_RELEASE);
    conf::set_server_base("http://" + server_->address());
    server_->on("platform_version_get_req", [this](const fake_request&) {
      return fake_game_server::reply({std::to_string(server_version_.load())});
    });
    server_->on_reply("platform_version_set_req", {"1"});
    server_->on_reply("save_data_save4_req", {"1"});
    server_->on("save_data_get2_req", [this](const fake_request&) {
      std::lock_guard lock(doc_mutex_);
      return fake_game_server::reply({server_doc_});
    });
    server_->on_reply("save_data_get_log_req", {""});
    auto& list = logic::network::server_info_manager::getInstance();
    list.push_ip(server_->address());
    list.set_pay_url();
    auto& s = Session::getInstance();
    ASSERT_TRUE(s.network_check_start());
    ASSERT_TRUE(pump_until([] { return Session::getInstance().is_network_available(); }));
    s.set_db_idx(1);
    s.set_did_login(true);
    vesk::test::fake<vesk::test::fake_stage>().on_current_stage_id = [this] { return stage_; };
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup = [this](int kind, const std::string&, const std::string&,
                                                                      std::function<void()>) {
      popups_.push_back(kind);
      return true;
    };
    for (const char* name : {"sync_complete", "save_cloud_complete"})
      handles_.push_back(platform::listen(logic::game::game_manager::getInstance(), name,
                                          [this, name](const platform::common_event&) { ++events_[name]; }));
    // The boot load, so that local saves are written.
    auto& boot = vesk::logic::game::boot_loader::getInstance();
    save_data_manager::install_boot_loader();
    boot.set_state_data_load_complete();
    ASSERT_TRUE(boot.load_saved_data());
    for (int i = 0; i < 60 && !boot.did_load_saved_data(); ++i) advance(1);
    ASSERT_TRUE(boot.did_load_saved_data());
    auto& user = user_data::getInstance();
    user.set_uid("t1000000000000001");
    user.set_platform_user_id("g-1");
    user.set_platform_user_uid("t1000000000000001");
  }
  void TearDown() override {
    handles_.clear();
    net_test::TearDown();
    server_.reset();
  }
  // Steps the fake clock 1 ms at a time, letting HTTP answers in, until in_done.
  bool drive(const std::function<bool()>& in_done, int in_max_ms = 400) {
    for (int i = 0; i < in_max_ms; ++i) {
      if (pump_until(in_done, 2)) return true;
      advance(1);
    }
    return pump_until(in_done, 2000);
  }
  bool settled() { return http_connect::getInstance().queue_size() == 0; }
  // The names of the requests received, in order, the network monitor's checks left out.
  std::vector<std::string> sent_but_checks() const {
    std::vector<std::string> out;
    for (const auto& q : server_->requests())
      if (q.name != "state_check") out.push_back(q.name);
    return out;
  }
  void set_server_doc(const json& in_doc) {
    std::lock_guard lock(doc_mutex_);
    server_doc_ = platform::dump_json(in_doc);
  }
  json uploaded(std::size_t in_index = 0) {
    json doc;
    EXPECT_TRUE(platform::parse_json(server_->requests_named("save_data_save4_req").at(in_index).field("data"), doc));
    return doc;
  }

  std::unique_ptr<fake_game_server> server_;
  std::atomic<int> server_version_{0};
  std::mutex doc_mutex_;
  std::string server_doc_;
  int32_t stage_ = 2;
  std::vector<int> popups_;
  std::map<std::string, int> events_;
  std::vector<platform::listener_handle> handles_;
};

TEST_F(sync, login_rule_rows) {
  struct row {
    const char* what;
    int32_t local;
    std::string platform_uid;
    bool force_mark;
    int server;
    bool expect_upload;
    int32_t expect_local;
    std::string expect_set;  // the version asked of the server ("" none)
    std::string uid = "t1000000000000001";
    std::string expect_uid = {};  // "" the platform uid
  };
  const std::vector<row> rows = {
      {"first user", 0, "t1000000000000001", false, 0, true, 0, "1"},
      {"equal versions upload", 5, "t1000000000000001", false, 5, true, 5, "5"},
      {"server newer downloads", 5, "t1000000000000001", false, 6, false, 6, ""},
      {"force mark uploads over newer", 3, "t1000000000000001", true, 9, true, 9, "9"},
      {"other user downloads", 40, "S-1", false, 3, false, 3, ""},
      {"another server uid is still a change of user", 40, "S-1", false, 3, false, 3, "", "S-100"},
      // The link made with the local uid before the account was registered: the same player.
      {"a local platform uid leaves the server uid", 5, "t1000000000000001", false, 5, true, 5, "5", "S-100", "S-100"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto& user = user_data::getInstance();
    user.set_uid(r.uid);
    user.set_platform_user_uid(r.platform_uid);
    user.set_save_version(r.local);
    user.set_is_save_force_when_login(r.force_mark);
    server_version_ = r.server;
    set_server_doc(json{{"user", {{"i", {{"uid", "ignored"}, {"s_v", 99}}}}}});
    server_->clear_requests();
    events_.clear();
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, false));
    if (r.expect_upload) {
      ASSERT_TRUE(drive(
          [&] { return server_->count("save_data_save4_req") == 1 && events_["sync_complete"] >= 1 && settled(); }));
      EXPECT_EQ(server_->requests_named("platform_version_set_req").at(0).field("version"), r.expect_set);
      EXPECT_EQ(uploaded()["user"]["i"]["s_v"], r.expect_local);
      EXPECT_FALSE(user.is_save_force_when_login()) << "the login upload clears the mark";
      EXPECT_EQ(server_->count("save_data_get2_req"), 0u);
    } else {
      ASSERT_TRUE(drive([&] { return events_["sync_complete"] >= 1 && settled(); }));
      EXPECT_EQ(server_->count("save_data_get2_req"), 1u);
      EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
    }
    EXPECT_EQ(user.save_version(), r.expect_local);
    EXPECT_EQ(user.uid(), r.expect_uid.empty() ? r.platform_uid : r.expect_uid);
    EXPECT_EQ(save_data_manager::getInstance().state_version_load(), -1);
  }
}

TEST_F(sync, first_user_sync_completes_before_the_upload) {
  server_version_ = 0;
  user_data::getInstance().set_save_version(0);
  ASSERT_TRUE(save_data_manager::getInstance().sync(-1, false));
  ASSERT_TRUE(pump_until([&] { return events_["sync_complete"] == 1; }));
  EXPECT_EQ(server_->count("save_data_save4_req"), 0u) << "the document is still being built";
  ASSERT_TRUE(drive([&] { return events_["sync_complete"] == 2 && settled(); }));
  EXPECT_EQ(server_->count("save_data_save4_req"), 1u);
}

TEST_F(sync, in_game_rule_duplicate_or_upload) {
  stage_ = 1;
  auto& user = user_data::getInstance();
  user.set_save_version(4);
  server_version_ = 5;
  ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
  ASSERT_TRUE(drive([&] { return events_["sync_complete"] == 1; }));
  EXPECT_EQ(popups_, (std::vector<int>{vesk::common_lib::popup::popup_enums::POPUP_DUPLICATE}));
  EXPECT_EQ(user.save_version(), 4);
  EXPECT_TRUE(Session::getInstance().is_disable_force()) << "offline until a re-login";
  EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
}

TEST_F(sync, in_game_upload_and_sixty_second_rule) {
  stage_ = 1;
  user_data::getInstance().set_save_version(4);
  for (int v : {4, 3}) {
    server_version_ = v;
    events_.clear();
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, false));
    ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 1 && settled(); }));
  }
  EXPECT_EQ(server_->count("save_data_save4_req"), 1u) << "the second unforced upload came within 60 s";
  EXPECT_EQ(user_data::getInstance().save_version(), 4) << "in game the version never changes";
  auto& mgr = save_data_manager::getInstance();
  clock_->advance(60000);
  events_.clear();
  ASSERT_TRUE(mgr.save_data_to_server(false));
  ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 1 && settled(); }));
  EXPECT_EQ(server_->count("save_data_save4_req"), 2u) << "60 s after the first, the unforced one is sent";
  events_.clear();
  ASSERT_TRUE(mgr.save_data_to_server(true));
  ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 1 && settled(); }));
  EXPECT_EQ(server_->count("save_data_save4_req"), 3u) << "forced uploads ignore the rule";
}

TEST_F(sync, save_round_trip_through_server_and_cipher) {
  auto& user = user_data::getInstance();
  ASSERT_TRUE(user.gold_add(777, "test", true));
  const json pet_records = {{"3", {{"l", 20}}}, {"8", {{"l", 2}}}};
  ASSERT_TRUE(pets().load_info(&pet_records));
  pets().save();
  set_tower(321);
  dungeons().save();
  logic::game::save_data::getInstance().set_use_damage(false);
  stage_ = 1;
  server_version_ = 0;
  ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
  ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 1 && settled(); }));
  const json doc = uploaded();
  ASSERT_EQ(doc.size(), save_group_count);
  EXPECT_EQ(doc["user"]["i"]["g"], 777);
  EXPECT_EQ(doc["game"]["u_d"], false);
  EXPECT_EQ(doc["pet_v2"]["i"]["3"]["l"], 20);
  EXPECT_EQ(doc["dungeon"]["i"]["24"]["c_s"], 321);
  EXPECT_EQ(server_->requests_named("save_data_save4_req").at(0).field("db_idx"), "1");

  // A new device: nothing local, the login download brings everything back.
  user.clear();
  user.set_uid("t1000000000000001");
  user.set_platform_user_id("g-1");
  user.set_platform_user_uid("t1000000000000001");
  user.set_save_version(0);
  const json no_pets = json::object();
  ASSERT_TRUE(pets().load_info(&no_pets));
  ASSERT_TRUE(dungeons().reset());
  logic::game::save_data::getInstance().clear();
  stage_ = 2;
  server_version_ = 2;
  set_server_doc(doc);
  events_.clear();
  ASSERT_TRUE(save_data_manager::getInstance().sync(-1, false));
  ASSERT_TRUE(drive([&] { return events_["sync_complete"] == 1 && settled(); }));
  EXPECT_EQ(user.gold(), 777);
  EXPECT_EQ(user.save_version(), 2) << "the version of the login download, not the document's";
  EXPECT_EQ(pets().get_level(8), 2);
  EXPECT_EQ(tower(), 321);
  EXPECT_FALSE(logic::game::save_data::getInstance().use_damage());
  // Each group was written locally through the cipher.
  const std::string e = common_lib::save_data::local_obj().load("pet_data", "/", "e");
  json local;
  ASSERT_TRUE(platform::parse_json(logic::util::util_crypt::getInstance().decrypt(e), local));
  EXPECT_EQ(local, doc["pet_v2"]);
}

TEST_F(sync, download_is_all_or_nothing) {
  auto& user = user_data::getInstance();
  user.set_save_version(5);
  user.set_is_recent_login_offline(true);
  set_tower(10);
  dungeons().save();
  const std::string dungeon_stored = common_lib::save_data::local_obj().load("d_d", "/", "e");
  const json user_before = user.save_data();
  // user and dungeon come before equip_ring, whose member is not a group object.
  const json doc = {{"user", {{"i", {{"uid", "S-other"}, {"s_v", 77}, {"g", 5000}}}}},
                    {"dungeon", {{"i", {{"24", {{"c_s", 500}}}}}}},
                    {"equip_ring", 5}};
  EXPECT_FALSE(save_data_manager::getInstance().load_data_from_cloud(platform::dump_json(doc), false))
      << "a document that did not apply is a failure";
  EXPECT_EQ(events_["sync_complete"], 1);
  EXPECT_EQ(user.save_data(), user_before);
  EXPECT_EQ(tower(), 10);
  EXPECT_EQ(common_lib::save_data::local_obj().load("d_d", "/", "e"), dungeon_stored);

  // Empty, broken or null text changes nothing either.
  for (const std::string bad : {"", "{\"user\":", "null"}) {
    EXPECT_FALSE(save_data_manager::getInstance().load_data_from_cloud(bad, true));
    EXPECT_EQ(user.save_data(), user_before);
  }
}

TEST_F(sync, a_reserved_document_that_fails_keeps_an_unreadable_group_and_uploads_nothing) {
  // The user group's stored record does not decipher: it is kept aside as unreadable.
  const std::string damaged = "@@damaged@@";
  ASSERT_TRUE(common_lib::save_data::local_obj().save("user_data", "/", "e", damaged));
  auto& group = *save_obj_info_manager::getInstance().get_item("user")->instance();
  EXPECT_FALSE(group.load());
  ASSERT_TRUE(group.is_unreadable());
  // The operator-reserved save brings a document whose dungeon member is no group record.
  server_->on_reply("save_data_reserve_get_req", {"{\"dungeon\":5}"});
  server_->on_reply("save_data_reserve_reset_req", {"1"});
  stage_ = 1;
  logic::user::user_connect_manager::getInstance().save_data_reserve_get();
  ASSERT_TRUE(drive([&] { return events_["sync_complete"] == 1 && settled(); }));
  pump_for(50);
  // Its reset waits for an upload of the records holding it that the server stores, and none
  // goes while a group is unreadable: the document stays on the server.
  EXPECT_EQ(server_->count("save_data_reserve_reset_req"), 0u);
  EXPECT_TRUE(group.is_unreadable()) << "the rollback puts the mark back";
  EXPECT_EQ(group.unreadable_text(), damaged);
  EXPECT_EQ(common_lib::save_data::local_obj().load("user_data", "/", "e"), damaged);
  EXPECT_EQ(server_->count("save_data_save4_req"), 0u) << "nothing is uploaded after a failed document";
}

// A reserved document that does not apply was once reset on the server before it was
// read, and nothing said why: it is read and checked first, stays on the server for
// the operator, and its refusal is logged with an excerpt.
TEST_F(sync, a_refused_reserved_document_stays_on_the_server_and_is_logged) {
  const auto& user = user_data::getInstance();
  const json user_before = user.save_data();
  server_->on_reply("save_data_reserve_reset_req", {"1"});
  for (const std::string bad : {"{\"user\":", "{\"user\":{\"i\":{\"s_v\":\"seven\"}}}"}) {
    SCOPED_TRACE(bad);
    server_->clear_requests();
    std::vector<std::string> lines;
    platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
    logic::user::user_connect_manager::getInstance().on_save_data_reserve({"h", bad});
    pump_for(100);
    platform::set_trace_sink(nullptr);
    EXPECT_EQ(server_->count("save_data_reserve_reset_req"), 0u);
    EXPECT_EQ(server_->count("save_data_save4_req"), 0u);
    EXPECT_EQ(user.save_data(), user_before);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&bad](const std::string& in_line) {
      return in_line.find("reserved save document refused") != std::string::npos &&
             in_line.find(bad.substr(0, 8)) != std::string::npos;
    }));
  }
  // A document that applies is reset, once its upload is stored and the server, read again
  // first, still holds it.
  const std::string applies = "{\"dungeon\":{\"i\":{}}}";
  server_->on_reply("save_data_reserve_get_req", {applies});
  logic::user::user_connect_manager::getInstance().on_save_data_reserve({"h", applies});
  ASSERT_TRUE(drive([&] { return server_->count("save_data_reserve_reset_req") == 1 && settled(); }));
}

// Every answer that would write the account: the save version's (the login rule's upload
// and download), the documents', the lookup's, the link's and the registration's. Asked
// for before a reset of the records and answered after it, none changes them or sends
// anything more: the records stay as the reset left them, with the link and the version
// reserved for the next sign-in.
TEST_F(sync, answers_asked_for_before_a_reset_of_the_records_leave_them_alone) {
  auto& s = Session::getInstance();
  auto& users = logic::user::user_connect_manager::getInstance();
  const json old_account = {{"user", {{"i", {{"uid", "S-9"}, {"g", 99999}, {"ss", 500}}}}}};
  set_server_doc(old_account);
  server_->on_reply("save_data_reserve_get_req", {platform::dump_json(old_account)});
  server_->on_reply("platform_get_req", {"-1", "0", "1", "g-1"});
  server_->on_reply("platform_add2_req", {"S-9"});
  server_->on_reply("account_register_req", {"1", "S-9"});
  // The login stage's download is asked as the login rule asks it: the server's version is
  // newer, so the version's answer (not held) asks for the document.
  const auto login_sync = [] { return save_data_manager::getInstance().sync(-1, false); };
  struct row {
    const char* what;
    const char* packet;  // the request held until the records are reset
    int server_version;
    std::function<bool()> ask;
    std::vector<std::string> sent = {packet};
  };
  const std::vector<row> rows = {
      {"save version 1", "platform_version_get_req", 1, [&] { return s.platform_version_get_req(); }},
      {"save version 5", "platform_version_get_req", 5, [&] { return s.platform_version_get_req(); }},
      {"login document", "save_data_get2_req", 5, login_sync, {"platform_version_get_req", "save_data_get2_req"}},
      {"game-service document", "save_data_get2_req", 0, [&] { return users.save_data_get(); }},
      {"reserved document", "save_data_reserve_get_req", 0,
       [&] {
         users.save_data_reserve_get();
         return true;
       }},
      {"lookup", "platform_get_req", 0, [&] { return s.platform_get_req(1, "g-1"); }},
      {"link", "platform_add2_req", 0, [&] { return s.platform_add_req(1, "g-1", "S-9", 1); }},
      {"registration", "account_register_req", 0, [&] { return s.account_register_req(); }},
  };
  auto& user = user_data::getInstance();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    user.set_uid("t1000000000000001");
    user.set_platform_user_uid("S-9");
    user.set_save_version(1);
    user.set_save_version_reserved_after_reset(11);
    server_version_ = r.server_version;
    server_->clear_requests();
    // Only this row's request is held: the network monitor's checks go on being answered.
    server_->hold(r.packet);
    ASSERT_TRUE(r.ask());
    ASSERT_TRUE(drive([&] { return server_->held(r.packet) == 1; }));
    ASSERT_TRUE(logic::game::boot_loader::getInstance().reset_saved_data(false, false));
    server_->release(r.packet);
    ASSERT_TRUE(drive([&] { return settled() && server_->held() == 0; }));
    advance(1000);
    EXPECT_EQ(sent_but_checks(), r.sent);
    EXPECT_EQ(user.uid(), "");
    EXPECT_EQ(user.save_version(), 0);
    EXPECT_EQ(user.gold(), 0);
    EXPECT_EQ(user.platform_user_uid(), "S-9");
    EXPECT_EQ(user.save_version_reserved_after_reset(), 11);
    EXPECT_FALSE(s.platform().is_version_request_running());
  }
}

// The same stale answers in every form the server sends, whole or cut in transit: whole,
// the server's word is still an answer for the records it was asked for, so none of it
// reaches the reset ones; cut, it is no answer at all (the game goes offline). Either way the
// records stay as the reset left them and nothing more is sent (a reward list grants nothing and
// resets nothing on the server). The document is the login stage's, asked as the login rule asks
// it.
TEST_F(sync, a_stale_answer_whole_or_cut_in_any_form_leaves_the_reset_records_alone) {
  using cut = fake_game_server::cut;
  auto& s = Session::getInstance();
  const std::string old_account =
      platform::dump_json(json{{"user", {{"i", {{"uid", "S-9"}, {"g", 99999}, {"ss", 500}}}}}});
  struct row {
    const char* packet;
    std::string body;
    std::optional<cut> how = {};
  };
  const std::vector<row> rows = {
      {"save_data_get2_req", "h|" + old_account},
      {"save_data_get2_req", "h"},
      {"save_data_get2_req", "h|"},
      {"save_data_get2_req", ""},
      {"save_data_get2_req", "garbage"},
      {"save_data_get2_req", "garbage|" + old_account},
      {"save_data_get2_req", "h|" + old_account, cut::short_of_length},
      {"save_data_get2_req", "h|" + old_account, cut::unfinished_chunks},
      {"save_data_get2_req", "h|" + old_account, cut::reset},
      // The rewards the server holds for the account asked with (a row of star stones).
      {"reward_reserve_get_req", "h|1|2|100|"},
      {"reward_reserve_get_req", "h"},
      {"reward_reserve_get_req", "h|"},
      {"reward_reserve_get_req", ""},
      {"reward_reserve_get_req", "garbage"},
      {"reward_reserve_get_req", "garbage|1|2|100|"},
      {"reward_reserve_get_req", "h|1|2|100|", cut::short_of_length},
      {"reward_reserve_get_req", "h|1|2|100|", cut::unfinished_chunks},
      {"reward_reserve_get_req", "h|1|2|100|", cut::reset},
      {"platform_version_get_req", "h|5|"},
      {"platform_version_get_req", "h|1|"},
      {"platform_version_get_req", "h"},
      {"platform_version_get_req", "h|"},
      {"platform_version_get_req", ""},
      {"platform_version_get_req", "garbage"},
      {"platform_version_get_req", "garbage|5|"},
      // Last: a version request dropped on the wire stays running for the rest of the run.
      {"platform_version_get_req", "h|5|", cut::short_of_length},
  };
  auto& user = user_data::getInstance();
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.packet) + " answered \"" + r.body.substr(0, 12) + "\"" + (r.how ? " cut" : ""));
    // After a cut the game is offline: back online, as a sign-in again would bring it, once
    // the network monitor's next check finds the server.
    conf::set_use_server(true);
    for (int i = 0; i < 3 && !s.is_network_available(); ++i) {
      advance(10000);
      (void)pump_until([&] { return s.is_network_available(); }, 500);
    }
    ASSERT_TRUE(s.is_network_available());
    s.set_did_login(true);
    user.set_uid("S-9");
    user.set_platform_user_uid("S-9");
    user.set_save_version(1);
    user.set_save_version_reserved_after_reset(11);
    const bool document = std::string(r.packet) == "save_data_get2_req";
    // The document rows: a newer version on the server, answered whole, asks for the document.
    if (document) server_->on_reply("platform_version_get_req", {"5"});
    server_->on(r.packet, [body = r.body](const fake_request&) { return body; });
    if (r.how) server_->cut_next_reply(r.packet, *r.how, 8);
    server_->clear_requests();
    // Only this row's request is held: the network monitor's checks go on being answered.
    server_->hold(r.packet);
    if (std::string(r.packet) == "reward_reserve_get_req") {
      logic::user::user_connect_manager::getInstance().reward_reserve_get();
    } else {
      ASSERT_TRUE(document ? save_data_manager::getInstance().sync(-1, false) : s.platform_version_get_req());
    }
    ASSERT_TRUE(drive([&] { return server_->held(r.packet) == 1; }));
    ASSERT_TRUE(logic::game::boot_loader::getInstance().reset_saved_data(false, false));
    server_->release(r.packet);
    ASSERT_TRUE(drive([&] { return settled() && server_->held() == 0; }));
    advance(1000);
    const std::vector<std::string> expected =
        document ? std::vector<std::string>{"platform_version_get_req", r.packet} : std::vector<std::string>{r.packet};
    EXPECT_EQ(sent_but_checks(), expected);
    EXPECT_EQ(user.uid(), "");
    // A cut is a failed request, which the offline rules follow (a login document's failure
    // signs in offline, which sets its own version); whole answers leave the reset's.
    if (!r.how) {
      EXPECT_EQ(user.save_version(), 0);
    }
    EXPECT_EQ(user.gold(), 0);
    EXPECT_EQ(user.star_stone(), 0);
    EXPECT_EQ(user.platform_user_uid(), "S-9");
    EXPECT_EQ(user.save_version_reserved_after_reset(), 11);
  }
}

TEST_F(sync, download_acceptance) {
  using logic::save_data::util::util_load_from_cloud;
  // The tower floor and the pet count are read through the records' services.
  service_installer::install();
  auto& user = user_data::getInstance();
  user.set_last_save_time(5000);
  set_tower(119);
  const json one_pet = {{"1", {{"l", 1}}}};
  ASSERT_TRUE(pets().load_info(&one_pet));
  struct row {
    const char* what;
    json doc;
    bool accept;
  };
  const std::vector<row> rows = {
      {"higher tower, older time",
       {{"dungeon", {{"i", {{"24", {{"c_s", 120}}}}}}}, {"user", {{"i", {{"l_s_t", 1}}}}}},
       true},
      {"same tower, older time",
       {{"dungeon", {{"i", {{"24", {{"c_s", 119}}}}}}}, {"user", {{"i", {{"l_s_t", 1}}}}}},
       false},
      {"more pets",
       {{"pet_v2", {{"i", {{"1", {{"l", 1}}}, {"2", {{"l", 1}}}}}}}, {"user", {{"i", {{"l_s_t", 1}}}}}},
       true},
      {"no user member", {{"dungeon", json::object()}}, true},
      {"time -9999 counts as missing", {{"user", {{"i", {{"l_s_t", -9999}}}}}}, true},
      {"newer time", {{"user", {{"i", {{"l_s_t", 5001}}}}}}, true},
      {"pets under 'pet' count 0", {{"pet", {{"i", {{"1", 1}, {"2", 1}}}}}, {"user", {{"i", {{"l_s_t", 1}}}}}}, false},
  };
  for (const auto& r : rows) EXPECT_EQ(util_load_from_cloud::is_accept(r.doc), r.accept) << r.what;

  // The pets load from "pet" when "pet_v2" is missing.
  const json doc = {{"pet", {{"i", {{"4", {{"l", 9}}}}}}}};
  ASSERT_TRUE(save_data_manager::getInstance().load_data_from_cloud(platform::dump_json(doc), false));
  EXPECT_EQ(pets().get_level(4), 9);
}

TEST_F(sync, each_tracked_upload_learns_its_own_outcome) {
  using result = logic::save_data::util::util_save::upload_result;
  stage_ = 1;
  auto& saver = save_data_manager::getInstance().saver();
  auto& net = http_connect::getInstance();
  std::vector<result> got;
  int completions_seen = -1;
  auto record = [&](result in_r) {
    got.push_back(in_r);
    completions_seen = events_["save_cloud_complete"];
  };

  // Another part's upload is answered first; only the answer of our own counts.
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_TRUE(save_data_manager::getInstance().save_data_to_server(true));
  ASSERT_TRUE(drive([&] { return server_->held("save_data_save4_req") == 1; }));
  ASSERT_NE(saver.save_tracked(true, record), 0u);
  ASSERT_TRUE(drive([&] { return net.queue_size() == 2; }));
  EXPECT_TRUE(got.empty());
  server_->set_mode(fake_game_server::mode::answer);
  ASSERT_TRUE(drive([&] { return !got.empty() && settled(); }));
  EXPECT_EQ(got, (std::vector<result>{result::done}));
  EXPECT_EQ(completions_seen, 2) << "reported at the second answer, not the first";

  // Within 60 s an unforced one is skipped, and that is no success.
  got.clear();
  ASSERT_TRUE(save_data_manager::getInstance().save_data_to_server(false));  // starts the 60 s
  ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 3 && settled(); }));
  ASSERT_NE(saver.save_tracked(false, record), 0u);
  ASSERT_TRUE(drive([&] { return !got.empty(); }));
  EXPECT_EQ(got, (std::vector<result>{result::skipped}));
  EXPECT_EQ(server_->count("save_data_save4_req"), 3u);

  // The pets changed while it was built: refused, nothing sent.
  got.clear();
  const json one_pet = {{"1", {{"l", 1}}}};
  ASSERT_TRUE(pets().load_info(&one_pet));
  vesk::test::fake<vesk::test::fake_pet_sync>().on_check_exception_save = [](const json*) { return true; };
  ASSERT_NE(saver.save_tracked(true, record), 0u);
  ASSERT_TRUE(drive([&] { return !got.empty(); }));
  EXPECT_EQ(got, (std::vector<result>{result::refused}));
  EXPECT_EQ(server_->count("save_data_save4_req"), 3u);
  vesk::test::fake<vesk::test::fake_pet_sync>().on_check_exception_save = [](const json*) { return false; };

  // Sent, then dropped by the 15 s silence: reported as dropped, once.
  got.clear();
  server_->set_mode(fake_game_server::mode::hold);
  ASSERT_NE(saver.save_tracked(true, record), 0u);
  ASSERT_TRUE(drive([&] { return server_->held("save_data_save4_req") == 1; }));
  advance(http_connect::REPLY_TIMEOUT_MS);
  EXPECT_EQ(got, (std::vector<result>{result::dropped}));
  server_->set_mode(fake_game_server::mode::answer);
  pump_for(50);
  EXPECT_EQ(got.size(), 1u) << "the late answer is not reported again";

  // Offline now: nothing could go out, so it is refused at once with no report; the same
  // without an account.
  EXPECT_EQ(saver.save_tracked(true, record), 0u);
  user_data::getInstance().set_uid("");
  EXPECT_EQ(saver.save_tracked(true, record), 0u);
  EXPECT_FALSE(saver.is_building());
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(sync, a_replaced_build_keeps_its_force_and_its_callers) {
  using result = logic::save_data::util::util_save::upload_result;
  stage_ = 1;
  auto& mgr = save_data_manager::getInstance();
  ASSERT_TRUE(mgr.save_data_to_server(false));  // the 60 s rule now holds back unforced ones
  ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 1 && settled(); }));
  ASSERT_EQ(server_->count("save_data_save4_req"), 1u);

  std::vector<result> got;
  ASSERT_NE(mgr.saver().save_tracked(true, [&](result in_r) { got.push_back(in_r); }), 0u);
  advance(5);
  ASSERT_TRUE(mgr.saver().is_building());
  // An unforced upload from elsewhere replaces the forced build before it is sent.
  ASSERT_TRUE(mgr.save_data_to_server(false));
  ASSERT_TRUE(drive([&] { return !got.empty() && settled(); }));
  EXPECT_EQ(got, (std::vector<result>{result::done}));
  EXPECT_EQ(server_->count("save_data_save4_req"), 2u) << "the forced upload was not lost to the 60 s rule";
}

}  // namespace
}  // namespace vesk::test

namespace vesk::test {
namespace {

// The cloud-save popup's upload. Mobile rows (the desktop default among them) ask the
// platform save version first, so a newer server copy is never overwritten; other rows
// upload at once.
TEST_F(sync, cloud_save_upload_asks_the_version_first_on_mobile_rows) {
  using ui::popups::data_save::obj::data_save_upload;
  stage_ = 1;
  user_data::getInstance().set_save_version(4);
  server_->on_reply("log_add_req", {"1"});  // mobile rows log the version request
  struct row {
    const char* mode;
    int server_version;
    bool asks_version;
    bool uploads;
  };
  // The duplicate login turns the game offline until a re-login: that row comes last.
  for (const auto& r :
       {row{conf::MODE_RELEASE, 5, false, true}, row{conf::MODE_RELEASE_MOBILE_ONE_STORE, 4, true, true},
        row{conf::MODE_RELEASE_MOBILE_ONE_STORE, 5, true, false}}) {
    SCOPED_TRACE(std::string(r.mode) + " server version " + std::to_string(r.server_version));
    conf::select_mode(r.mode);
    conf::set_server_base("http://" + server_->address());
    server_->clear_requests();
    popups_.clear();
    server_version_ = r.server_version;
    int answers = 0;
    bool ok = false;
    ASSERT_TRUE(data_save_upload::start(
        [&](bool in_ok) {
          ++answers;
          ok = in_ok;
        },
        "a save button"));
    drive([&] { return settled() && (answers > 0 || !popups_.empty()); });
    EXPECT_EQ(server_->count("platform_version_get_req"), r.asks_version ? 1u : 0u);
    EXPECT_EQ(server_->count("save_data_save4_req"), r.uploads ? 1u : 0u);
    if (r.uploads) {
      EXPECT_EQ(answers, 1);
      EXPECT_TRUE(ok);
    } else {
      EXPECT_EQ(answers, 0) << "no answer: the popup's time limit reports the failure";
      EXPECT_EQ(popups_, (std::vector<int>{vesk::common_lib::popup::popup_enums::POPUP_DUPLICATE}));
    }
  }
}

}  // namespace
}  // namespace vesk::test

namespace vesk::test {
namespace {

using strings = std::vector<std::string>;

constexpr const char* SETTINGS_SAVE = "the 저장 button of the settings window";
// The game's own upload these tests start: a reserved document that applies is uploaded.
constexpr const char* RESERVE_SAVE = "the game's own, asked by user_connect_manager::on_save_data_reserve";

// The save warnings of a log, one per failed save.
strings save_lines(const log_lines& in_log) {
  strings out;
  for (const auto& line : in_log.warnings())
    if (line.rfind("[save_data] ", 0) == 0) out.push_back(line);
  return out;
}
std::string failed(const std::string& in_occasions, const std::string& in_why) {
  return "[save_data] save upload failed (" + in_occasions + "): " + in_why;
}
// The reserved document these tests apply, which the server holds until its reset.
constexpr const char* RESERVED_DOCUMENT = "{\"dungeon\":{\"i\":{}}}";
void start_reserve_save() {
  logic::user::user_connect_manager::getInstance().on_save_data_reserve({"h", RESERVED_DOCUMENT});
}

// Whatever body the server answers the upload with, it is the server's word that the upload
// is done: the button's save succeeds and the game's own completes. One the server did not
// store leaves one line saying what came instead (the answer's fields, or the page or empty
// body as it came); one carrying the operator's restore says so in that line, as its reset
// waits for an upload that is stored.
TEST_F(sync, any_answer_completes_the_upload_and_one_not_stored_fails_saying_what_came) {
  using ui::popups::data_save::obj::data_save_upload;
  stage_ = 1;
  // A stored upload has the reserved save read again before its reset.
  server_->on_reply("save_data_reserve_get_req", {RESERVED_DOCUMENT});
  server_->on_reply("save_data_reserve_reset_req", {"1"});
  struct row {
    const char* body;
    const char* came;
  };
  for (const auto& r :
       {row{"h|1|", ""}, row{"h|0|", "the answer \"h|0\""}, row{"h", "the answer \"h\""}, row{"h|", "the answer \"h\""},
        row{"", "an empty body"}, row{"garbage", "text not in the servers' form \"garbage\""},
        row{"<html>500|Internal Server Error</html>", "an error page \"<html>500|Internal Server Error</html>\""}}) {
    const std::string body = r.body;
    SCOPED_TRACE("body \"" + body + '"');
    server_->on("save_data_save4_req", [body](const fake_request&) { return body; });
    log_lines log("save_answered");
    std::vector<bool> answers;
    ASSERT_TRUE(data_save_upload::start([&](bool in_ok) { answers.push_back(in_ok); }, SETTINGS_SAVE));
    ASSERT_TRUE(drive([&] { return !answers.empty() && settled(); }));
    // Answered either way, but the save's window is told it succeeded only when the records
    // were stored.
    EXPECT_EQ(answers, std::vector<bool>{body == "h|1|"});

    events_.clear();
    start_reserve_save();
    ASSERT_TRUE(drive([&] { return events_["save_cloud_complete"] == 1 && settled(); }));
    const strings lines = save_lines(log);
    if (body == "h|1|") {
      EXPECT_EQ(lines, strings{});
      continue;
    }
    // Each upload not stored is named once (one carrying the restore by its held grants), and
    // every such line says what came.
    ASSERT_FALSE(lines.empty());
    std::size_t restore_named = 0;
    for (const auto& line : lines) {
      EXPECT_NE(
          line.find("save_data_save4_req answered without saying it stored the records (" + std::string(r.came) + ")"),
          std::string::npos)
          << line;
      restore_named += line.find("held grants they carry wait for an upload the server stores") != std::string::npos;
    }
    EXPECT_GE(restore_named, 1u);
  }
}

// Nothing listens on the game server's port: the offline line names the failed request,
// the save's line names the save and the same cause; saves refused offline add nothing.
TEST_F(sync, an_upload_failing_on_the_wire_leaves_one_line_beside_the_offline_one) {
  using ui::popups::data_save::obj::data_save_upload;
  stage_ = 1;
  const std::string closed = fake_game_server().address();
  auto& list = logic::network::server_info_manager::getInstance();
  list.reset();
  list.push_ip(closed);
  log_lines log("save_on_a_closed_port");
  std::vector<bool> answers;
  ASSERT_TRUE(data_save_upload::start([&](bool in_ok) { answers.push_back(in_ok); }, SETTINGS_SAVE));
  ASSERT_TRUE(drive([&] { return !answers.empty() && !conf::use_server(); }));
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Offline now: the game's own saves are refused before they are sent.
  ASSERT_TRUE(save_data_manager::getInstance().save_data_to_server(true));
  ASSERT_TRUE(drive([] { return !save_data_manager::getInstance().saver().is_building(); }));
  pump_for(20);

  const strings lines = log.warnings();
  ASSERT_EQ(lines.size(), 2u) << lines.back();
  const std::string head = "[Session] offline: ";
  ASSERT_EQ(lines[0].rfind(head, 0), 0u) << lines[0];
  const std::string cause = lines[0].substr(head.size(), lines[0].find("; ") - head.size());
  EXPECT_EQ(cause.rfind("save_data_save4_req failed: ", 0), 0u) << cause;
  EXPECT_EQ(lines[1], failed(SETTINGS_SAVE, cause));
}

// A save waiting for its answer: the button's save says so when its caller stops waiting
// (the popup's 10 s), and the game's own upload queued behind it, dropped with it at the
// transport's 15 s, names the request it was queued behind. One line each.
TEST_F(sync, an_unanswered_upload_leaves_one_line_at_the_callers_time_limit_or_at_its_drop) {
  using ui::popups::data_save::obj::data_save_upload;
  stage_ = 1;
  server_->on_reply("save_data_reserve_reset_req", {"1"});
  server_->set_mode(fake_game_server::mode::hold);
  log_lines log("save_unanswered");
  std::vector<bool> answers;
  ASSERT_TRUE(data_save_upload::start([&](bool in_ok) { answers.push_back(in_ok); }, SETTINGS_SAVE));
  ASSERT_TRUE(drive([&] { return server_->held("save_data_save4_req") == 1; }));
  start_reserve_save();
  // The button's upload and the restore's; the restore's reset waits for its upload stored.
  ASSERT_TRUE(drive([&] { return http_connect::getInstance().queue_size() == 2; }));
  advance(10000);
  data_save_upload::stop_waiting(SETTINGS_SAVE, 10000);
  data_save_upload::stop_waiting(SETTINGS_SAVE, 10000);  // a second time adds nothing
  const std::string no_answer = "save_data_save4_req had no answer within 15 s";
  EXPECT_EQ(save_lines(log), (strings{failed(SETTINGS_SAVE, "save_data_save4_req had no answer within 10 s")}));
  advance(http_connect::REPLY_TIMEOUT_MS);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(log.warnings(),
            (strings{failed(SETTINGS_SAVE, "save_data_save4_req had no answer within 10 s"),
                     "[Session] offline: " + no_answer + "; online features are refused until the server answers",
                     failed(RESERVE_SAVE, "save_data_save4_req was dropped unanswered when " + no_answer)}));
}

// Mobile rows ask the save version first: a version request that fails, answers no
// version or has no answer within the caller's time ends the save before any upload,
// and its line says which.
TEST_F(sync, on_mobile_rows_a_failed_version_request_leaves_the_saves_line) {
  using ui::popups::data_save::obj::data_save_upload;
  stage_ = 1;
  conf::select_mode(conf::MODE_RELEASE_MOBILE_ONE_STORE);
  conf::set_server_base("http://" + server_->address());
  server_->on_reply("log_add_req", {"1"});
  auto ask = [&] { ASSERT_TRUE(data_save_upload::start([](bool) {}, SETTINGS_SAVE)); };
  {
    server_->on("platform_version_get_req", [](const fake_request&) { return std::string("h"); });
    log_lines log("version_without_a_version");
    ask();
    ASSERT_TRUE(drive([&] { return events_["sync_complete"] == 1 && settled(); }));
    EXPECT_EQ(save_lines(log), (strings{failed(SETTINGS_SAVE,
                                               "platform_version_get_req answered no save version (the answer \"h\"), "
                                               "so nothing was uploaded")}));
  }
  {
    server_->set_mode(fake_game_server::mode::hold);
    log_lines log("version_unanswered");
    ask();
    ASSERT_TRUE(drive([&] { return server_->held("log_add_req") == 1; }));
    advance(10000);
    data_save_upload::stop_waiting(SETTINGS_SAVE, 10000);
    advance(http_connect::REPLY_TIMEOUT_MS);
    EXPECT_EQ(save_lines(log), (strings{failed(SETTINGS_SAVE,
                                               "platform_version_get_req had no answer within 10 s, so "
                                               "nothing was uploaded")}))
        << "the drop at 15 s adds none";
  }
}

// The log request sent before the version request is the one that fails on the wire: the
// save's line says what it was dropped behind.
TEST_F(sync, on_mobile_rows_a_version_request_dropped_behind_the_log_request_names_both) {
  using ui::popups::data_save::obj::data_save_upload;
  stage_ = 1;
  conf::select_mode(conf::MODE_RELEASE_MOBILE_ONE_STORE);
  conf::set_server_base("http://" + server_->address());
  auto& list = logic::network::server_info_manager::getInstance();
  list.reset();
  list.push_ip(fake_game_server().address());
  log_lines log("version_behind_the_log");
  ASSERT_TRUE(data_save_upload::start([](bool) {}, SETTINGS_SAVE));
  ASSERT_TRUE(drive([] { return !conf::use_server(); }));
  const strings lines = log.warnings();
  ASSERT_EQ(lines.size(), 2u) << lines.back();
  const std::string head = "[Session] offline: ";
  const std::string cause = lines[0].substr(head.size(), lines[0].find("; ") - head.size());
  EXPECT_EQ(cause.rfind("log_add_req failed: ", 0), 0u) << cause;
  EXPECT_EQ(lines[1], failed(SETTINGS_SAVE, "platform_version_get_req was dropped unanswered when " + cause));
}

}  // namespace
}  // namespace vesk::test

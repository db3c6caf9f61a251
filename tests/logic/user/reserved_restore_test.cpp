// The operator's reserved save, a restore from a backup (55,555 gold, 7,777 star stones), is
// applied once and reset on the server only once the account's copy holds it. Whole starts of
// the phone row through the real transport against the server that keeps the link, the save
// version, a document per uid and the reserved save until a reset carried out: S-9 (version
// 5) holds 153 gold and 500 star stones in its copy. Each test counts S-9's goods on the
// device and in its copy on the server.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "conf.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/json_util.h"
#include "support/log_lines.h"
#include "support/server/fake_game_server.h"
#include "support/server/kept_accounts.h"
#include "support/server/well_behaved_server.h"
#include "support/whole_game.h"

namespace reserved_restore_test {

using vesk::logic::save_data::save_data_manager;
using vesk::logic::user::user_data;
using vesk::test::fake_game_server;
using vesk::test::fake_request;
using vesk::test::whole_game;

constexpr const char* READ = "save_data_reserve_get_req";
constexpr const char* RESET = "save_data_reserve_reset_req";
constexpr const char* UPLOAD = "save_data_save4_req";
// A page a web server prints in place of an answer, with HTTP status 200.
constexpr const char* UNAVAILABLE_PAGE = "<html><body><h1>503 Service Unavailable</h1></body></html>";
// A reset answer that marks a reply whose connection is reset in transit.
constexpr const char* CUT = "<cut>";

struct goods {
  double gold = -1;
  double star_stone = -1;
  bool operator==(const goods&) const = default;
};
void PrintTo(const goods& in_goods, std::ostream* in_out) {
  *in_out << "gold " << in_goods.gold << ", star stones " << in_goods.star_stone;
}

const goods COPY_GOODS{153, 500};
const goods RESTORED{55555, 7777};

std::string document_of(goods in_goods) {
  return vesk::platform::dump_json(nlohmann::json{
      {"user", {{"i", {{"uid", "S-9"}, {"s_v", 5}, {"g", in_goods.gold}, {"ss", in_goods.star_stone}}}}}});
}

goods goods_in(const std::string& in_document) {
  nlohmann::json doc;
  if (!vesk::platform::parse_json(in_document, doc) || !doc.is_object()) return {};
  const auto& user = doc["user"]["i"];
  return {user.value("g", -1.0), user.value("ss", -1.0)};
}

// The reserved save as the server keeps it, and how it answers its reset.
struct reserved_save {
  std::mutex mutex;
  std::string document;  // empty: none reserved (read as a bare "h")
  // A reset not carried out is answered so (CUT: its connection reset, and the error page for
  // those after it); empty: carried out and answered h|1|.
  std::string refusal;
  int carried_out = 0;
  // Uploads from the first read of a reserved document on are answered the error page and
  // not stored.
  bool lose_uploads = false;
  bool losing = false;
  int lost = 0;
};

class reserved_restore : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = vesk::test::start_loopback_like();
    ASSERT_TRUE(server_);
    kept_ = vesk::test::serve_kept_accounts(*server_, 5, "S-9", {.no_version_unlinked = true});
    {
      std::lock_guard lock(kept_->mutex);
      kept_->documents["S-9"] = document_of(COPY_GOODS);
    }
    reserve(RESTORED);
    auto save = save_;
    fake_game_server* server = server_.get();
    server_->on(READ, [save](const fake_request&) {
      std::lock_guard lock(save->mutex);
      if (save->document.empty()) return std::string("h");
      save->losing = save->losing || save->lose_uploads;
      return fake_game_server::reply({save->document});
    });
    server_->on(RESET, [save, server](const fake_request&) {
      std::lock_guard lock(save->mutex);
      if (save->refusal.empty()) {
        save->document.clear();
        ++save->carried_out;
        return fake_game_server::reply({"1"});
      }
      if (save->refusal != CUT) return save->refusal;
      // The connection of this one is reset; those after it are answered the error page.
      save->refusal = UNAVAILABLE_PAGE;
      server->cut_next_reply(RESET, fake_game_server::cut::reset, 0);
      return fake_game_server::reply({"1"});
    });
    auto kept = kept_;
    server_->on(UPLOAD, [save, kept](const fake_request& in_request) {
      {
        std::lock_guard lock(save->mutex);
        if (save->losing) {
          ++save->lost;
          return std::string(UNAVAILABLE_PAGE);
        }
      }
      std::lock_guard lock(kept->mutex);
      kept->documents[in_request.field("uid")] = in_request.field("data");
      return fake_game_server::reply({"1"});
    });
  }
  void TearDown() override {
    game_.shut_down();
    if (server_) server_->stop();
  }

  void reserve(goods in_goods) {
    std::lock_guard lock(save_->mutex);
    save_->document = document_of(in_goods);
  }
  void refuse_resets(const std::string& in_answer) {
    std::lock_guard lock(save_->mutex);
    save_->refusal = in_answer;
  }
  void lose_uploads(bool in_lose) {
    std::lock_guard lock(save_->mutex);
    save_->lose_uploads = in_lose;
    save_->losing = save_->losing && in_lose;
  }
  bool still_reserved() {
    std::lock_guard lock(save_->mutex);
    return !save_->document.empty();
  }
  int uploads_lost() {
    std::lock_guard lock(save_->mutex);
    return save_->lost;
  }
  int resets_carried_out() {
    std::lock_guard lock(save_->mutex);
    return save_->carried_out;
  }

  bool to_hand_over() {
    const bool over =
        game_.frames_until([] { return whole_game::stage_id() == 1 || whole_game::stage_id() == 4; }, 120000);
    game_.run_ms(8000);
    return over;
  }
  // A device whose folder is in_folder, signed in to S-9 and started to the login's hand-over.
  void start_device(const std::string& in_folder) {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder(in_folder),
                            .server = "http://" + server_->address(),
                            .mode = vesk::conf::MODE_LOCAL_MOBILE}));
    ASSERT_TRUE(game_.saves_loaded());
    ASSERT_TRUE(game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // The same device killed and started again.
  void restart() {
    ASSERT_TRUE(game_.restart() && game_.saves_loaded() && game_.as_returning_player());
    ASSERT_TRUE(to_hand_over());
  }
  // The player earns in_gold and the game saves it, online again first.
  void play_and_save(double in_gold) {
    ASSERT_TRUE(game_.frames_until([] { return vesk::logic::network::http_connect::getInstance().can_send(); }, 60000));
    user_data::getInstance().gold_add(in_gold, "test", true);
    const std::size_t asked = server_->count(UPLOAD);
    ASSERT_TRUE(save_data_manager::getInstance().sync(-1, true));
    ASSERT_TRUE(game_.frames_until([&] { return server_->count(UPLOAD) > asked; }, 10000));
    game_.run_ms(3000);
  }

  static goods device() {
    auto& user = user_data::getInstance();
    return {user.gold(), user.star_stone()};
  }
  goods server_copy() {
    std::lock_guard lock(kept_->mutex);
    return goods_in(kept_->documents["S-9"]);
  }

  std::unique_ptr<fake_game_server> server_;
  std::shared_ptr<vesk::test::kept_accounts> kept_;
  std::shared_ptr<reserved_save> save_ = std::make_shared<reserved_save>();
  whole_game game_;
};

// The reset of the first start is honest, cut by a connection reset, or answered an error page
// (neither carried out); the player then earns 10,000 gold and the next start is honest: the
// restore is not applied again over that play, and its reset goes again and is carried out.
struct reset_row {
  const char* name;
  const char* answer;  // "": carried out
};
void PrintTo(const reset_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_restore_whose_reset : public reserved_restore, public ::testing::WithParamInterface<reset_row> {};

TEST_P(a_restore_whose_reset, is_lost_is_not_applied_again_over_the_play_since) {
  refuse_resets(GetParam().answer);
  ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore"));
  ASSERT_EQ(device(), RESTORED);
  ASSERT_GE(server_->count(RESET), 1u);
  ASSERT_NO_FATAL_FAILURE(play_and_save(10000));
  const goods played{RESTORED.gold + 10000, RESTORED.star_stone};
  ASSERT_EQ(server_copy(), played);

  refuse_resets("");
  server_->clear_requests();
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), played);
  EXPECT_EQ(server_copy(), played);
  EXPECT_FALSE(still_reserved());
  EXPECT_EQ(resets_carried_out(), 1);
}

const reset_row reset_rows[] = {{"honest", ""}, {"cut", CUT}, {"error_page", UNAVAILABLE_PAGE}};
INSTANTIATE_TEST_SUITE_P(resets, a_restore_whose_reset, ::testing::ValuesIn(reset_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// Every upload from the restore on is answered an error page: the reset is held and the
// reserved save stays on the server; the upload goes again on the owed work's clock, and one
// warning names each upload not stored. Then the account's copy takes the restore: from the
// same device, once its uploads are stored again, or from a new phone, which loads the copy
// from before the restore and applies the restore into it.
enum class next_step { same_device, new_phone };
struct then_row {
  next_step which;
  const char* name;
};
void PrintTo(const then_row& in_row, std::ostream* in_out) { *in_out << in_row.name; }

class a_restore_whose_uploads_are_not_stored : public reserved_restore,
                                               public ::testing::WithParamInterface<then_row> {};

TEST_P(a_restore_whose_uploads_are_not_stored, is_reset_once_the_copy_holds_it) {
  lose_uploads(true);
  {
    const vesk::test::log_lines log(std::string("reserved_restore_not_stored_") + GetParam().name);
    ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore"));
    ASSERT_EQ(device(), RESTORED);
    const int lost = uploads_lost();
    ASSERT_GE(lost, 1);
    game_.run_ms(70000);
    EXPECT_GT(uploads_lost(), lost) << "the upload is owed until stored";
    EXPECT_EQ(server_->count(RESET), 0u);
    EXPECT_TRUE(still_reserved());
    EXPECT_EQ(server_copy(), COPY_GOODS);
    std::size_t named = 0;
    for (const auto& line : log.warnings())
      named += line.find(std::string(UPLOAD) + " answered without saying it stored") != std::string::npos;
    EXPECT_EQ(named, static_cast<std::size_t>(uploads_lost())) << "one warning for each upload not stored";
  }

  lose_uploads(false);
  if (GetParam().which == next_step::new_phone) {
    game_.shut_down();
    ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore_new_phone"));
  } else {
    game_.run_ms(61000);
  }
  EXPECT_EQ(device(), RESTORED);
  EXPECT_EQ(server_copy(), RESTORED);
  EXPECT_FALSE(still_reserved());
  EXPECT_EQ(resets_carried_out(), 1);
}

const then_row then_rows[] = {{next_step::same_device, "same_device"}, {next_step::new_phone, "new_phone"}};
INSTANTIATE_TEST_SUITE_P(next, a_restore_whose_uploads_are_not_stored, ::testing::ValuesIn(then_rows),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

// The operator replaces the reserved save (44,444 gold, 4,444 star stones) while the first
// restore's reset is held for its upload: once an upload is stored, the reserved save is read
// again before its reset, and the second document is applied and uploaded, then reset; a reset
// sent on the first one's upload would drop the second unapplied.
TEST_F(reserved_restore, a_document_replaced_while_the_reset_is_held_is_applied_before_its_reset) {
  lose_uploads(true);
  ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore"));
  ASSERT_EQ(device(), RESTORED);
  ASSERT_EQ(server_->count(RESET), 0u);

  const goods second{44444, 4444};
  reserve(second);
  lose_uploads(false);
  game_.run_ms(61000);
  ASSERT_TRUE(game_.frames_until([&] { return !still_reserved(); }, 30000));
  EXPECT_EQ(device(), second);
  EXPECT_EQ(server_copy(), second);
  EXPECT_EQ(resets_carried_out(), 1);
}

// Two documents of the same bytes in another order (7,757 star stones, then 7,577) are two
// restores: the first's reset answered an error page, the operator places the second, and the
// next start applies it rather than settling it as the first.
TEST_F(reserved_restore, a_document_of_the_same_bytes_in_another_order_is_another_restore) {
  const goods first{55555, 7757};
  const goods second{55555, 7577};
  reserve(first);
  refuse_resets(UNAVAILABLE_PAGE);
  ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore"));
  ASSERT_EQ(device(), first);
  reserve(second);
  refuse_resets("");
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), second);
  EXPECT_EQ(server_copy(), second);
  EXPECT_FALSE(still_reserved());
}

// The restore's resets answered an error page, and the server resets it all the same: the next
// start's read answers the server's none, which ends the note. When the operator later places the
// same backup again, it is a new restore, applied over the 10,000 gold played since.
class the_servers_none : public reserved_restore, public ::testing::WithParamInterface<const char*> {};

TEST_P(the_servers_none, ends_a_restores_note) {
  refuse_resets(UNAVAILABLE_PAGE);
  ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore"));
  ASSERT_EQ(device(), RESTORED);
  server_->on(READ, [save = save_, none = std::string(GetParam())](const fake_request&) {
    std::lock_guard lock(save->mutex);
    return save->document.empty() ? none : fake_game_server::reply({save->document});
  });
  {
    std::lock_guard lock(save_->mutex);
    save_->document.clear();
  }
  ASSERT_NO_FATAL_FAILURE(restart());
  ASSERT_NO_FATAL_FAILURE(play_and_save(10000));
  reserve(RESTORED);
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), RESTORED);
}

INSTANTIATE_TEST_SUITE_P(answers, the_servers_none, ::testing::Values("h", "h||", "h|-1|"), [](const auto& in_info) {
  const std::string body = in_info.param;
  return body == "h"     ? std::string("bare_header")
         : body == "h||" ? std::string("empty_field")
                         : std::string("minus_one");
});

// A second restore (44,444 gold, 4,444 star stones) placed after the first was settled is a new
// one: applied once over the play since, its lost reset going again at the next start without
// applying it again over the play after it.
TEST_F(reserved_restore, a_second_restore_after_the_first_is_settled_is_applied_once) {
  ASSERT_NO_FATAL_FAILURE(start_device("reserved_restore"));
  ASSERT_EQ(device(), RESTORED);
  ASSERT_EQ(resets_carried_out(), 1);
  ASSERT_NO_FATAL_FAILURE(play_and_save(10000));

  const goods second{44444, 4444};
  reserve(second);
  refuse_resets(UNAVAILABLE_PAGE);
  ASSERT_NO_FATAL_FAILURE(restart());
  EXPECT_EQ(device(), second);
  EXPECT_EQ(server_copy(), second);
  ASSERT_NO_FATAL_FAILURE(play_and_save(1000));

  refuse_resets("");
  ASSERT_NO_FATAL_FAILURE(restart());
  const goods played{second.gold + 1000, second.star_stone};
  EXPECT_EQ(device(), played);
  EXPECT_EQ(server_copy(), played);
  EXPECT_FALSE(still_reserved());
  EXPECT_EQ(resets_carried_out(), 2);
}

}  // namespace reserved_restore_test

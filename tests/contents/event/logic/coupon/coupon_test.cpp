// Coupons: the fixed reward lists (tiers merge into one entry per good), the checks
// before any request, and a redemption against the loopback game server that pays once
// and unlocks the popup on every ending, a lost request included.
#include "contents/event/ui/coupon/coupon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/event/events_fixture.h"
#include "contents/event/logic/coupon/coupon_connect_manager.h"
#include "contents/event/logic/coupon/coupon_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/util/util_load_from_cloud.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/display/clipboard.h"
#include "platform/display/text_field.h"
#include "platform/display/text_input.h"
#include "support/log_lines.h"
#include "ui/popups/common/common_popup.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::event::logic::coupon::coupon_connect_manager;
using vesk::contents::event::logic::coupon::coupon_manager;
using vesk::contents::event::ui::coupon::coupon;
using fake_game_server = vesk::test::fake_game_server;

std::string coupon_text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

class coupons : public vesk::events_test::events_fixture {
 protected:
  void TearDown() override {
    vesk::platform::clipboard::set_test_text(std::nullopt);
    events_fixture::TearDown();
  }
  static double amount_of(const vesk::obj::reward::logic::reward_manager::reward_list& in_list, int in_type,
                          int in_index, int* out_count) {
    double sum = 0;
    *out_count = 0;
    for (const auto& r : in_list)
      if (r->type() == in_type && r->index() == in_index) {
        sum += r->value();
        ++*out_count;
      }
    return sum;
  }
};

TEST_F(coupons, the_tiers_merge_their_goods_into_one_entry) {
  auto& manager = coupon_manager::getInstance();
  struct row {
    int type;
    double stones, rubies;
    std::size_t entries;
  };
  for (const auto& r : {row{14, 11000, 0, 8}, row{15, 26000, 500, 14}, row{16, 26000, 1000, 14},
                        row{18, 26000, 3500, 14}, row{31, 3000, 300, 4}}) {
    const auto list = manager.make_list(r.type);
    int count = 0;
    EXPECT_EQ(amount_of(list, 1, 0, &count), r.stones) << r.type;
    EXPECT_LE(count, 1) << r.type << ": star stones as one entry";
    EXPECT_EQ(amount_of(list, 4, 0, &count), r.rubies) << r.type;
    EXPECT_EQ(list.size(), r.entries) << r.type;
  }
  EXPECT_EQ(manager.make_list(14)[1]->value(), 11000) << "the star stones keep their second place";
  for (int type : {6, 32, -1}) {
    EXPECT_FALSE(manager.is_exist_type(type));
    EXPECT_TRUE(manager.make_list(type).empty());
    EXPECT_FALSE(manager.take_reward(type));
  }
}

TEST_F(coupons, codes_are_checked_before_any_request) {
  go_online();
  auto& connect = coupon_connect_manager::getInstance();
  EXPECT_FALSE(connect.get_type_for_use(""));
  EXPECT_FALSE(connect.get_type_for_use(std::string(65, 'A')));
  EXPECT_TRUE(connect.get_type_for_use(std::string(64, 'A')));
  ASSERT_TRUE(settle("coupon_type_get_req"));
  EXPECT_EQ(server_->count("coupon_type_get_req"), 1u);
  EXPECT_EQ(server_->requests_named("coupon_type_get_req")[0].field("id"), std::string(64, 'A'));
}

TEST_F(coupons, the_code_field_writes_at_16_and_at_26_on_ios) {
  // The maker comes back however the test ends.
  const std::shared_ptr<void> restore(
      nullptr, [maker = vesk::logic::enums::MANUFACTURER](void*) { vesk::logic::enums::MANUFACTURER = maker; });
  for (const auto& [name, size] : {std::pair{"Linux", 16.0F}, std::pair{"Apple iOS", 26.0F}}) {
    SCOPED_TRACE(name);
    vesk::logic::enums::MANUFACTURER = name;
    auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
    ASSERT_TRUE(window->input() && window->input()->field());
    EXPECT_FLOAT_EQ(window->input()->field()->font_size(), size);
    window->on_close();
    run(700);
    ASSERT_TRUE(gone(window));
  }
}

TEST_F(coupons, a_redeemed_code_pays_its_list_once_and_unlocks_the_popup) {
  go_online();
  server_->on_reply("coupon_type_get_req", {"14", "C-77"});
  server_->on_reply("coupon_use_req", {"1", "14"});
  auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
  ASSERT_TRUE(window->input());
  window->input()->set_text("ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(window->input()->text(), "ABCDEFGHIJKLMNOP") << "the field stops at 16 characters";
  EXPECT_TRUE(capture("coupon.png"));
  const double before = star_stones();
  window->on_confirm();
  EXPECT_TRUE(window->is_lock());
  window->on_close();
  EXPECT_FALSE(gone(window)) << "locked: close does nothing";
  ASSERT_TRUE(settle("coupon_use_req"));
  EXPECT_FALSE(window->is_lock());
  EXPECT_EQ(server_->requests_named("coupon_use_req")[0].field("coupon_id"), "C-77");
  EXPECT_EQ(server_->requests_named("coupon_use_req")[0].field("uid"), "u7");
  EXPECT_EQ(star_stones(), before + 11000);
  EXPECT_TRUE(is_show(popup_enums::POPUP_REWARD_RESULT));
}

// A coupon is redeemed once: while the account's copy is awaited the code is not sent and
// the player is told it waits for the save; once the copy has loaded it pays.
TEST_F(coupons, a_code_waits_while_the_accounts_copy_is_awaited) {
  go_online();
  server_->on_reply("coupon_type_get_req", {"14", "C-77"});
  server_->on_reply("coupon_use_req", {"1", "14"});
  vesk::logic::save_data::util::util_load_from_cloud::await_copy("u7", 5);
  auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
  window->input()->set_text("ABCDEFGHIJKLMNOP");
  const double before = star_stones();
  window->on_confirm();
  run(1000);
  EXPECT_FALSE(window->is_lock());
  EXPECT_EQ(server_->count("coupon_type_get_req"), 0u);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  const auto box =
      std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(popups.get_popup(popup_enums::POPUP_COMMON));
  ASSERT_TRUE(box && popups.is_show(popup_enums::POPUP_COMMON));
  EXPECT_EQ(box->txt_desc()->text(), coupon_text("COUPON_WAITS_FOR_SAVE"));
  popups.hide(popup_enums::POPUP_COMMON);
  run(700);
  // The copy loaded (the mark gone with it).
  vesk::logic::save_data::util::util_load_from_cloud::account_changed("");
  window->on_confirm();
  ASSERT_TRUE(settle("coupon_use_req"));
  EXPECT_EQ(star_stones(), before + 11000);
}

TEST_F(coupons, every_ending_unlocks_and_only_known_types_pay) {
  go_online();
  auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
  struct row {
    std::vector<std::string> type_reply, use_reply;
    bool used;
  };
  const double before = star_stones();
  // No such coupon; a type of a later version; an empty coupon id; a refusal code; a
  // success naming an unknown type; a reply that cannot be read.
  for (const auto& r :
       {row{{"-1", "x"}, {}, false}, row{{"32", "x"}, {}, false}, row{{"12", ""}, {}, false},
        row{{"12", "C"}, {"3", "12"}, true}, row{{"12", "C"}, {"1", "40"}, true}, row{{"12", "C"}, {"1"}, true}}) {
    server_->on_reply("coupon_type_get_req", r.type_reply);
    server_->on_reply("coupon_use_req", r.use_reply);
    server_->clear_requests();
    window->input()->set_text("ABCDEFGHIJKLMNOP");
    window->on_confirm();
    ASSERT_TRUE(window->is_lock());
    ASSERT_TRUE(settle(r.used ? "coupon_use_req" : "coupon_type_get_req"));
    EXPECT_FALSE(window->is_lock()) << r.type_reply[0];
    EXPECT_EQ(server_->count("coupon_use_req"), r.used ? 1u : 0u) << r.type_reply[0];
    vesk::ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_COMMON);
    run(700);
  }
  EXPECT_EQ(star_stones(), before);
  // A 15-character code asks nothing.
  window->input()->set_text("ABCDEFGHIJKLMNO");
  server_->clear_requests();
  window->on_confirm();
  EXPECT_FALSE(window->is_lock());
  run(50);
  EXPECT_EQ(server_->count("coupon_type_get_req"), 0u);
  // The request that goes unanswered: the game turns offline and the popup unlocks. The
  // warnings say in one line that the game went offline because that request failed (this
  // row has a server); the refusal that follows is no warning.
  server_->set_mode(fake_game_server::mode::fail);
  vesk::test::log_lines log("coupon_failure");
  window->input()->set_text("ABCDEFGHIJKLMNOP");
  window->on_confirm();
  ASSERT_TRUE(window->is_lock());
  ASSERT_TRUE(vesk::test::pump_until([&] { return !window->is_lock(); }));
  EXPECT_EQ(log.warnings(), std::vector<std::string>{"[Session] offline: coupon_type_get_req failed: HTTP 503; online "
                                                     "features are refused until the server answers"});
}

// Each way a code goes nowhere says why: an empty field asks for the code, offline the
// player is asked to connect, and an answer that names no coupon says there is none.
TEST_F(coupons, an_empty_field_offline_and_an_empty_answer_each_say_what_happened) {
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  auto message = [&popups] {
    const auto box =
        std::dynamic_pointer_cast<vesk::ui::popups::common::common_popup>(popups.get_popup(popup_enums::POPUP_COMMON));
    return box && popups.is_show(popup_enums::POPUP_COMMON) ? box->txt_desc()->text() : std::string();
  };
  auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
  window->input()->set_text("");
  window->on_confirm();
  run(100);
  EXPECT_EQ(message(), coupon_text("COUPON_DESC"));
  popups.hide(popup_enums::POPUP_COMMON);
  run(700);

  window->input()->set_text("ABCDEFGHIJKLMNOP");
  window->on_confirm();
  run(100);
  EXPECT_FALSE(window->is_lock());
  // Offline with no game server set there is nothing to reconnect to: the plain message.
  EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(message(), "서버에 연결되어 있어야 이용할 수 있습니다.");
  EXPECT_TRUE(capture("coupon_offline.png"));
  popups.hide(popup_enums::POPUP_COMMON);
  run(700);

  go_online();
  server_->on_reply("coupon_type_get_req", {});
  window->on_confirm();
  ASSERT_TRUE(settle("coupon_type_get_req"));
  run(100);
  EXPECT_FALSE(window->is_lock());
  EXPECT_EQ(message(), coupon_text("COUPON_ERROR_NOT_EXIST"));
}

TEST_F(coupons, paste_puts_the_clipboard_in_place_of_the_field) {
  auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
  vesk::platform::clipboard::set_test_text("QWERTYUIOPASDFGHJKL");
  window->input()->set_text("XX");
  window->on_paste();
  EXPECT_EQ(window->input()->text(), "QWERTYUIOPASDFGH");
  // Typing goes to the focused field: a tap focuses it, the keyboard's text and erase edit it.
  tap(*window->input());
  ASSERT_TRUE(window->input()->is_focused());
  window->input()->erase();
  window->input()->insert_text("Z9");
  EXPECT_EQ(window->input()->text(), "QWERTYUIOPASDFGZ");
  // Select-all (Ctrl+A): the next key takes the place of the whole text, an erase empties it.
  window->input()->select_all();
  EXPECT_TRUE(window->input()->is_all_selected());
  window->input()->insert_text("A");
  EXPECT_EQ(window->input()->text(), "A");
  window->input()->insert_text("B");
  EXPECT_EQ(window->input()->text(), "AB") << "the selection ends with the edit";
  window->input()->select_all();
  window->input()->erase();
  EXPECT_EQ(window->input()->text(), "");
  window->input()->key_up(vesk::platform::text_input::KEY_ENTER);
  EXPECT_FALSE(window->input()->is_focused()) << "Enter closes the keyboard";
  window->input()->set_text("QWER");
  window->input()->select_all();
  EXPECT_FALSE(window->input()->is_all_selected()) << "only the focused field selects";
}

// The length check counts characters: sixteen Hangul syllables are a code of full length.
TEST_F(coupons, a_code_of_sixteen_hangul_characters_is_sent) {
  go_online();
  auto window = open_kind<coupon>(popup_enums::POPUP_COUPON);
  window->input()->set_text("가나다라마바사아자차카타파하거너");
  ASSERT_EQ(window->input()->length(), 16u);
  server_->on_reply("coupon_type_get_req", {});
  window->on_confirm();
  ASSERT_TRUE(settle("coupon_type_get_req"));
  EXPECT_EQ(server_->requests_named("coupon_type_get_req")[0].field("id"), "가나다라마바사아자차카타파하거너");
}

}  // namespace

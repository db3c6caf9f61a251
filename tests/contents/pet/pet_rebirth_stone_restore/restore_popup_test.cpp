// The reinforcement restore popup: the refund counted at the pet's current stars, the
// help mode, the empty and missing cases, and a yes that fails or succeeds.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_data.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "support/server/net_test_env.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::contents::pet::pet_rebirth_stone_restore::pet_rebirth_stone_restore;
using vesk::obj::pet::logic::info::pet_info_manager;

// The loopback server's log-in, reachable from this fixture.
struct online : vesk::test::net_test {
  using net_test::go_online;
};

// Each test sets up pet records by hand and opens the popup with a JSON record naming the pet and
// the mode. The stars and the reinforcement level must be set before opening, since the refund
// text is checked right afterwards.
class restore_popup : public vesk::popups_test::popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)pet_info_manager::getInstance().reset();
  }
  // A failed ASSERT leaves only this helper, not the calling test, which then goes on without the
  // pet.
  static void own(int in_pet, int in_star, int in_reinforcement) {
    auto* pet = pet_info_manager::getInstance().add_item(in_pet, false);
    ASSERT_NE(pet, nullptr);
    pet->set_star(in_star);
    pet->set_reinforcement_lv(in_reinforcement);
  }
  std::shared_ptr<pet_rebirth_stone_restore> open(int in_pet, bool in_is_help) {
    return open_kind<pet_rebirth_stone_restore>(popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE,
                                                nlohmann::json{{"pet_index", in_pet}, {"is_help", in_is_help}});
  }
};

TEST_F(restore_popup, shows_the_refund_at_the_current_stars_and_lays_out_by_mode) {
  own(0, 5, 10);
  auto w = open(0, false);
  ASSERT_FALSE(gone(w));
  // The amount belongs to exactly these inputs, 5 stars and reinforcement 10; changing either in
  // own() means a different figure here.
  EXPECT_EQ(w->txt_value()->text(), "환생 포인트 19,503");
  // The name is looked up instead of written out, so the check follows the language table. Title
  // and description must both carry it in single quotes.
  const std::string name = vesk::obj::pet::logic::pet_manager::getInstance().get_name(0);
  EXPECT_NE(w->txt_title()->text().find("'" + name + "'"), std::string::npos) << w->txt_title()->text();
  EXPECT_NE(w->txt_desc()->text().find("'" + name + "'"), std::string::npos);
  EXPECT_EQ(w->btn_yes()->text(), "네");
  EXPECT_TRUE(w->btn_no()->visible());
  EXPECT_TRUE(w->txt_confirm()->visible());
  EXPECT_TRUE(capture("pet_rebirth_stone_restore.png"));
}

// The same pet with nothing to refund is opened twice, and only the is_help flag differs: the
// plain question goes away, the help window stays and shows 0.
TEST_F(restore_popup, nothing_to_refund_closes_at_once_unless_it_only_informs) {
  own(0, 5, 0);
  auto plain = open(0, false);
  EXPECT_TRUE(gone(plain)) << "reinforcement 0: the empty notice instead";
  auto help = open(0, true);
  ASSERT_FALSE(gone(help));
  EXPECT_EQ(help->txt_value()->text(), "환생 포인트 0");
  EXPECT_EQ(help->btn_yes()->text(), "확인");
  EXPECT_FALSE(help->btn_no()->visible());
  EXPECT_FALSE(help->txt_confirm()->visible());
  help->on_yes();
  run(700);
  EXPECT_TRUE(gone(help)) << "in help mode yes only closes";
  // Opened in help mode on purpose: that mode tolerates an empty refund, as shown above, so only
  // the missing record can close it.
  auto missing = open(7, true);
  EXPECT_TRUE(gone(missing)) << "a pet not owned closes at once";
}

// One popup goes through every attempt in turn: offline, online but short of star stones, then
// online with enough. Each refusal has to leave it usable for the next yes.
TEST_F(restore_popup, a_refused_restore_keeps_the_question_and_a_paid_one_closes_it) {
  own(0, 3, 3);
  auto& wallet = vesk::logic::user::user_data::getInstance();
  auto w = open(0, false);
  ASSERT_FALSE(gone(w));
  w->on_yes();
  run(700);
  EXPECT_FALSE(gone(w)) << "without the server the popup stays";
  EXPECT_EQ(pet_info_manager::getInstance().get_item(0)->reinforcement_lv(), 3);

  // Called without an object, through the struct that makes the name public. It comes only after
  // the offline attempt, which needs the server to be absent.
  online::go_online();
  w->on_yes();
  run(700);
  EXPECT_FALSE(gone(w)) << "short of star stones: still open, nothing changed";
  EXPECT_EQ(pet_info_manager::getInstance().get_item(0)->reinforcement_lv(), 3);

  // The wallet is down to 0 at the end, so the restore takes all it holds after this grant.
  wallet.star_stone_add(1000, "", true);
  // Read before paying, so the check below measures the gain and not the balance.
  const double points = wallet.rebirth_point();
  // Declared before the listener handle, whose callback holds it by reference, so it is destroyed
  // after the handle.
  std::vector<vesk::logic::log::log_data> tracked;
  auto track = vesk::platform::listen(
      vesk::logic::game::game_manager::getInstance(), "event_track_event",
      [&tracked](const vesk::platform::common_event& in_e) {
        if (const auto* d = vesk::common_lib::event::event_data_as<vesk::logic::log::log_data>(in_e))
          tracked.push_back(*d);
      });
  // Pressed twice with no time run in between, so the second yes arrives before the first has been
  // waited for. A second payment would show up as 6600 points instead of 3300.
  w->on_yes();
  w->on_yes();
  run(700);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(pet_info_manager::getInstance().get_item(0)->reinforcement_lv(), 0);
  EXPECT_DOUBLE_EQ(wallet.rebirth_point() - points, 3300) << "paid once";
  EXPECT_DOUBLE_EQ(wallet.star_stone(), 0);
  bool reported = false;
  // The flag is overwritten by every event of this category, so with several of them the last one
  // decides.
  for (const auto& d : tracked)
    if (d.category() == "pet rebirth stone restore") reported = d.action() == "0";
  EXPECT_TRUE(reported) << "the analytics event names the pet as its action";
}

}  // namespace

// The field buff doll: which kind it offers, and the advert reward turning it into the
// vanishing figure and the new doll's detail window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "logic/ad/ad_manager.h"
#include "obj/buff_doll/ui/buff_doll.h"
#include "obj/buff_doll/ui/deco_buff_doll.h"
#include "platform/core/clock.h"
#include "platform/display/display_stage.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "support/game_boot.h"
#include "support/harness.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::test {
namespace {

using contents::buff_doll::logic::buff_doll_info_manager;
using obj::buff_doll::ui::buff_doll;

// Runs the doll in a booted game with a display, clocks and a database, since its advert flow
// reaches the popup manager as well.
class field_doll_test : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Each test has a database file named after it, so dolls stored by one test are not found by
    // another.
    db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-buff-doll" / (std::string(info->name()) + ".db");
    clock_ = boot_process(db_path_);
    ASSERT_TRUE(clock_);
    display_ = boot_display();
    start_clocks();
    doll_ = buff_doll::create();
    display_->add_child(doll_);
  }
  void TearDown() override {
    // The doll is disposed of while its display still exists; the display is shut down last.
    doll_->dispose();
    doll_.reset();
    shut_down(display_);
  }
  // Merges one doll into the current save object and loads the whole again, so dolls granted
  // earlier stay owned: own(0) followed by own(1) leaves both. A failed assertion here ends only
  // this helper, not the calling test.
  static void own(int in_type) {
    const nlohmann::json obj = {{std::to_string(in_type), {{"r_s", 100}, {"a", nullptr}}}};
    nlohmann::json all = buff_doll_info_manager::getInstance().save_info();
    all.update(obj);
    ASSERT_TRUE(buff_doll_info_manager::getInstance().load_info(&all));
  }

  std::filesystem::path db_path_;
  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> display_;
  std::shared_ptr<buff_doll> doll_;
};

TEST_F(field_doll_test, it_offers_a_kind_the_player_does_not_own) {
  EXPECT_FALSE(doll_->visible());
  EXPECT_FALSE(doll_->move(-10)) << "hidden: it does not move";
  // With kind 0 owned only kind 1 remains, which makes the offer below predictable.
  own(0);
  ASSERT_TRUE(doll_->show());
  EXPECT_EQ(doll_->type(), 1);
  EXPECT_TRUE(doll_->visible());
  EXPECT_TRUE(doll_->did_show());
  const float x = doll_->x();
  EXPECT_TRUE(doll_->move(-10));
  EXPECT_EQ(doll_->x(), x - 10);

  // Resetting hides the doll and clears its shown mark, so the next show() chooses again from the
  // kinds not owned.
  ASSERT_TRUE(doll_->reset());
  EXPECT_FALSE(doll_->did_show());
  EXPECT_FALSE(doll_->visible());
  own(1);
  EXPECT_FALSE(doll_->show()) << "both kinds owned: nothing to offer";
  EXPECT_FALSE(doll_->visible());
}

TEST_F(field_doll_test, a_buff_doll_advert_vanishes_it_and_opens_the_new_dolls_detail) {
  ASSERT_TRUE(doll_->show());
  auto& ads = logic::ad::ad_manager::getInstance();
  // Sends the completion event that the doll listens for, without playing an advert.
  auto complete = [&](int in_type, int in_sub_type) {
    ads.dispatch_event_with(logic::ad::ad_manager::EVENT_COMPLETE,
                            nlohmann::json{{"type", in_type}, {"sub_type", in_sub_type}});
  };
  complete(1, 0);
  EXPECT_EQ(doll_->state(), buff_doll::STATE_IDLE) << "another advert kind is not the doll's";
  // The kind is read from the doll, because with nothing owned the test does not fix which one it
  // offers.
  own(doll_->type());  // what the advert's reward granted
  complete(3, 1);
  // The state changes during the event itself, before any time passes, and touch is switched off
  // with it so that the spent doll cannot be tapped again.
  EXPECT_EQ(doll_->state(), buff_doll::STATE_AD_COMPLETE);
  EXPECT_FALSE(doll_->touchable());
  run_for(display_.get(), 100, 10);
  EXPECT_TRUE(
      ui::popup::gpu::popup_manager::getInstance().is_show(common_lib::popup::popup_enums::POPUP_BUFF_DOLL_DETAIL));
  // An assertion that stops the test, because the clock steps below only make sense while the
  // vanishing animation is playing.
  ASSERT_EQ(doll_->deco()->ani_name(), obj::buff_doll::ui::deco_buff_doll::ANI_NAME_DISAPPEAR);
  // The placeholder figure ends its vanishing animation after a nominal time of the
  // skeletons' clock, which battle stages advance every frame.
  for (int i = 0; i < 100; ++i) platform::skeleton_world_clock::getInstance().advance_time(0.05);
  // The 100 steps of 0.05 add up to 5 on the skeletons' clock, enough for the animation to end and
  // hide the doll.
  EXPECT_FALSE(doll_->visible());
  EXPECT_TRUE(doll_->did_show()) << "it stays spent until the next reset";
}

}  // namespace
}  // namespace vesk::test

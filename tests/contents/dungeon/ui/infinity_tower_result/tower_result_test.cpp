// The infinity tower's floor result popup (kind 61): its texts and reward row, the 5 s
// count-down that goes on by itself, the first choice winning, and every other close
// (the exit button, the back key, a back key during the count-down's last second)
// leading to the world.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/infinity_tower_result/infinity_tower_result.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace tower_result_test {

using common_lib::popup::popup_enums;
using contents::dungeon::ui::infinity_tower_result::infinity_tower_result;
using nlohmann::json;
using ui::popup::gpu::popup_manager;

class tower_result_popup : public popups_fixture {
 protected:
  void SetUp() override {
    popups_fixture::SetUp();
    (void)contents::dungeon::logic::dungeon_info_manager::getInstance().reset();
    listen_hub(infinity_tower_result::EVENT_NEXT_STAGE);
    listen_hub("exit_ingame");
  }
  void TearDown() override {
    popup_manager::getInstance().hide_all();
    run(0);
    popups_fixture::TearDown();
  }
  std::shared_ptr<infinity_tower_result> open(const json& in_arg) {
    EXPECT_TRUE(popup_manager::getInstance().show(popup_enums::POPUP_INFINITY_TOWER_RESULT, in_arg));
    run(0);
    auto w = std::dynamic_pointer_cast<infinity_tower_result>(registered(popup_enums::POPUP_INFINITY_TOWER_RESULT));
    // Its pictures load first; it fills itself in (and starts counting) once built.
    for (int i = 0; w && i < 300 && (!w->txt_title() || w->txt_title()->text().empty()); ++i) run(10);
    return w;
  }
  static json star_stones(double in_value) {
    return json{{"reward", json::array({json{{"t", 1}, {"i", 0}, {"v", in_value}, {"r", 1}}})}, {"stage_lv", 1234}};
  }
};

TEST_F(tower_result_popup, counts_down_from_five_and_goes_on_by_itself) {
  auto w = open(star_stones(10));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txt_title()->text(), "무한의 탑");
  EXPECT_EQ(w->txt_reward()->text(), "1,234층 보상");
  EXPECT_EQ(w->rewards()->items().size(), 1u);
  EXPECT_EQ(w->txt_count()->text(), "5초 후 다음 층에 자동으로 도전합니다.");
  EXPECT_TRUE(capture("tower_result_popup.png"));
  run(4000);
  EXPECT_EQ(w->remain_sec(), 1);
  EXPECT_EQ(w->txt_count()->text(), "1초 후 다음 층에 자동으로 도전합니다.");
  EXPECT_EQ(hub_count(infinity_tower_result::EVENT_NEXT_STAGE), 0);
  // 5 s after it was filled in the next floor is chosen, then the 0.5 s fade runs.
  run(1000);
  EXPECT_EQ(w->remain_sec(), 0);
  EXPECT_EQ(hub_count(infinity_tower_result::EVENT_NEXT_STAGE), 0);
  run(600);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count(infinity_tower_result::EVENT_NEXT_STAGE), 1);
  EXPECT_EQ(hub_count("exit_ingame"), 0);
}

TEST_F(tower_result_popup, the_first_tap_wins) {
  auto w = open(star_stones(10));
  ASSERT_TRUE(w && w->btn_next() && w->btn_exit());
  tap(*w->btn_exit()->btn());
  tap(*w->btn_next()->btn());
  run(7000);
  EXPECT_TRUE(gone(w));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
  EXPECT_EQ(hub_count(infinity_tower_result::EVENT_NEXT_STAGE), 0);
}

TEST_F(tower_result_popup, any_close_stops_the_count_down_and_the_back_key_leaves) {
  struct row {
    double wait_ms;
  };
  // At once, and in the count-down's last second, where a tick during the fade would
  // otherwise have turned the close into a choice of the next floor.
  for (const row r : {row{0}, row{4700}}) {
    SCOPED_TRACE(r.wait_ms);
    const int exits = hub_count("exit_ingame");
    auto w = open(star_stones(10));
    ASSERT_TRUE(w);
    run(r.wait_ms);
    back_key();
    EXPECT_FALSE(w->is_counting());
    run(1500);
    EXPECT_TRUE(gone(w));
    EXPECT_EQ(hub_count("exit_ingame"), exits + 1);
    EXPECT_EQ(hub_count(infinity_tower_result::EVENT_NEXT_STAGE), 0);
  }
}

TEST_F(tower_result_popup, without_a_reward_list_it_closes_and_the_run_leaves) {
  auto w = open(json{{"stage_lv", 3}});
  run(700);
  EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_INFINITY_TOWER_RESULT));
  EXPECT_EQ(hub_count("exit_ingame"), 1);
  // An empty list still shows the floor over an empty row.
  auto e = open(json{{"reward", json::array()}, {"stage_lv", 2}});
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->rewards()->items().empty());
  EXPECT_EQ(e->txt_reward()->text(), "2층 보상");
}

}  // namespace tower_result_test
}  // namespace vesk::popups_test

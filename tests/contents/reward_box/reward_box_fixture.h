#pragma once
// The reward box tests' fixture: the popup fixture (every installer, a fresh store, the
// fake clock, a headless stage) with helpers to fill the inventory and drive the rolls.
#include <deque>
#include <memory>
#include <vector>

#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/logic/util/util_make_reward.h"
#include "logic/game/game_manager.h"
#include "support/popups_fixture.h"

namespace vesk::popups_test {

class reward_box_fixture : public popups_fixture {
 protected:
  using inventory_t = contents::reward_box::logic::info::reward_box_info_manager;
  using manager_t = contents::reward_box::logic::reward_box_manager;
  static inventory_t& inventory() { return inventory_t::getInstance(); }
  static manager_t& manager() { return manager_t::getInstance(); }
  static double now() { return logic::game::game_manager::getInstance().current_date_sec(); }

  // Adds boxes of a grade and, when asked, makes them ready at once.
  void add_boxes(int in_grade, int in_count, bool in_ready) {
    const std::size_t before = inventory().index_vec().size();
    ASSERT_TRUE(inventory().add(in_grade, in_count, true));
    if (!in_ready) return;
    const auto& order = inventory().index_vec();
    for (std::size_t i = before; i < order.size(); ++i) (void)inventory().get_info(order[i])->reset_cooltime();
  }
  // The rolls answer these draws in order, then 0.5.
  void set_rolls(std::vector<double> in_rolls) {
    rolls_ = std::make_shared<std::deque<double>>(in_rolls.begin(), in_rolls.end());
    manager().maker().set_roll([q = rolls_] {
      if (q->empty()) return 0.5;
      const double u = q->front();
      q->pop_front();
      return u;
    });
  }

  std::shared_ptr<std::deque<double>> rolls_;
};

}  // namespace vesk::popups_test

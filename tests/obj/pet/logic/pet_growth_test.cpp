// The pet manager's growth side: level-up (one, several, automatic), reinforcement,
// trade and the star rules of the draws.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "conf.h"
#include "logic/formula/formula_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/network/server_info_manager.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/logic/pet_net_fixture.h"
#include "obj/unit/util/unit_level_up_data.h"
#include "platform/core/http.h"
#include "support/fake_services.h"

namespace vesk::test {
namespace {

using nlohmann::json;
using obj::pet::logic::pet_enum;
using obj::pet::logic::pet_manager;
using obj::pet::logic::info::pet_info_manager;

// Checks how the pet manager's growth calls change a pet, what they charge and whom they tell. A
// test loads pets with own(), funds the user, calls the manager and compares the balance with the
// formula manager's price. Refresh events and mission values are collected in call order, so a
// test can also show that a call stayed silent.
class pet_growth : public pet_net_test {
 protected:
  void SetUp() override {
    pet_net_test::SetUp();
    // The event carries the pet index as an int32_t. The cast needs exactly that type and throws
    // std::bad_any_cast for any other.
    refresh_ = platform::listen(manager(), pet_manager::EVENT_REFRESH, [this](const platform::common_event& in_e) {
      refreshed_.push_back(std::any_cast<int32_t>(in_e.object_));
    });
    // Missions are set to the value reached, not increased by a step, so an entry holds a level
    // such as 13 rather than the number of levels gained.
    fake<fake_mission>().on_set_value = [this](int32_t in_index, int32_t in_value, bool) {
      missions_.push_back({in_index, in_value});
    };
  }
  static void give_gold(double in_gold) {
    ASSERT_TRUE(logic::user::user_data::getInstance().gold_add(in_gold, "", false));
  }
  static double gold() { return logic::user::user_data::getInstance().gold(); }
  // The price is for leaving in_lv: going from 299 to 300 costs cost(299, star).
  static double cost(int in_lv, int in_star) {
    return logic::formula::formula_manager::getInstance().get_level_up_cost(in_lv, in_star);
  }

  platform::listener_handle refresh_;
  std::vector<int32_t> refreshed_;
  std::vector<std::pair<int32_t, int32_t>> missions_;
};

TEST_F(pet_growth, level_up_stops_at_the_cap_and_several_levels_pay_once) {
  own({{"5", {{"l", 299}, {"st", 3}}}});
  give_gold(1e12);
  // The request is refused as a whole: 299 + 2 = 301 is over the cap, and the one level that would
  // fit is not applied. A count of 0 is refused as well.
  EXPECT_FALSE(manager().level_up_multi(5, 2)) << "299 + 2 passes the cap of 300";
  EXPECT_FALSE(manager().level_up_multi(5, 0));
  const double before = gold();
  ASSERT_TRUE(manager().level_up_multi(5, 1));
  EXPECT_DOUBLE_EQ(before - gold(), cost(299, 3));
  EXPECT_EQ(pets().get_level(5), 300);
  EXPECT_FALSE(manager().level_up(5, false, false));
  // A cost of 0 does not mean a free level: it is also the answer at the cap and for a pet that is
  // not owned.
  EXPECT_DOUBLE_EQ(manager().get_level_up_cost(5), 0);
  EXPECT_DOUBLE_EQ(manager().get_level_up_cost(6), 0) << "not owned";

  own({{"5", {{"l", 10}, {"st", 3}}}});
  const double start = gold();
  ASSERT_TRUE(manager().level_up_multi(5, 3));
  // Three levels from 10 cost the sum of the single steps 10, 11 and 12, not three times one
  // price, and the pet ends at 13.
  EXPECT_DOUBLE_EQ(start - gold(), cost(10, 3) + cost(11, 3) + cost(12, 3));
  EXPECT_EQ(pets().get_level(5), 13);
  // The mission receives the final level 13.
  EXPECT_EQ(missions_.back(), (std::pair<int32_t, int32_t>{pet_manager::MISSION_PET_LEVEL_UP, 13}));
  EXPECT_EQ(refreshed_.back(), 5);
}

TEST_F(pet_growth, continuing_level_up_pays_but_leaves_the_rest_to_its_caller) {
  own({{"2", {{"l", 4}, {"st", 2}}}});
  give_gold(1e9);
  const double before = gold();
  // The second argument marks a level-up that its caller continues: the gold is taken and the
  // level rises, but no event or mission value is sent.
  ASSERT_TRUE(manager().level_up(2, true, false));
  EXPECT_EQ(pets().get_level(2), 5);
  EXPECT_DOUBLE_EQ(before - gold(), cost(4, 2));
  EXPECT_TRUE(refreshed_.empty());
  EXPECT_TRUE(missions_.empty());

  // With the flag off the same call reports once. The exact comparisons show that nothing from the
  // first call was held back and sent late.
  ASSERT_TRUE(manager().level_up(2, false, false));
  EXPECT_EQ(refreshed_, (std::vector<int32_t>{2}));
  EXPECT_EQ(missions_.size(), 1u);
}

TEST_F(pet_growth, level_up_is_refused_without_gold_or_pet) {
  own({{"2", {{"l", 4}}}});
  EXPECT_FALSE(manager().level_up(2, false, false)) << "no gold";
  EXPECT_EQ(pets().get_level(2), 4);
  EXPECT_FALSE(manager().level_up(9, false, false)) << "not owned";
  EXPECT_FALSE(manager().level_up(-1, false, false));
}

TEST_F(pet_growth, reinforcement_pays_rebirth_points_and_is_free_in_its_tutorial_which_moves_on) {
  own({{"2", {{"l", 40}, {"st", 3}}}});
  auto& user = logic::user::user_data::getInstance();
  EXPECT_FALSE(manager().reinforcement(2)) << "no rebirth points";
  const double price = logic::formula::formula_manager::getInstance().get_reinforment_cost(0, 3);
  // Five points more than the price are added, so the 5 left over proves that exactly the
  // formula's cost was taken.
  ASSERT_TRUE(user.rebirth_point_add(price + 5, "", false));
  ASSERT_TRUE(manager().reinforcement(2));
  EXPECT_DOUBLE_EQ(user.rebirth_point(), 5);
  EXPECT_EQ(pets().get_item(2)->reinforcement_lv(), 1);
  EXPECT_EQ(missions_.back(), (std::pair<int32_t, int32_t>{pet_manager::MISSION_PET_REINFORCEMENT, 1}));

  auto& tuto = fake<fake_tutorial>();
  // The fake reports a running tutorial for the reinforcement type alone, the condition under
  // which the next call costs nothing.
  tuto.on_is_playing = [](int in_type) { return in_type == pet_manager::TUTORIAL_REINFORCEMENT; };
  std::vector<std::pair<int, int>> steps;
  tuto.on_next_step_if_playing = [&steps](int in_a, int in_b) {
    steps.emplace_back(in_a, in_b);
    return true;
  };
  ASSERT_TRUE(manager().reinforcement(2));
  EXPECT_DOUBLE_EQ(user.rebirth_point(), 5) << "free in the tutorial";
  EXPECT_EQ(pets().get_item(2)->reinforcement_lv(), 2);
  // Exactly one step is expected, with the tutorial type as both arguments. The earlier, paid
  // reinforcement is not in the list because the recorder was set after it.
  EXPECT_EQ(
      steps,
      (std::vector<std::pair<int, int>>{{pet_manager::TUTORIAL_REINFORCEMENT, pet_manager::TUTORIAL_REINFORCEMENT}}));
}

TEST_F(pet_growth, automatic_level_up_applies_a_paid_level_without_saving_or_events) {
  own({{"1", {{"l", 3}}}});
  give_gold(500);
  // The data object carries both the target level 6 and the cost: the pet goes from 3 straight to
  // 6 and 500 - 300 leaves 200 gold.
  obj::unit::util::unit_level_up_data paid(1, 1, 6, 300, 1);
  paid.set_cost(300);
  ASSERT_TRUE(manager().level_up_auto(&paid));
  EXPECT_EQ(pets().get_level(1), 6);
  EXPECT_DOUBLE_EQ(gold(), 200);
  EXPECT_TRUE(refreshed_.empty());
  // The pet is at 6 by now, so a target equal to the current level is refused too.
  obj::unit::util::unit_level_up_data lower(1, 1, 6, 300, 1);
  EXPECT_FALSE(manager().level_up_auto(&lower)) << "not above the current level";
}

TEST_F(pet_growth, trade_needs_two_distinct_five_star_pets_of_one_star_range) {
  // Pets 3 and 5 are of 3 stars or fewer at base, 8 of four.
  own({{"3", {{"l", 40}, {"st", 5}, {"r_l", 3}, {"t_l", 2}, {"c_c", 9}}},
       {"5", {{"l", 7}, {"st", 5}, {"r_l", 1}, {"t_l", 0}, {"c_c", 1}}},
       {"7", {{"l", 7}, {"st", 4}}},
       {"8", {{"l", 7}, {"st", 5}}}});
  // These guard the test's own assumptions about the pet table. If a base star changed there, the
  // refusals below could happen for a different reason.
  ASSERT_LE(manager().get_star_origin(3), 3);
  ASSERT_LE(manager().get_star_origin(5), 3);
  ASSERT_GE(manager().get_star_origin(8), 4);
  int paid = 0;
  // Stands in for the shop: it counts the charges, checks the goods and the reason, and reports
  // success so that the trade goes through.
  fake<fake_shop>().on_sub_cost_using_goods_type = [&paid](int32_t in_goods, const std::string& in_reason) {
    EXPECT_EQ(in_goods, pet_manager::GOODS_TRADE);
    EXPECT_EQ(in_reason, pet_manager::REASON_TRADE);
    ++paid;
    return pet_manager::SHOP_PAID;
  };
  EXPECT_FALSE(manager().trade(3, 5)) << "offline";
  EXPECT_EQ(paid, 0);
  go_online();
  struct refusal {
    int a, b;
    const char* why;
  };
  // Each pair breaks one condition, and the charge count must stay at 0: the pair has to be
  // checked before the shop is asked to pay.
  for (const auto& r : {refusal{3, 3, "itself"}, refusal{3, 8, "low base with high base"},
                        refusal{3, 7, "a 4-star pet"}, refusal{3, 9, "not owned"}})
    EXPECT_FALSE(manager().trade(r.a, r.b)) << r.why;
  EXPECT_EQ(paid, 0);

  ASSERT_TRUE(manager().trade(3, 5));
  EXPECT_EQ(paid, 1);
  const auto* one = pets().get_item(3);
  const auto* two = pets().get_item(5);
  // The trade swaps level, reinforcement, transcendence and cards between the two pets. Pet 3 goes
  // from 40, 3, 2, 9 to 7, 1, 0, 1, and pet 5 takes the former values.
  EXPECT_EQ(std::vector<int>({one->level(), one->reinforcement_lv(), one->transcedence_lv(), one->card_count()}),
            std::vector<int>({7, 1, 0, 1}));
  EXPECT_EQ(std::vector<int>({two->level(), two->reinforcement_lv(), two->transcedence_lv(), two->card_count()}),
            std::vector<int>({40, 3, 2, 9}));
  EXPECT_EQ(one->star(), 5);
  EXPECT_EQ(one->lv_max(), 300) << "the cap follows the new transcendence level";
  // Pet 5 received transcendence 2, so its cap is 300 + 2 * 200 = 700.
  EXPECT_EQ(two->lv_max(), 700);
}

TEST_F(pet_growth, star_range_and_costs) {
  EXPECT_EQ(pet_manager::get_star_min(2), 4);
  EXPECT_EQ(pet_manager::get_star_max(7), 0);
  EXPECT_EQ(pet_manager::get_star_min(0), 1);
  EXPECT_EQ(pet_manager::get_star_max(1), 5);
  // A star of 0 belongs to no range, so it matches nothing. The two ranges meet between 3 and 4,
  // which is why 3 and 4 differ while 4 and 5 agree.
  EXPECT_FALSE(pet_manager::is_star_origin_range_same(0, 3));
  EXPECT_FALSE(pet_manager::is_star_origin_range_same(3, 4));
  EXPECT_TRUE(pet_manager::is_star_origin_range_same(4, 5));
  EXPECT_EQ(pet_manager::get_star_add_cost(4), 20);
  // Five is the highest star, so there is no next one to buy and the cost is -1. A caller has to
  // test for that before charging.
  EXPECT_EQ(pet_manager::get_star_add_cost(5), -1);
  EXPECT_DOUBLE_EQ(pet_manager::get_transcedence_cost(0), 200);
  // Both values fit 200 * (level + 1): 200 at level 0 and 800 at level 3.
  EXPECT_DOUBLE_EQ(pet_manager::get_transcedence_cost(3), 800);
  EXPECT_EQ(pet_manager::get_transcedence_card_count(3), 8);
}

}  // namespace
}  // namespace vesk::test

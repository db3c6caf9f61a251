// The ingredient inventory, its save group, the compose operation and the reward slot
// services.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/crafting_fixture.h"
#include "contents/ingredient/logic/data/save_data.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/logic/ingredient_manager.h"
#include "logic/services/ingredient_service.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::test {
namespace {

using contents::ingredient::logic::ingredient_info;
using contents::ingredient::logic::ingredient_info_manager;
using contents::ingredient::logic::ingredient_manager;
using contents::ingredient::logic::ingredient_refresh_data;
using nlohmann::json;

// Tests three singletons together: inventory holds the counts, front composes and keeps slot
// positions, and group turns the inventory into its saved form. Both event sources write into one
// list, so a test can check the order between them as well as the number of events.
class ingredients : public crafting_test {
 protected:
  void SetUp() override {
    crafting_test::SetUp();
    // Each entry carries the ingredient type, such as "event_refresh 3", so a test sees which
    // record changed. The payload must be exactly ingredient_refresh_data, or any_cast throws.
    handles_.push_back(platform::listen(inventory(), "event_refresh", [this](const platform::common_event& in_e) {
      events_.push_back("event_refresh " + std::to_string(std::any_cast<ingredient_refresh_data>(in_e.object_).type));
    }));
    handles_.push_back(
        platform::listen(front(), "refresh", [this](const platform::common_event&) { events_.push_back("refresh"); }));
  }
  static ingredient_info_manager& inventory() { return ingredient_info_manager::getInstance(); }
  static ingredient_manager& front() { return ingredient_manager::getInstance(); }
  static contents::ingredient::logic::data::save_data& group() {
    return contents::ingredient::logic::data::save_data::getInstance();
  }
  // What the local store holds, read back into the inventory.
  static std::vector<ingredient_info> reloaded() {
    // The memory is emptied first, so whatever comes back was read from the store and is not left
    // over.
    inventory().clear();
    EXPECT_TRUE(group().load());
    return inventory().item_vec();
  }

  std::vector<platform::listener_handle> handles_;
  std::vector<std::string> events_;
};

// Four refusals (using what is not owned, taking 0, using too many, using a negative amount) stand
// beside three accepted changes; only those three may raise an event.
TEST_F(ingredients, counts_change_by_whole_amounts_and_refusals_change_nothing) {
  EXPECT_EQ(inventory().get_count(2), 0);
  EXPECT_FALSE(inventory().use_item(2, 1, true));
  EXPECT_FALSE(inventory().take_item(2, 0, true));
  EXPECT_FALSE(inventory().get_info(2)) << "a refused take makes no record";
  EXPECT_TRUE(events_.empty());

  ASSERT_TRUE(inventory().take_item(1, 4, true));
  ASSERT_TRUE(inventory().take_item(3, 2, false));
  EXPECT_FALSE(inventory().use_item(1, 5, true)) << "more than owned";
  EXPECT_FALSE(inventory().use_item(1, -1, true));
  // Using exactly what is owned is allowed and leaves the record at 0 instead of removing it.
  ASSERT_TRUE(inventory().use_item(1, 4, true));
  // The take of type 3 raises its event although its last argument is false.
  EXPECT_EQ(events_, (std::vector<std::string>{"event_refresh 1", "event_refresh 3", "event_refresh 1"}));
  // Records stay in order of first receipt, also at count 0, and are saved by position.
  EXPECT_EQ(inventory().item_vec(), (std::vector<ingredient_info>{{1, 0}, {3, 2}}));
  // The keys are positions, not types: the second record, type 3 with count 2, is stored under
  // "1".
  EXPECT_EQ(group().make_info_obj(), (json{{"i", {{"0", {{"t", 1}, {"c", 0}}}, {"1", {{"t", 3}, {"c", 2}}}}}}));
  EXPECT_EQ(reloaded(), (std::vector<ingredient_info>{{1, 0}, {3, 2}}));
}

TEST_F(ingredients, loading_keeps_the_stored_order_past_ten_records) {
  // Twelve records fill positions 0 to 11, with each count equal to its type so that a swapped
  // pair shows. Json objects sort their keys as text, which puts "10" right after "1": read in
  // that order, type 10 would come third instead of eleventh.
  for (int type = 20; type >= 9; --type) ASSERT_TRUE(inventory().take_item(type, type, false));
  ASSERT_TRUE(inventory().save());
  const auto before = inventory().item_vec();
  EXPECT_EQ(reloaded(), before) << "position \"10\" must not come before \"2\"";
  // The cast gives the null its json pointer type; loading from it is refused.
  EXPECT_FALSE(inventory().load_info(static_cast<const json*>(nullptr)));

  ASSERT_TRUE(inventory().reset());
  EXPECT_EQ(group().make_info_obj(), (json{{"i", json::object()}}));
  // Empty after a reload as well, so the reset has reached the store and not only the memory.
  EXPECT_TRUE(reloaded().empty());
}

// Goes through the service instead of the inventory and expects the same record. Type 0 is an
// ordinary ingredient here, not a marker for none.
TEST_F(ingredients, the_reward_service_credits_and_saves) {
  ASSERT_TRUE(logic::services::ingredients().take_item(0, 7, true));
  EXPECT_TRUE(written("ingredient_data"));
  EXPECT_EQ(reloaded(), (std::vector<ingredient_info>{{0, 7}}));
  EXPECT_EQ(logic::services::ingredients().get_count(0), 7);
}

// One unit of type 3 becomes 50 of type 0 for 50 star stones, which leaves 10 of the 60.
TEST_F(ingredients, compose_pays_star_stones_before_turning_one_batch) {
  ASSERT_TRUE(inventory().take_item(3, 1, false));
  wallet().star_stone_add(60, "test", true);
  // Drops the event of the take above, so that the list below holds only what compose raises.
  events_.clear();
  ASSERT_TRUE(front().compose(3, 0));
  EXPECT_EQ(inventory().get_count(3), 0);
  EXPECT_EQ(inventory().get_count(0), 50);
  EXPECT_EQ(wallet().star_stone(), 10);
  // The source is reduced before the target is credited, and the front's own refresh comes last,
  // when both counts are final.
  EXPECT_EQ(events_, (std::vector<std::string>{"event_refresh 3", "event_refresh 0", "refresh"}));
  EXPECT_EQ(toasts_.size(), 1u);
  EXPECT_TRUE(popups_.empty());
  EXPECT_EQ(reloaded(), (std::vector<ingredient_info>{{3, 0}, {0, 50}})) << "both changes are written";
}

// Covers three kinds of refusal: too few ingredients, too few star stones, and a pair the table
// does not have. Each is answered differently, and none may change a count, the wallet or the
// events.
TEST_F(ingredients, compose_refusals_take_nothing) {
  ASSERT_TRUE(inventory().take_item(2, 2, false));
  ASSERT_TRUE(inventory().take_item(3, 1, false));
  wallet().star_stone_add(49, "test", true);
  events_.clear();

  EXPECT_FALSE(front().compose(2, 3)) << "3 B make one A";
  ASSERT_EQ(popups_.size(), 1u);
  EXPECT_EQ(popups_[0].key, "INGREDIENT_COMPOSE_FAIL_SHORTAGE");

  std::vector<int32_t> shortages;
  // Replaces the shop's answer to record the pay type asked for. This message goes through the
  // shop, so popups_ does not grow with it.
  fake<fake_shop>().on_show_cost_shortage_popup = [&](int32_t in_pay_type) {
    shortages.push_back(in_pay_type);
    return true;
  };
  // The ingredients suffice here, so the refusal comes from the wallet, one star stone below the
  // price of 50.
  EXPECT_FALSE(front().compose(3, 0)) << "49 star stones";
  EXPECT_EQ(shortages, (std::vector<int32_t>{1})) << "the wallet's star-stone shortage popup";

  // The same type twice, a target past the last type, and a negative source.
  for (auto [source, target] : {std::pair{2, 2}, {0, 4}, {-1, 0}}) EXPECT_FALSE(front().compose(source, target));
  EXPECT_EQ(popups_.size(), 1u) << "a pair without a row shows nothing";
  EXPECT_EQ(shortages.size(), 1u);
  EXPECT_EQ(wallet().star_stone(), 49);
  EXPECT_EQ(inventory().item_vec(), (std::vector<ingredient_info>{{2, 2}, {3, 1}}));
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(toasts_.empty());
}

TEST_F(ingredients, compose_table_and_presentation) {
  struct row {
    int source, target, need, result;
  };
  // Each row reads source, target, amount needed, amount made. The direct way is not the sum of
  // the steps: going from 0 to 3 at once takes 50, while 0 to 1 to 2 to 3 takes 5 x 3 x 3 = 45.
  for (const row& r : {row{0, 1, 5, 1}, {0, 3, 50, 1}, {1, 2, 3, 1}, {2, 3, 3, 1}, {3, 2, 1, 3}, {2, 0, 1, 15}}) {
    const auto data = front().get_compose_data(r.source, r.target);
    ASSERT_TRUE(data) << r.source << ">" << r.target;
    EXPECT_EQ(data->need_value, r.need);
    EXPECT_EQ(data->result_value, r.result);
  }
  EXPECT_EQ(front().get_color(1), 0x11D9D9u);
  // Type 4 lies past the last ingredient: it gets white as its colour and, below, an empty name
  // instead of an error.
  EXPECT_EQ(front().get_color(4), 0xFFFFFFu);
  EXPECT_EQ(front().tex_name(3), "ingredient/red_stone");
  EXPECT_EQ(front().get_name(0), "단단한 돌");
  EXPECT_EQ(front().get_name(4), "");
}

TEST_F(ingredients, slot_positions_and_shake) {
  // A known type has a position of 0, 0 before one is set, whereas type 4 below has none at all.
  EXPECT_EQ(front().get_pos_info(1), (logic::util::position{0, 0}));
  EXPECT_TRUE(front().set_pos_info(1, 30, 40));
  EXPECT_EQ(front().get_pos_info(1), (logic::util::position{30, 40}));
  EXPECT_EQ(logic::services::ingredients().get_pos_info(1), (std::pair<double, double>{30, 40}));
  // The reward text takes the ingredient's name from its type, 0, and adds the amount, 3.
  EXPECT_EQ(obj::reward::logic::reward_manager::getInstance().str_reward(6, 0, 3), "단단한 돌 3개");
  EXPECT_FALSE(front().set_pos_info(4, 1, 1));
  EXPECT_FALSE(front().get_pos_info(4));

  std::vector<int32_t> shaken;
  auto h = platform::listen(front(), "slot_shake", [&](const platform::common_event& in_e) {
    shaken.push_back(std::any_cast<int32_t>(in_e.object_));
  });
  EXPECT_FALSE(front().shake(-1));
  EXPECT_TRUE(front().shake(2));
  // Only the accepted shake is sent; the refused -1 must not reach the listener.
  EXPECT_EQ(shaken, (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace vesk::test

// Owned crafting recipes: buying (paid once, announced, saved), the group's reading
// rules and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contents/equipment/logic/equipment_deck/equipment_deck_manager.h"
#include "contents/equipment/logic/equipment_deck/save_data_deck.h"
#include "logic/user/user_data.h"
#include "platform/core/event_dispatcher.h"
#include "support/equipment_fixture.h"

namespace eq = vesk::contents::equipment::logic;
using eq::equipment_deck::equipment_deck_manager;
using eq::equipment_deck::save_data_deck;
using nlohmann::json;

namespace {

// Buys recipes through the deck manager and checks the wallet, the owned list, the "buy" events
// and the stored group together. A purchase that is refused must leave all of them as they were.
// The second half feeds the group directly to show how it is read, then reloads it from storage.
class equipment_deck : public vesk::test::equipment_fixture {
 protected:
  static vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }
  static equipment_deck_manager& shop() { return equipment_deck_manager::getInstance(); }
};

TEST_F(equipment_deck, a_recipe_is_bought_once_and_paid_in_rubies) {
  ASSERT_TRUE(wallet().add_goods(4, 400, "test", false));
  std::vector<int> heard;
  auto l = vesk::platform::listen(shop(), "buy", [&](const auto& e) { heard.push_back(*e.template get<int32_t>()); });
  ASSERT_TRUE(shop().buy(3));
  // Recipe 3 costs 150: 400 - 150 = 250. Asking for 250 and then 251 pins the exact balance.
  EXPECT_TRUE(wallet().has_cost(4, 250));
  EXPECT_FALSE(wallet().has_cost(4, 251));
  EXPECT_FALSE(shop().buy(3)) << "already owned";
  EXPECT_TRUE(wallet().has_cost(4, 250)) << "nothing paid the second time";
  ASSERT_TRUE(shop().buy(15));
  EXPECT_FALSE(shop().buy(0)) << "the wallet is empty";
  EXPECT_EQ(decks().get_item(0), nullptr);
  EXPECT_FALSE(shop().buy(99)) << "no such recipe";
  // Four buys of the five succeed or fail without an extra event: just the two that went through,
  // 3 and 15, are heard, in the order bought.
  EXPECT_EQ(heard, (std::vector<int>{3, 15}));
  EXPECT_EQ(decks().size(), 2);
  EXPECT_EQ(stored_group(save_data_deck::DATA_NAME), (json{{"i", {{"3", {{"i", 3}}}, {"15", {{"i", 15}}}}}}));
}

TEST_F(equipment_deck, the_group_reading_rules_and_a_restart) {
  // Added as 15 then 2, so the order 2, 15 after the reload comes from reading the keys and not
  // from the order of adding.
  ASSERT_TRUE(decks().add_item(15));
  ASSERT_TRUE(decks().add_item(2));
  EXPECT_FALSE(decks().add_item(-1));
  auto& group = save_data_deck::getInstance();
  // A group without "i" keeps the recipes owned before; an empty "i" empties them.
  ASSERT_TRUE(group.set_info(json::object()));
  EXPECT_EQ(decks().size(), 2);
  const json stored = stored_group(save_data_deck::DATA_NAME);
  // Reading a group changes the owned list but not the storage, which is why boot_load can bring
  // both recipes back afterwards.
  ASSERT_TRUE(group.set_info(json{{"i", json::object()}}));
  EXPECT_EQ(decks().size(), 0);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(decks().index_vec(), (std::vector<int32_t>{2, 15})) << "numeric order after a reload";
  // Writing the reloaded recipes out gives the same group, so nothing is lost or added on the way
  // through storage.
  EXPECT_EQ(group.make_info_obj(), stored);
}

}  // namespace

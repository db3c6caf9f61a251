// Equipment rewards: a rewarded item goes into the inventory and its save group and
// survives a restart, pick cards go to the card store, and the reward texts name the
// equipment and the card from their records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "obj/reward/logic/reward_manager.h"
#include "support/equipment_fixture.h"

namespace {

using vesk::obj::reward::logic::reward_manager;

// Rewards are handed to the reward manager by type and number, and the tests then look for the
// effect elsewhere: type 5 in the inventory and its stored group, type 12 in the card store. The
// card store is reached through its single instance, so a test that counts cards resets it first.
class equipment_reward : public vesk::test::equipment_fixture {
 protected:
  static vesk::contents::equipment::logic::equipment_card::equipment_card_info_manager& cards() {
    return vesk::contents::equipment::logic::equipment_card::equipment_card_info_manager::getInstance();
  }
};

TEST_F(equipment_reward, a_rewarded_item_is_saved_and_survives_a_restart) {
  ASSERT_TRUE(reward_manager::getInstance().take(5, 47, 1, {}, false));
  const auto item = inventory().get_info_using_equipment_index(47);
  ASSERT_NE(item, nullptr);
  const nlohmann::json weapons = inventory().save_info(0);
  // The weapon list is stored under the key i of its own group, in the same form that save_info
  // gives.
  EXPECT_EQ(stored_group("equipment_weapon_data"), (nlohmann::json{{"i", weapons}}));

  // Emptying the inventory first means the item found after the boot can only come from the stored
  // group.
  inventory().reset(false);
  ASSERT_TRUE(boot_load());
  const auto back = inventory().get_info_using_equipment_index(47);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->inventory_index(), item->inventory_index());
  EXPECT_EQ(inventory().save_info(0), weapons);
}

TEST_F(equipment_reward, cards_go_to_the_card_store) {
  cards().reset();
  // The amount is cut, not rounded: 2.7 gives 2 cards.
  ASSERT_TRUE(reward_manager::getInstance().take(12, 9, 2.7, {}, false));
  EXPECT_EQ(cards().get_count(9), 2);
  EXPECT_FALSE(reward_manager::getInstance().take(12, 9, -1, {}, false));
  EXPECT_EQ(cards().get_count(9), 2);
}

TEST_F(equipment_reward, the_texts_name_the_equipment_and_the_card) {
  auto& rewards = reward_manager::getInstance();
  auto& facade = vesk::contents::equipment::logic::equipment_manager::getInstance();
  // Without this check, two empty strings would compare as equal below.
  ASSERT_FALSE(facade.get_name(47).empty());
  EXPECT_EQ(rewards.str_reward(5, 47, 1), facade.get_name(47));
  EXPECT_EQ(rewards.str_reward(5, 99999, 1), "") << "no record";
  ASSERT_FALSE(facade.str_equipment_card(9).empty());
  // The amount in the text is cut the same way as in take, so 3.5 reads x3.
  EXPECT_EQ(rewards.str_reward(12, 9, 3.5), facade.str_equipment_card(9) + "x3");
}

}  // namespace

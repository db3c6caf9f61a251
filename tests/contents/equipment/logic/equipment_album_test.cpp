// The album: placing an item (it leaves the inventory and every loadout; a lower copy of
// the kind comes back, even to a full inventory), the refusals and the level guard,
// returning an item, page completion, the album buffs and the group across a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "contents/equipment/logic/data/save_data_album.h"
#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "logic/ability/ability_stat_data.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"
#include "support/test_tables.h"

namespace eq = vesk::contents::equipment::logic;
using nlohmann::json;

namespace {

// Exercises the album through the equipment facade and checks each step against the inventory, the
// loadouts and the stored album group. Placing an item takes it out of the inventory and the
// loadouts, and the album then holds one copy per kind, which only a higher level can replace.
// Page completion is worked out from those copies, and the buff refresh follows from the completed
// pages. The fixture records popups as text, so the tests can tell a refusal with a message from a
// silent one.
class equipment_album : public vesk::test::equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    show_stage(1);
    vesk::test::fake<vesk::test::fake_popup>().on_show_popup =
        [this](int in_kind, const std::string&, const std::string& in_text, std::function<void()>) {
          // Stored as the kind, a space and the text, so kind 3 gives an entry starting with "3 ".
          // The confirm callback is ignored, so a test that wants the item placed has to call
          // equip_album itself.
          popups.push_back(std::to_string(in_kind) + " " + in_text);
          return true;
        };
  }
  static eq::equipment_manager& facade() { return eq::equipment_manager::getInstance(); }
  // A new item of the record at a level, in the inventory.
  static std::shared_ptr<eq::info::equipment_info> owned(int in_equipment_index, int in_level) {
    const int index = inventory().add_item_using_data_index(in_equipment_index, false, false);
    auto item = inventory().get_info_using_inventory_index(index);
    // The level is set on the live record, so later lookups by inventory index see it too.
    if (item) item->set_reinforcement_lv(in_level);
    return item;
  }
  std::vector<std::string> popups;
};

TEST_F(equipment_album, placing_moves_the_item_out_of_the_inventory_and_every_loadout) {
  const auto sword = owned(0, 1);
  // The same sword goes into part 0 of loadouts 0 and 1, so the test can tell clearing every
  // loadout from clearing just one.
  ASSERT_EQ(sets().equip_equipment(0, 0, sword->inventory_index(), -1), 0);
  ASSERT_EQ(sets().equip_equipment(1, 0, sword->inventory_index(), -1), 0);
  int sent = 0;
  auto l = vesk::platform::listen(facade(), eq::equipment_manager::EVENT_EQUIP_ALBUM, [&](const auto&) { ++sent; });
  ASSERT_TRUE(facade().equip_album(sword.get()));
  EXPECT_EQ(inventory().total_size(), 0);
  EXPECT_EQ(sets().get_inventory_index(0, 0), -1);
  EXPECT_EQ(sets().get_inventory_index(1, 0), -1);
  EXPECT_EQ(sent, 1);
  const auto copy = album().get_info_using_equipment_index(0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->reinforcement_lv(), 1);
  // Item keys sit under "i" as strings, and "e_i" holds the equipment index. Finding the entry
  // here shows that placing also writes the group, with no separate save call.
  EXPECT_EQ(stored_group(eq::data::save_data_album::DATA_NAME)["i"]["0"]["e_i"], 0);
  // A unique record and an item the inventory does not hold are refused.
  const auto unique = owned(56, 3);
  EXPECT_FALSE(facade().equip_album(unique.get()));
  // The local shared_ptr keeps the sword's record readable after it has left the inventory, so
  // this call gets a valid pointer to an item that is no longer held.
  EXPECT_FALSE(facade().equip_album(sword.get()));
  EXPECT_EQ(album().index_vec().size(), 1u);
}

TEST_F(equipment_album, only_a_higher_level_replaces_the_copy_and_the_older_one_comes_back) {
  const auto first = owned(0, 2);
  ASSERT_TRUE(facade().equip_album(first.get()));
  const auto same = owned(0, 2);
  // An equal level is not enough: 2 against 2 is refused. The check explains itself with a popup,
  // and equip_album below applies the same guard without relying on this call having been made.
  EXPECT_FALSE(facade().check_enable_equip_album(same->inventory_index()));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_NE(popups[0].find("+2"), std::string::npos) << popups[0];
  EXPECT_FALSE(facade().equip_album(same.get()));
  // Changes the item already in the inventory, so the check by inventory index on the next line
  // compares 3 with the album's 2 and passes.
  same->set_reinforcement_lv(3);
  EXPECT_TRUE(facade().check_enable_equip_album(same->inventory_index()));
  ASSERT_TRUE(facade().equip_album(same.get()));
  EXPECT_EQ(album().index_vec().size(), 1u);
  EXPECT_EQ(album().get_info_using_equipment_index(0)->reinforcement_lv(), 3);
  // The level 3 item left and the level 2 copy came back, so the inventory still counts one.
  ASSERT_EQ(inventory().total_size(), 1);
  const auto back = inventory().get_info_using_equipment_index(0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->reinforcement_lv(), 2);
  EXPECT_FALSE(back->is_lock());
}

TEST_F(equipment_album, a_full_inventory_still_takes_the_older_copy_back) {
  ASSERT_TRUE(facade().equip_album(owned(0, 1).get()));
  // The first item is already in the album and no longer counts, so 99 fillers plus the higher
  // copy make 100. The fillers use record 47, which leaves record 0 free to identify the returned
  // copy.
  for (int i = 0; i < 99; ++i) ASSERT_NE(owned(47, 0), nullptr);
  const auto higher = owned(0, 4);
  ASSERT_EQ(inventory().total_size(), 100);
  ASSERT_TRUE(facade().equip_album(higher.get()));
  EXPECT_EQ(album().index_vec().size(), 1u) << "one album item per kind";
  EXPECT_EQ(album().get_info_using_equipment_index(0)->reinforcement_lv(), 4);
  // One item out and one back: 100 - 1 + 1 = 100.
  EXPECT_EQ(inventory().total_size(), 100);
  EXPECT_NE(inventory().get_info_using_equipment_index(0), nullptr);
}

TEST_F(equipment_album, returning_an_item_and_the_confirmation) {
  const auto sword = owned(0, 1);
  bool confirmed = false;
  // A negative index and a null callback are both refused before any popup opens; the count of one
  // popup below covers these two calls as well.
  EXPECT_FALSE(facade().show_equip_album_confirm_popup(-1, [] {}));
  EXPECT_FALSE(facade().show_equip_album_confirm_popup(sword->inventory_index(), nullptr));
  ASSERT_TRUE(facade().show_equip_album_confirm_popup(sword->inventory_index(), [&] { confirmed = true; }));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].rfind("3 ", 0), 0u);
  EXPECT_NE(popups[0].find("도감에 등록하시겠습니까"), std::string::npos) << popups[0];
  // The replacement wording is left out because the album holds no copy of this kind yet.
  EXPECT_EQ(popups[0].find("교체"), std::string::npos) << "nothing to replace";
  ASSERT_TRUE(facade().equip_album(sword.get()));
  const auto copy = album().get_info_using_equipment_index(0);
  ASSERT_TRUE(facade().unequip_album(copy.get()));
  EXPECT_TRUE(album().index_vec().empty());
  EXPECT_EQ(inventory().total_size(), 1);
}

TEST_F(equipment_album, pages_complete_at_their_level_and_feed_the_album_buffs) {
  const auto page0 = facade().get_album_data(0);
  ASSERT_NE(page0, nullptr);
  EXPECT_EQ(page0->slot_vec(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(page0->reinforcement_lv(), 1);
  ASSERT_NE(page0->ability_data(), nullptr);
  EXPECT_EQ(page0->ability_data()->index(), 206);
  EXPECT_EQ(facade().get_album_data(20)->reinforcement_lv(), 5);
  // Kinds 0 to 8 go in at level 1 and kind 9 at level 0, so every slot is filled and just the
  // level requirement of page 0 is missed.
  for (int e = 0; e < 10; ++e) ASSERT_TRUE(facade().equip_album(owned(e, e == 9 ? 0 : 1).get()));
  EXPECT_FALSE(facade().check_album_complete(page0.get())) << "one kind at level 0";
  // Level 1 beats the level 0 copy of kind 9, so this replaces it and brings the last slot up to
  // the page's level.
  ASSERT_TRUE(facade().equip_album(owned(9, 1).get()));
  EXPECT_TRUE(facade().check_album_complete(page0.get()));
  EXPECT_FALSE(facade().check_album_complete(facade().get_album_data(20).get()));
  EXPECT_EQ(facade().get_album_complete_count(), 1);
  EXPECT_TRUE(facade().refresh_global_buff_album(false));
  EXPECT_FALSE(facade().check_album_complete_enemy(page0.get()));
  const json group = album().save_info();
  // The opponent's album is read from the same form as the player's, with the items under "i".
  // Until it is loaded, the opponent's check fails even though the player's page is complete.
  ASSERT_TRUE(eq::data::save_data_album::getInstance().set_info_enemy(json{{"i", group}}));
  EXPECT_TRUE(facade().check_album_complete_enemy(page0.get()));
  EXPECT_TRUE(facade().refresh_global_buff_album_enemy());
  // With an empty page table nothing can complete, although the album still holds all ten kinds.
  ASSERT_TRUE(::vesk::test::load_test_table(eq::equipment_album_data::local_data::getInstance(), "[]"));
  EXPECT_EQ(facade().get_album_complete_count(), 0);
  EXPECT_FALSE(facade().refresh_global_buff_album(false));
}

TEST_F(equipment_album, the_album_survives_a_restart) {
  ASSERT_TRUE(facade().equip_album(owned(3, 2).get()));
  ASSERT_TRUE(facade().equip_album(owned(5, 1).get()));
  // Empties the album in memory but leaves the stored group, which boot_load then reads back.
  album().reset(false);
  ASSERT_TRUE(boot_load());
  EXPECT_EQ(album().index_vec().size(), 2u);
  EXPECT_EQ(album().get_info_using_equipment_index(3)->reinforcement_lv(), 2);
  // The next index is worked out again after loading: two items are held, so it is 2 and a new
  // item does not take an index already in use.
  EXPECT_EQ(album().new_album_index(), 2);
}

}  // namespace
